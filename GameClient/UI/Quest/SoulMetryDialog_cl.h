#pragma once
// Dialog type 34 of the in-game panel (movie "soulmetry"): the player's soulmetries (collections of up to five
// targets found in the world) from the collection manager, the selected one's description, place, objectives
// with their icons and done marks and its rewards, and the request that completes it and takes the rewards.
// The dialog keeps the selected soulmetry's id across its openings; it changes nothing by itself and redraws when
// the server's completion has reached the manager.
#include <cstdint>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

struct SoulMetryInfo;

class SoulMetryDialog_cl : public UIObjectOf<SoulMetryDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "SoulMetryDialog_cl";
    static constexpr int32_t kDialogType = 34;
    static constexpr DialogSlot kSlot{{u"soulmetry"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "SoulMetryDialog";
    static constexpr const char* kLoadCallback = "onLoadSoulMetry";
    static const MovieCallbackRows<SoulMetryDialog_cl> kCallbacks;
    static constexpr uint16_t kNoRoomPopup = 702;

    void Open(VTypedObject* arg) override;
    void Close() override;

    void ClearDialog() const { InvokeRoot("ClearDialog"); }
    // The list anew from the manager, the remembered selection (the first entry when none) shown again.
    void RefreshSoulmetryList();
    void SetSoulmetryObjectDesc(uint32_t targetId) const;
    void SetSoulmetryReward() const;
    // Selecting a soulmetry as a click on the list does.
    void SelectSoulmetry(uint16_t id);
    // The completion request of the reward button; nothing sent without room for the rewards.
    void RequestCompletion() const;

    uint32_t GetSelectedSoulmetryId() const { return m_selectedSoulmetryId; }

private:
    static constexpr uint32_t kRuntimeFirstOpenDone = 0x02;

    void OnClickSoulmetryList(const VOnExternalInterfaceCall& call);
    void OnMouseOverReward(const VOnExternalInterfaceCall& call);
    void OnMouseOutReward(const VOnExternalInterfaceCall&) { CloseToolTip(); }
    void OnSelectSoulmetryObject(const VOnExternalInterfaceCall& call);
    void OnClickReward(const VOnExternalInterfaceCall&) { RequestCompletion(); }

    void FirstOpen();
    void _SetSoulmetryDesc(uint16_t id) const;
    void ClearObjectDesc() const;
    const SoulMetryInfo* SelectedEntry() const;

    uint32_t m_selectedSoulmetryId = 0;
};
