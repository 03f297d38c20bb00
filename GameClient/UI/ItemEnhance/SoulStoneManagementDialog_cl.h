#pragma once
// Dialog type 89 of the in-game panel (movie "soulstone"), an NPC's service with three tabs: 0 upgrade (a soul
// stone becomes the stone of the next level for materials and money), 1 extraction (a stone breaks up into
// fragments and other items for money) and 2 exchange (materials for items). A stone is chosen by a drop from the
// inventory or among the stones in the sockets of the five main worn items, which the window lists. The upgrade
// and extraction buttons start a movie effect under the panel's item-process lock, and the request leaves when the
// movie reports the effect's end. Every request names the NPC: without one nothing is sent.
// Topic files: SoulStoneManagementDialog_cl.cpp (the window, the choice of a stone, upgrade and extraction),
// SoulStoneExchangeTab.cpp (the exchange tab).
#include <cstdint>
#include <map>
#include <string>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"

struct STSocketExtractInfo;
struct tb_Fragment_Extraction;
struct tb_SoulStone_LevelUp;

class SoulStoneManagementDialog_cl : public UIObjectOf<SoulStoneManagementDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "SoulStoneManagementDialog_cl";
    static constexpr int32_t kDialogType = 89;
    static constexpr DialogSlot kSlot{{u"soulstone"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "SoulStoneManagement";
    static constexpr const char* kLoadCallback = "onLoadSoulStone";
    static const MovieCallbackRows<SoulStoneManagementDialog_cl> kCallbacks;
    static constexpr int32_t kUpgradeTab = 0;
    static constexpr int32_t kExtractionTab = 1;
    static constexpr int32_t kExchangeTab = 2;
    // The panel's slot mode: restricted stones in the upgrade and extraction tabs, exchange materials in tab 2.
    static constexpr int32_t kStoneSlotMode = 12;
    static constexpr int32_t kExchangeSlotMode = 13;
    // The stone slot's index in tab 0 and tab 1; -1 is a drop beside the slots.
    static constexpr int32_t kUpgradeIndex = 6;
    static constexpr int32_t kExtractionIndex = 7;
    static constexpr int32_t kInventoryStone = -1;
    // The five main worn items (keys 1 to 5) and up to three stones of each (keys 10 × item + 0 to 2).
    static constexpr int32_t kMainItems = 5;
    static constexpr int32_t kStonesPerItem = 3;
    // An exchange's count travels in one byte.
    static constexpr int32_t kMaxExchangeCount = 255;
    static constexpr uint32_t kRuntimeSetUp = 0x02;

    void Initialize() override;
    void Open(VTypedObject* arg) override;
    void Close() override;
    bool OnEscapeEvent() override;
    // The choice of a stone; the answer is always false (the inventory keeps the item).
    bool DropItem(VUserInterfaceItem* sourceSlot, int32_t index) override;
    bool DoubleClickItem(int32_t key);
    void OnDoubleClickSlot(int32_t key) override { DoubleClickItem(key); }
    bool ItemMouseOver(int32_t key);
    bool ItemMouseOut(int32_t key);
    bool ShowSlotToolTip(int32_t key) override { return ItemMouseOver(key); }
    bool HideSlotToolTip(int32_t key) override { return ItemMouseOut(key); }
    VUserInterfaceItem* SearchItemFromScaleformIndex(int32_t key) override;

    int32_t GetTab() const { return m_currentTab; }
    void SetTab(int32_t tab) { m_currentTab = tab; }
    // Set while an upgrade or extraction effect runs.
    bool IsBusy() const { return m_busy; }
    void SetBusy(bool busy) { m_busy = busy; }
    int32_t GetSelectedKey() const { return m_selectedKey; }
    const VUserInterfaceItem& GetStoneSlot() const { return m_stoneSlot; }
    int32_t GetSelectedExchange() const { return m_selectedExchange; }
    bool IsResultShown() const { return m_resultShown; }
    int32_t GetNpcId() const { return m_npcId; }

    // Draws the current tab again and ends a running effect; with reselect the stone is chosen again (the new
    // stone of an inventory upgrade by its server id).
    void RefreshTab(bool reselect, int64_t serverId);
    // The upgrade reply's result effect (only for a reply without an error).
    void ShowUpgradeResult(bool successReply, uint8_t result, int64_t serverId);
    // The extraction reply's result, shown until the escape key or the next result.
    void SetExtractionResultShown(bool shown, const STSocketExtractInfo* result);
    // The in-use mark of the five main worn items (the equipment window asks while this window is open).
    void MarkEquippedItems(bool mark);
    // "SetMyCharacter" with the local player's class and promotion level.
    void RefreshMyCharacter();

private:
    void OnChangeSoulStoneTab(const VOnExternalInterfaceCall& call);
    void OnOverItem(const VOnExternalInterfaceCall& call);
    void OnOutItem(const VOnExternalInterfaceCall& call);
    void OnClickSoulStoneUpgrade(const VOnExternalInterfaceCall& call);
    void EndSoulStoneUpgradeEffect(const VOnExternalInterfaceCall& call);
    void OnClickSoulStoneExtraction(const VOnExternalInterfaceCall& call);
    void EndSoulStoneExtractionEffect(const VOnExternalInterfaceCall& call);
    void OnClickSoulStoneExchangeList(const VOnExternalInterfaceCall& call);
    void OnClickSoulStoneExchange(const VOnExternalInterfaceCall& call);

    void SetAllTexts() const;
    void InitTab() const;
    void RefreshItemList();
    void Reselect(int32_t key, int64_t serverId);
    void ClearStoneSlot();
    void SetKeyInUse(int32_t key, bool mark);
    bool IsStoneKey(int32_t key) const;
    static int32_t ItemIndexOfKey(int32_t key);
    int32_t SocketIndexOfSelection() const;
    // The request's stone place: {from the inventory, socket index, container kind, slot}; false when the stone or
    // its item is gone.
    bool StonePlace(uint8_t (&bytes)[3], int16_t& slot) const;
    // The lock is the panel's: a path that sends nothing gives it back.
    void SetItemProcessLock(bool locked) const;
    void ShowUpgradeInfo();
    std::u16string CheckUpgradeMaterials(const tb_SoulStone_LevelUp* row) const;
    void SetSoulStoneUpgradeMaterialInfo(const tb_SoulStone_LevelUp* row) const;
    void ShowExtractionInfo();
    void SetSoulStoneExtractionListInfo(const tb_Fragment_Extraction* row) const;
    void SetSoulStoneExchangeList() const;
    void SetSoulStoneExchangeItemInfo(int32_t exchangeId) const;
    void ConfirmExtraction(int32_t button);
    int64_t LocalPlayerMoney() const;

    int32_t m_npcId = 0;
    int32_t m_currentTab = -1;
    VUserInterfaceItem m_stoneSlot;
    std::map<int32_t, VUserInterfaceItem> m_itemSlots;
    int32_t m_selectedKey = 0;
    bool m_busy = false;
    bool m_resultShown = false;
    bool m_extractOption = false;
    int32_t m_selectedExchange = 0;
};
