#pragma once
// Dialog type 5 of the in-game panel (movie "shop"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include <array>
#include <cstdint>
#include <vector>

#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/Widgets/VUserInterfaceShopSlot.h"

class CNpc;
class InventoryDialog_cl;
class VUserInterfaceItem;
struct tb_Item;
struct tb_NPC;

class ShopDialog_cl : public UIObjectOf<ShopDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr int32_t kDialogType = 5;
    static constexpr DialogSlot kSlot{{u"shop"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kWithContainer};

    static constexpr const char* kRootClip = "Shop";
    static constexpr const char* kLoadCallback = "onLoadShop";
    static const MovieCallbackRows<ShopDialog_cl> kCallbacks;
    // The movie has room for eight goods tabs besides the buy-back tab, and fifteen sub-tabs per tab.
    static constexpr int32_t kMaxGoodsTabs = 8;
    static constexpr size_t kMaxSubTabs = 15;
    // The movie names the buy-back tab by this index.
    static constexpr int32_t kMovieRepurchaseTab = 8;
    // The NPC function kind of the special merchant, who sells for currency kind 6 only.
    static constexpr uint8_t kSpecialMerchantFunction = 16;

    // One tab of goods: its slots in table order, the tb_Shop_String ids of its name and its sub-tabs.
    struct ShopTab
    {
        std::vector<VUserInterfaceShopSlot> slots;
        int32_t tabTextId = -1;
        std::vector<int32_t> subTabTextIds;
    };

    // The shop's item-action modes: 1 sale of marked items, 2 decomposition.
    static constexpr int32_t kModeSell = 1;
    static constexpr int32_t kModeDecomposition = 2;
    // The shop keeps the last twelve items the player sold for buying back.
    static constexpr size_t kRepurchaseCapacity = 12;
    // Currency kinds a shop shows: 1, 2 and 6 the player's money values, 3 the cash points, 4 and 7 counted
    // currency items.
    static constexpr int32_t kCurrencyMoney = 1;
    static constexpr int32_t kCurrencySoulPoint = 2;
    static constexpr int32_t kCurrencyCashPoint = 3;
    static constexpr int32_t kCurrencyShopPoint = 6;
    static constexpr int32_t kCurrencyCoinItem = 4;
    static constexpr int32_t kCurrencyTokenItem = 7;
    static constexpr int32_t kCoinItemId = 800000999;
    static constexpr int32_t kTokenItemId = 800009999;
    // An item record whose condition byte is 2 sells and is bought back for 1 a piece.
    static constexpr uint8_t kDestroyedCondition = 2;
    // A sale of an item of this grade or above, or of an upgraded one, is asked first.
    static constexpr uint8_t kValuableSaleGrade = 3;
    // The kinds of the panel's trade count box.
    static constexpr int32_t kTradeBoxBuy = 1;
    static constexpr int32_t kTradeBoxSell = 2;
    // The NPC function whose kind byte in a service slot of the NPC's row says that the NPC repairs.
    static constexpr uint8_t kRepairService = 12;
    // The gamepad panel of the shop's buttons.
    static constexpr const char* kPadPanel = "Shop";

    struct RepurchaseEntry
    {
        STItemInfo item;
        std::vector<STSocketInfo> sockets;
        STBroochInfo brooch;
    };

    static constexpr const char* kClassName = "ShopDialog_cl";
    int32_t GetMode() const { return m_mode; }
    void SetMode(int32_t mode) { m_mode = mode; }
    // Leaves the repair cursor and the sale or decomposition mode: the normal cursor, no marks.
    void EndRepairMode();
    // The object id of the NPC whose shop is open; a repair at the shop names it.
    int32_t GetNpcObjectId() const { return m_npcObjectId; }
    void SetNpcObjectId(int32_t id) { m_npcObjectId = id; }
    // The NPC of the shop while it is in the world; null once it has left.
    CNpc* FindNpc() const;
    // Registers the tab, sub-tab and (with buttons) mode buttons with the gamepad layout of panel "Shop".
    void SetGamePadLayout(bool withButtons) const;
    void RefreshGamePadButtons() override { SetGamePadLayout(true); }
    // Shows the shop's items again with the purchase counts they are limited by.
    void RefreshItemList() { RefreshList(); }

    void Open(VTypedObject* arg) override;
    void Close() override;
    // The movie goes: the catalogue and the buy-back list go with it.
    void Deinitialize() override;

    // The goods of the NPC's shop from tb_Shop, the buy-back tab last; then the list of the first tab.
    void InitTab();
    void InitSubTab() const;
    void RefreshList();
    int32_t GetTabCount() const { return static_cast<int32_t>(m_tabs.size()); }
    const ShopTab* GetTab(int32_t index) const;
    int32_t GetCurrentTab() const { return m_curTab; }
    int32_t GetCurrentSubTab() const { return m_curSubTab; }
    int32_t GetRepurchaseTab() const { return m_repurchaseTab; }
    bool IsSpecialMerchant() const { return m_specialMerchant; }

    // ---- buying and selling ----
    // The largest number of purchases the player can make now; 0 after a refusal pop-up.
    int32_t CheckCanBuy(const tb_Item* item, int32_t quantity, int64_t price, int32_t currency) const;
    void BuyRow(int32_t index);
    // The count box's OK: a purchase of the goods row, or the buy-back of the entry whose box was open.
    void ConfirmBuy(int32_t count);
    // What the open count box buys on its OK; none once it has been answered or the shop has closed.
    enum class CountBox : uint8_t
    {
        kNone,
        kGoods,
        kBuyBack,
    };
    CountBox GetCountBox() const { return m_countBox; }
    // The sale of one inventory slot to the NPC (the inventory's use and its menu entry).
    void SellItem(const VUserInterfaceItem* slot);
    void SellInventoryItem(const VUserInterfaceItem* slot) { SellItem(slot); }
    void ConfirmSell(int32_t count);

    // The repurchase list, oldest first. A full list drops its oldest entry once per call, then every received
    // item is appended with the socket and brooch records of its server id.
    void AddRepurchaseItems(const STRepurchaseListInfo& list);
    void ClearRepurchaseList();
    // False when no entry has the server id.
    bool RemoveRepurchaseItem(int64_t serverId);
    const std::vector<RepurchaseEntry>& GetRepurchaseList() const { return m_repurchase; }

    // Set for shops whose sale prices are the items' alternate sell prices (price unit 6).
    bool UsesAlternatePrice() const { return m_alternatePrice; }
    void SetUsesAlternatePrice(bool on) { m_alternatePrice = on; }

    // The (at most two) currency kinds the shop shows, the lowest two its goods use; 0 for none.
    void SetCurrencyKinds(int32_t first, int32_t second) { m_currencyKinds = {first, second}; }
    const std::array<int32_t, 2>& GetCurrencyKinds() const { return m_currencyKinds; }
    // When the shop shows the kind (0: whatever it shows), takes the amounts it shows anew from their sources and
    // shows them ("SetMoney", "SetMoneyIcon") once the window has been opened.
    void RefreshCurrency(int32_t kind);
    // The open NPC shop, when there is one, takes the amount of one of its price kinds anew.
    static void RefreshOpenShopCurrency(int32_t kind);
    const std::array<int64_t, 2>& GetCurrencyAmounts() const { return m_currencyAmounts; }

private:
    static int64_t CurrencyAmount(int32_t kind);
    void OnClickShopListBuy(const VOnExternalInterfaceCall& call);
    void OnChangeShopTab(const VOnExternalInterfaceCall& call);
    void OnChangeShopSubTab(const VOnExternalInterfaceCall& call);
    void OnClickShopPossible(const VOnExternalInterfaceCall& call);
    void OnRepairAll(const VOnExternalInterfaceCall& call);
    void OnRepairWear(const VOnExternalInterfaceCall& call);
    void OnRepairEach(const VOnExternalInterfaceCall& call);
    void OnSellEach(const VOnExternalInterfaceCall& call);
    void OnOutShopList(const VOnExternalInterfaceCall& call);
    void OnOverShopList(const VOnExternalInterfaceCall& call);
    void OnClickShopDisMode(const VOnExternalInterfaceCall& call);
    void OnClickShopConfirm(const VOnExternalInterfaceCall& call);
    void OnClickShopCancle(const VOnExternalInterfaceCall& call);

    void AddGoods(const tb_Shop& row);
    bool IsRowOffered(const tb_Shop& row) const;
    void SetShopText() const;
    void SetRepair() const;
    bool OffersRepair() const;
    const tb_NPC* NpcRow() const;
    void ShowRepurchaseTooltip(int32_t index) const;
    void ShowGoodsTooltip(int32_t index) const;
    // Opens the panel's count box for what the OK is to buy or sell, when the shop is still open.
    void OpenCountBox(CountBox purpose, int32_t kind, uint32_t itemId, int64_t price, int32_t highest, int32_t currency,
                      int32_t shown, bool fixed);
    bool OnRepurchaseTab() const;
    void ListRepurchaseEntries(bool& checkShown) const;
    void ListGoods(bool& checkShown) const;
    void BuyRepurchaseRow(int32_t index);
    void OpenRepairPopup(uint16_t popup, int32_t cost) const;
    void OpenNothingToRepairPopup() const;
    void EnterMarkMode(int32_t mode, int32_t cursor);

    InventoryDialog_cl* m_inventory = nullptr;
    uint32_t m_npcTableId = 0;
    uint32_t m_shopId = 0;
    std::vector<ShopTab> m_tabs;
    int32_t m_curTab = -1;
    int32_t m_curSubTab = -1;
    int32_t m_repurchaseTab = 0;
    bool m_building = false;
    bool m_usableOnly = false;
    bool m_specialMerchant = false;
    bool m_openedOnce = false;
    std::array<bool, 8> m_currencyShown{};
    int32_t m_shopCurrency = 0;
    STShopBuyRequest m_pendingBuy{};
    int32_t m_repurchaseIndex = -1;
    int64_t m_repurchaseServerId = 0;
    CountBox m_countBox = CountBox::kNone;
    int32_t m_pendingSellNpc = 0;
    uint8_t m_pendingSellSpecial = 0;
    STItemSlotRef m_pendingSell{};

    int32_t m_mode = 0;
    int32_t m_npcObjectId = 0;
    std::vector<RepurchaseEntry> m_repurchase;
    bool m_alternatePrice = false;
    std::array<int32_t, 2> m_currencyKinds{kCurrencyMoney, 0};
    std::array<int64_t, 2> m_currencyAmounts{};
};
