#pragma once
// Dialog type 46 of the in-game panel (movie "partyfind"): the applications to the own party's posting. The
// window itself grows with its feature; the panel creates it and gives it its movie.
#include <cstdint>
#include <string>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class PartySupporterDialog_cl : public UIObjectOf<PartySupporterDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "PartySupporterDialog_cl";
    static constexpr int32_t kDialogType = 46;
    static constexpr DialogSlot kSlot{{u"partyfind"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "PartySupporterDialog";
    static constexpr const char* kLoadCallback = "onLoadPartyfind";
    static const MovieCallbackRows<PartySupporterDialog_cl> kCallbacks;

    void ClearList() const { InvokeRoot("setListClear"); }
    void SetList(uint32_t id, const std::u16string& name, int32_t level, int32_t classId, int32_t mapId,
                 int32_t minutes) const
    {
        InvokeRoot("SetList", VScaleformValueArg{id, name, level, classId, mapId, minutes});
    }
    void RemoveList(uint32_t id) const { InvokeRoot("removeList", VScaleformValueArg{id}); }
    void ChangeList(uint32_t id, int32_t level, int32_t mapId, int32_t minutes) const
    {
        InvokeRoot("changeList", VScaleformValueArg{id, level, mapId, minutes});
    }
    // The player asked for an applicant's character sheet: the sheet takes the name and class of the
    // application and the server is asked for the rest; nothing without the sheet.
    void OnSupportReportClick(int32_t characterId) const;

private:
    void _OnSupportReportClick(const VOnExternalInterfaceCall& call);
};
