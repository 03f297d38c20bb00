#pragma once
// Dialog type 5 of the in-game panel (movie "shop"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include <array>
#include <cstdint>
#include <vector>

#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class VUserInterfaceItem;

class ShopDialog_cl : public UIObjectOf<ShopDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr int32_t kDialogType = 5;
    static constexpr DialogSlot kSlot{{u"shop"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kWithContainer};

    // The shop's item-action modes: 1 repair, 2 decomposition.
    static constexpr int32_t kModeRepair = 1;
    static constexpr int32_t kModeDecomposition = 2;
    // The shop keeps the last twelve items the player sold for buying back.
    static constexpr size_t kRepurchaseCapacity = 12;
    // Currency kinds a shop shows: 1 and 2 the player's money, 4 and 7 counted currency items.
    static constexpr int32_t kCurrencyMoney = 1;
    static constexpr int32_t kCurrencySoulPoint = 2;
    static constexpr int32_t kCurrencyShopPoint = 6;
    static constexpr int32_t kCurrencyCoinItem = 4;
    static constexpr int32_t kCurrencyTokenItem = 7;
    static constexpr int32_t kCoinItemId = 800000999;
    static constexpr int32_t kTokenItemId = 800009999;

    struct RepurchaseEntry
    {
        STItemInfo item;
        std::vector<STSocketInfo> sockets;
        STBroochInfo brooch;
    };

    static constexpr const char* kClassName = "ShopDialog_cl";
    // A double click on an inventory slot while the shop is open sells that slot's item; the sale itself comes
    // with the shop's feature, until then it is only recorded.
    void SellInventoryItem(const VUserInterfaceItem& slot);
    int32_t GetMode() const { return m_mode; }
    void SetMode(int32_t mode) { m_mode = mode; }
    // Leaves the repair or decomposition mode.
    void EndRepairMode() { m_mode = 0; }
    // The object id of the NPC whose shop is open; a repair at the shop names it.
    int32_t GetNpcObjectId() const { return m_npcObjectId; }
    void SetNpcObjectId(int32_t id) { m_npcObjectId = id; }
    // Shows the shop's items again with the purchase counts they are limited by.
    void RefreshItemList();

    // The repurchase list, oldest first. A full list drops its oldest entry once per call, then every received
    // item is appended with the socket and brooch records of its server id.
    void AddRepurchaseItems(const STRepurchaseListInfo& list);
    void ClearRepurchaseList();
    // False when no entry has the server id.
    bool RemoveRepurchaseItem(int64_t serverId);
    const std::vector<RepurchaseEntry>& GetRepurchaseList() const { return m_repurchase; }
    // Whether the repurchase tab is the one shown.
    bool IsRepurchaseTabShown() const { return m_repurchaseTabShown; }
    void SetRepurchaseTabShown(bool shown) { m_repurchaseTabShown = shown; }

    // Set for shops whose sale prices are the items' alternate sell prices (price unit 6).
    bool UsesAlternatePrice() const { return m_alternatePrice; }
    void SetUsesAlternatePrice(bool on) { m_alternatePrice = on; }

    // The (at most two) currency kinds the shop shows; 0 for none.
    void SetCurrencyKinds(int32_t first, int32_t second) { m_currencyKinds = {first, second}; }
    const std::array<int32_t, 2>& GetCurrencyKinds() const { return m_currencyKinds; }
    // When the shop shows the kind (0: whatever it shows), takes the amounts it shows anew from their sources.
    void RefreshCurrency(int32_t kind);
    // The open NPC shop, when there is one, takes the amount of one of its price kinds anew.
    static void RefreshOpenShopCurrency(int32_t kind);
    const std::array<int64_t, 2>& GetCurrencyAmounts() const { return m_currencyAmounts; }

private:
    static int64_t CurrencyAmount(int32_t kind);
    void RedrawRepurchaseList() const;

    int32_t m_mode = 0;
    int32_t m_npcObjectId = 0;
    std::vector<RepurchaseEntry> m_repurchase;
    bool m_repurchaseTabShown = false;
    bool m_alternatePrice = false;
    std::array<int32_t, 2> m_currencyKinds{kCurrencyMoney, 0};
    std::array<int64_t, 2> m_currencyAmounts{};
};
