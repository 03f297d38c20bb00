#pragma once
// Dialog type 46 of the in-game panel (movie "partyfind"): the players who applied to the own party's posting,
// each with level, class, place and minutes left, whom the leader accepts, rejects or looks up. The applications
// belong to the party matching manager, which pushes every change here while the movie is loaded, open or not.
#include <cstdint>
#include <string>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class PartySupporterDialog_cl : public UIObjectOf<PartySupporterDialog_cl, QuillmarshDialogBase_cl>
{
public:
    // The window answers the dialog base's name: other code reaches it by its slot.
    static constexpr const char* kClassName = "QuillmarshDialogBase_cl";
    static constexpr int32_t kDialogType = 46;
    static constexpr DialogSlot kSlot{{u"partyfind"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "PartySupporterDialog";
    static constexpr const char* kLoadCallback = "onLoadPartyfind";
    static const MovieCallbackRows<PartySupporterDialog_cl> kCallbacks;
    // The runtime bit that records the first opening since the movie was loaded.
    static constexpr uint32_t kRuntimeTextsSent = 0x02;

    void UnregisterCallbacks() override;
    // The reserved toggle runs once the movie has loaded; the list is then drawn again from the manager.
    void ProcessToggleReservation() override;
    void Open(VTypedObject* arg) override;

    void SetText() const;
    void ClearList() const { InvokeRoot("setListClear"); }
    void SetList(uint32_t id, const std::u16string& name, int32_t level, int32_t classId, int32_t mapId,
                 int32_t minutes) const;
    void RemoveList(uint32_t id) const { InvokeRoot("removeList", VScaleformValueArg{id}); }
    void ChangeList(uint32_t id, int32_t level, int32_t mapId, int32_t minutes) const;

    void OnAgreeClick(int32_t characterId) const;
    void OnSupportCancelClick(int32_t characterId) const;
    // The player asked for an applicant's character sheet: the sheet takes the name and class of the
    // application and the server is asked for the rest; nothing without the sheet.
    void OnSupportReportClick(int32_t characterId) const;

private:
    void _OnAgreeClick(const VOnExternalInterfaceCall& call);
    void _OnSupportCancelClick(const VOnExternalInterfaceCall& call);
    void _OnSupportReportClick(const VOnExternalInterfaceCall& call);
};
