#pragma once
// Dialog type 53 of the in-game panel (movie "helper"): the player's own support companions in list order, the
// selected one's portrait, stats and three orb slots, the summon, order, auto-summon and recall buttons, and the
// friends' support orbs the player may borrow. Everything it shows comes from the companion store; the server
// carries out every request and the helper messages reach the store through the dialog's entry points.
#include <array>
#include <cstdint>
#include <string>

#include "GameClient/Manager/CHelperDatacontroller.h"
#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"

struct STHelperInfo;
struct STHelperOrderInfo;
struct STHelperSupportEquipInfo;
struct STHelperSupportList;

class HelperInfoDialog_cl : public UIObjectOf<HelperInfoDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "HelperInfoDialog_cl";
    static constexpr int32_t kDialogType = 53;
    static constexpr DialogSlot kSlot{{u"helper"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "HelperInfoDialog";
    static constexpr const char* kLoadCallback = "onLoadHelper";
    static const MovieCallbackRows<HelperInfoDialog_cl> kCallbacks;
    static constexpr uint32_t kRuntimeFirstOpenDone = 0x02;
    static constexpr int32_t kOrbSlotCount = 3;
    // The orb slots' item hooks use this container kind for the companion's own slots.
    static constexpr int32_t kOrbContainer = 19;
    // Pop-ups and text boxes, each opened with its own number as box id.
    static constexpr uint16_t kReleaseBorrowedPopup = 21546;
    static constexpr uint16_t kOrbClassPopup = 52009;
    static constexpr uint16_t kZoneForbidsBox = 58007;
    static constexpr uint16_t kNotInPlayBox = 58006;
    static constexpr uint16_t kPartyFullBox = 58008;
    static constexpr uint16_t kCoolingDownBox = 58005;

    void Open(VTypedObject* arg) override;
    void Close() override;

    int32_t GetSelectedHelperId() const { return m_selectedHelperId; }
    // The HELPER_LIST_LOAD handler forgets the selection, open or not.
    void SetSelectedHelperId(int32_t helperId) { m_selectedHelperId = helperId; }
    // The list from the store, its selection, the shared cool-down and the recall button.
    void RefreshList();
    // The detail view of the selected companion, or an empty one.
    void RefreshDetail();
    // The detail view of one own companion; null clears it and the orb slots.
    void SetHelperDetail(const CHelperDatacontroller::OwnHelper* helper);
    void ReceiveChangeOrder(const STHelperOrderInfo& order);
    void ReceiveAutoSummon(bool on);
    // The summon key: the next companion in list order whose cool-down has run out.
    void SummonNext();

    // Orbs (HelperInfoOrbs.cpp).
    void EquipFromInventory(const VUserInterfaceItem& item);
    void ReceiveEquip(const STHelperInfo& info);
    void ReceiveUpdateInfo(const STHelperInfo& info);
    void ReceiveSupportList(const STHelperSupportList& list);
    void ReceiveSupportEquip(const STHelperSupportEquipInfo& reply);
    const VUserInterfaceItem& GetOrbSlot(int32_t index) const { return m_equipmentSlots.at(index); }
    // Takes the orb of a slot off the selected companion into (kind, slot) of the bag: false without a selected
    // companion whose slot holds an orb.
    bool TakeOffInto(int32_t slotIndex, uint8_t kind, int16_t bagSlot);

    bool DropItem(VUserInterfaceItem* sourceSlot, int32_t targetIndex) override;
    void OnRightClickSlot(int32_t slotIndex) override { OpenSlotMenu(slotIndex); }
    void OnDoubleClickSlot(int32_t slotIndex) override { TakeOff(slotIndex); }
    bool ShowSlotToolTip(int32_t slotIndex) override;
    bool HideSlotToolTip(int32_t slotIndex) override;
    void OnRightMenuSelect(int32_t slotIndex, int32_t entry) override;
    VUserInterfaceItem* SearchItemFromScaleformIndex(int32_t index) override;

    // The texts of one stat line: name, value and bonus (all empty without a shown tb_Option_String row).
    struct StatTexts
    {
        std::u16string name;
        std::u16string value;
        std::u16string bonus;
    };
    static StatTexts MakeStatTexts(int32_t statIndex, float total, float base);

private:
    void OnClickHelperToggleSummon(const VOnExternalInterfaceCall& call);
    void OnHelperListIndexChange(const VOnExternalInterfaceCall& call);
    void OnRolloverHelperList(const VOnExternalInterfaceCall& call);
    void OnRolloutHelperList(const VOnExternalInterfaceCall& call);
    void OnClickHelperFriendEquipRefresh(const VOnExternalInterfaceCall& call);
    void OnClickHelperDlgUseFriendOrb(const VOnExternalInterfaceCall& call);
    void OnHelperOrderChange(const VOnExternalInterfaceCall& call);
    void OnHelperSelectAutoSummon(const VOnExternalInterfaceCall& call);
    void OnClickHelperRecallBtn(const VOnExternalInterfaceCall& call);

    void FirstOpen();
    void SelectInList() const;
    void Summon(int32_t helperId);
    void Release(int32_t helperId);
    void ShowRefusal(uint16_t boxId, const std::u16string& text) const;
    void AddStatGroups(const CHelperDatacontroller::OwnHelper& helper) const;

    // Orbs (HelperInfoOrbs.cpp).
    void ClearOrbSlots();
    void ShowOrbSlots(const CHelperDatacontroller::OwnHelper& helper);
    void SetFriendEquipOrb(const CHelperDatacontroller::OwnHelper& helper) const;
    bool Equip(const VUserInterfaceItem& item, int32_t slotIndex);
    bool TakeOff(int32_t slotIndex);
    bool OpenSlotMenu(int32_t slotIndex);
    // The selected companion's record and a filled orb slot i, or null.
    const CHelperDatacontroller::OwnHelper* SelectedWithOrb(int32_t slotIndex) const;
    void RedrawSelectedAfter(int32_t helperId);
    void AddFriendOrb(const CHelperDatacontroller::SupportOrbEntry& orb) const;

    int32_t m_selectedHelperId = 0;
    std::array<VUserInterfaceItem, kOrbSlotCount> m_equipmentSlots{};
    // The one entry of the orb slots' menu, taken at the first opening.
    std::u16string m_menuText;
};
