#pragma once
// Dialog type 46 of the in-game panel (movie "partyfind"): the applications to the own party's posting. The
// window itself grows with its feature; the panel creates it and gives it its movie.
#include <cstdint>
#include <string>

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
};
