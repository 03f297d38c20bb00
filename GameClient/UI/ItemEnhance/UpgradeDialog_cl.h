#pragma once
// Dialog type 7 of the in-game panel (movie "upgrade"): the upgrade window of an NPC, with three tabs. The
// upgrade tab raises an item's level by one for three currencies and two materials, optionally guarded by a
// shield item; the soul-stone trade tab exchanges materials at the rates of the rows the NPC offers; the
// evolution tab turns an item of grade 4 upgraded to 9 into the item of its evolution row. An upgrade plays the
// movie's effect under the panel's item-process lock and sends at its end; the reply writes the item back into
// the inventory and shows the result widget. The target is kept by its place and server id (an item moved in the
// inventory is found again by the id), the NPC by its object id.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"

class CNpc;
class InventoryDialog_cl;
struct tb_Item;
struct tb_NPC;
struct tb_Reinforce;
struct tb_Reinforce_Exchange;

class UpgradeDialog_cl : public UIObjectOf<UpgradeDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "UpgradeDialog_cl";
    static constexpr int32_t kDialogType = 7;
    static constexpr DialogSlot kSlot{{u"upgrade"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "UpgradeThis";
    static constexpr const char* kLoadCallback = "onLoadUpgrade";
    static const MovieCallbackRows<UpgradeDialog_cl> kCallbacks;

    static constexpr int32_t kUpgradeTab = 0;
    static constexpr int32_t kTradeTab = 1;
    static constexpr int32_t kEvolutionTab = 2;
    // The material places of the movie: the shield, the two upgrade materials, (unused), the evolution material.
    static constexpr size_t kMaterialPlaces = 5;
    static constexpr int32_t kShieldPlace = 0;
    static constexpr int32_t kEvolutionMaterialPlace = 4;
    // The upgrade replies' results.
    static constexpr uint8_t kResultSuccess = 1;
    static constexpr uint8_t kResultFailed = 2;
    static constexpr uint8_t kResultBroken = 3;
    static constexpr uint8_t kResultShieldBroken = 4;

    void Initialize() override;
    void OnValueRegistered(const char* name) override;
    void Open(VTypedObject* arg) override;
    void Close() override;
    bool DropItem(VUserInterfaceItem* sourceSlot, int32_t targetIndex) override;
    bool ShowSlotToolTip(int32_t slotIndex) override;
    bool HideSlotToolTip(int32_t slotIndex) override;
    void RefreshGamePadButtons() override { SetGamePadLayout(); }

    // Places an inventory item on the upgrade tab; false, with a chat line where there is a reason to give.
    bool SetUpgradeTarget(VUserInterfaceItem* slot);
    // Places an inventory item on the evolution tab; refusals are silent.
    bool SetEvolutionTarget(VUserInterfaceItem* slot);
    // Asks the movie to switch to the tab; the tab itself changes when the movie reports the switch.
    void SelectTab(int32_t tab) const;
    int32_t GetTab() const { return m_tab; }
    // Switches to the tab (0 upgrade, 2 evolution) unless it shows it already; the movie shows it too.
    void ChangeMode(int32_t tab);
    void ResetTab(int32_t tab);
    void SwitchTab(int32_t tab);

    // The local player's upgrade reply: 1 success, 2 failed, 3 broken, 4 shield broken.
    void OnUpgradeResult(uint8_t result, const STItemInfo& item);
    // The evolution reply: non-zero success with the new item's server id.
    void OnEvolutionResult(int32_t success, int64_t serverId);
    // The trade tab: the selected row drawn, a row marked selected in the movie, the selection kept over a reply.
    void RefreshTradeSelection() const;
    void SelectTradeRow(int32_t rowId) const;
    int32_t GetSelectedTradeRow() const { return m_selectedTradeRow; }
    void SetSelectedTradeRow(int32_t rowId) { m_selectedTradeRow = rowId; }
    void SetGamePadLayout() const;

    const VUserInterfaceItem& GetTargetSlot() const { return m_target; }
    const VUserInterfaceItem& GetPreviewSlot() const { return m_preview; }
    int64_t GetTargetServerId() const { return m_targetServerId; }
    int32_t GetTargetContainerKind() const { return m_targetKind; }
    int32_t GetTargetSlotNumber() const { return m_targetSlot; }
    // Between the upgrade effect's start and its end: the item-process lock is the dialog's.
    bool IsEffectRunning() const { return m_effectRunning; }
    uint32_t GetNpcObjectId() const { return m_npcObjectId; }
    bool IsShieldUsed() const { return m_useShield; }
    bool IsHovering() const { return m_hovering; }
    const std::vector<uint32_t>& GetTradeRows() const { return m_tradeRows; }

    // The local player's three currencies against their costs; the text of the last one short (0: none short).
    struct MoneyCheck
    {
        bool gold = true;
        bool soulPoint = true;
        bool ether = true;
        uint16_t shortText = 0;
        bool Ok() const { return gold && soulPoint && ether; }
    };
    static MoneyCheck CheckMoney(int64_t gold, int64_t soulPoint, int64_t ether);

private:
    // Callbacks.
    void OnChangeUpgradeTab(const VOnExternalInterfaceCall& call);
    void OnClickTradeEvent(const VOnExternalInterfaceCall& call);
    void OnOverSelectedMaterial(const VOnExternalInterfaceCall& call);
    void OnOutTooltip(const VOnExternalInterfaceCall& call);
    void OnClickUpgradeEvent(const VOnExternalInterfaceCall& call);
    void OnClickUpgradePossible(const VOnExternalInterfaceCall& call);
    void OnOverUpgradeMaterial(const VOnExternalInterfaceCall& call);
    void OnClickUpgradeList(const VOnExternalInterfaceCall& call);
    void OnOverUpgradeList(const VOnExternalInterfaceCall& call);
    void OnOverEvolutionItem(const VOnExternalInterfaceCall& call);
    void OnClickEvolutionEvent(const VOnExternalInterfaceCall& call);
    void OnPlaySoundUpgradeDoing(const VOnExternalInterfaceCall& call);
    void OnPlaySoundEvolutionDoing(const VOnExternalInterfaceCall& call);
    void OnEndUpgradeEffect(const VOnExternalInterfaceCall& call);

    void SetStaticTexts() const;
    // The upgrade tab.
    void ResetUpgradeTab();
    void RefreshUpgradeTab();
    void SetMaterialSlot(int32_t place, int32_t itemId, int32_t owned, int32_t needed);
    void ClickUpgrade();
    void ConfirmUpgrade(int32_t button, int64_t confirmedServerId);
    void StartUpgradeEffect();
    void SetEffectRunning(bool running);
    void SendUpgrade();
    void ShowStatLine(const VUserInterfaceItem& target, const tb_Reinforce& reinforce, const std::u16string& statName,
                      bool attack) const;
    // The evolution tab.
    void ResetEvolutionTab();
    void RefreshEvolutionTab();
    void ClickEvolution();
    // The trade tab.
    void ResetTradeTab();
    void ClickTrade(int32_t count, int32_t listIndex) const;
    const tb_Reinforce_Exchange* ListedTradeRow(int32_t rowId) const;
    // Shared.
    void PlaceTarget(VUserInterfaceItem& slot, int32_t uiIndex);
    // The inventory slot that holds the target now: its remembered place while it holds the same item, else the
    // slot the item moved to (which becomes the remembered place); null when it is gone.
    VUserInterfaceItem* FindTargetInInventory();
    void ReleaseTargetMark() const;
    void ClearSlot(VUserInterfaceItem& slot) const;
    void ShowMaterialTooltip(uint32_t itemId);
    bool IsHoverRefused() const;
    const tb_NPC* NpcRow() const;
    CNpc* FindNpc() const;

    VUserInterfaceItem m_target;
    VUserInterfaceItem m_preview;
    uint32_t m_npcObjectId = 0;
    int32_t m_tab = kUpgradeTab;
    std::array<uint32_t, kMaterialPlaces> m_materials{};
    std::vector<uint32_t> m_tradeRows;
    int32_t m_targetSlot = -1;
    int32_t m_targetKind = -1;
    int64_t m_targetServerId = -1;
    uint32_t m_npcTableId = 0;
    bool m_useShield = false;
    bool m_effectRunning = false;
    int32_t m_selectedTradeRow = -1;
    // The pointer is over one of the dialog's slots or materials.
    bool m_hovering = false;
};
