#pragma once
// The cash-shop catalogue, tabs, banners, purchases and gifts, the personal trade and personal shop replies, and
// the small system and monster records: the client report, the keep-alive reply and the monster position report.
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"

// One price option of a cash product: the item it delivers, how much, the listed price and the price.
struct STCashProductItemInfo
{
    int32_t optionItemId = 0;
    int16_t amount = 0;
    int32_t listPrice = 0;
    int32_t price = 0;
    QM_RECORD(STCashProductItemInfo, r.optionItemId, r.amount, r.listPrice, r.price);
};

// The count of the item list comes first, the items after the product's other fields. The flags: bit 0 the first
// badge, bit 1 the second, bit 2 the third, bit 3 giftable, bit 4 sold in a period, bit 5 limited in purchases.
struct STCashProductInfo
{
    int32_t productId = 0;
    uint8_t onSale = 0;
    int32_t sortOrder = 0;
    int16_t flags = 0;
    int32_t productInt3 = 0;
    uint8_t productByte2 = 0;
    int16_t productShort2 = 0;
    int64_t saleStart = 0;
    int64_t saleEnd = 0;
    uint8_t limitCount = 0;
    int32_t productInt4 = 0;
    std::vector<STCashProductItemInfo> items;
    QM_RECORD(STCashProductInfo, Rec::CountFirst<int8_t>(r.items), r.productId, r.onSale, r.sortOrder, r.flags,
              r.productInt3, r.productByte2, r.productShort2, r.saleStart, r.saleEnd, r.limitCount, r.productInt4,
              Rec::Elements(r.items));
};

struct STCashProductList
{
    std::vector<STCashProductInfo> products;
    QM_RECORD(STCashProductList, Rec::List<int32_t>(r.products));
};

// A sub category's place in its tab, and a category tab with its place and its sub categories.
struct STCashTabEntry
{
    int32_t subCategoryId = 0;
    uint16_t order = 0;
    QM_RECORD(STCashTabEntry, r.subCategoryId, r.order);
};

struct STCashTabInfo
{
    int32_t categoryId = 0;
    uint16_t order = 0;
    std::vector<STCashTabEntry> entries;
    QM_RECORD(STCashTabInfo, r.categoryId, r.order, Rec::List<int32_t>(r.entries));
};

struct STCashTabList
{
    std::vector<STCashTabInfo> tabs;
    QM_RECORD(STCashTabList, Rec::List<int32_t>(r.tabs));
};

struct STCashBannerInfo
{
    std::string text;
    std::array<int32_t, 4> values{};
    QM_RECORD(STCashBannerInfo, Rec::Text<499>(r.text), r.values);
};

struct STCashBannerList
{
    std::vector<STCashBannerInfo> banners;
    QM_RECORD(STCashBannerList, Rec::List<int32_t>(r.banners));
};

struct STCashBuyEntry
{
    int32_t productId = 0;
    uint8_t option = 0;
    QM_RECORD(STCashBuyEntry, r.productId, r.option);
};

// One purchase carries at most ten products: a longer list sends its first ten.
struct STCashBuyList
{
    static constexpr std::size_t kMaxProducts = 10;

    std::vector<STCashBuyEntry> products;
    uint8_t flag = 0;
    QM_RECORD(STCashBuyList, Rec::List<int32_t, kMaxProducts>(r.products), r.flag);
};

struct STCashGiftInfo
{
    std::u16string receiver;
    std::string message;
    STCashBuyList purchase;
    QM_RECORD(STCashGiftInfo, Rec::WText<20>(r.receiver), Rec::Text<Rec::kAnyLength>(r.message), r.purchase);
};

struct STClientReportInfo
{
    uint8_t kind = 0;
    std::string text;
    QM_RECORD(STClientReportInfo, r.kind, Rec::Text<127>(r.text));
};

struct STKeepAliveInfo
{
    int64_t tick = 0;   // the client's tick count in ms
    int32_t number = 0; // the number of the server's keep-alive message
    std::string digest; // 32 characters
    QM_RECORD(STKeepAliveInfo, r.tick, r.number, Rec::Text<32>(r.digest));
};

struct STWrongPositionInfo
{
    int32_t monsterId = 0;
    int32_t worldValue = 0;
    int16_t zero = 0;
    std::array<float, 3> position{};
    QM_RECORD(STWrongPositionInfo, r.monsterId, r.worldValue, r.zero, r.position);
};

// An item put into (action 1) or taken out of (action 2) one side of a trade, with its sockets and brooches.
struct STTradeItemUpdateInfo
{
    int32_t ownerId = 0;
    uint8_t action = 0;
    STItemInfo item;
    std::vector<STSocketInfo> sockets;
    STBroochInfo brooch;
    QM_RECORD(STTradeItemUpdateInfo, r.ownerId, r.action, r.item, Rec::List<int8_t>(r.sockets), r.brooch);
};

struct STTradeMoneyInfo
{
    int32_t playerId = 0;
    int64_t money = 0;
    QM_RECORD(STTradeMoneyInfo, r.playerId, r.money);
};

struct STPrivateShopStartInfo
{
    int32_t ownerId = 0;
    std::u16string title;
    QM_RECORD(STPrivateShopStartInfo, r.ownerId, Rec::WText<64>(r.title));
};

struct STPrivateShopTitleInfo
{
    int32_t ownerId = 0;
    std::u16string title;
    QM_RECORD(STPrivateShopTitleInfo, r.ownerId, Rec::WText<22>(r.title));
};

// The price of the item at an inventory position of the owner's own shop; 0 takes it off the list.
struct STPrivateShopItemPrice
{
    uint8_t containerKind = 0;
    int16_t slot = 0;
    int64_t price = 0;
    QM_RECORD(STPrivateShopItemPrice, r.containerKind, r.slot, r.price);
};

struct STPrivateShopStateInfo
{
    int32_t ownerId = 0;
    uint8_t state = 0;
    QM_RECORD(STPrivateShopStateInfo, r.ownerId, r.state);
};

// Someone bought from the local player's shop: the buyer's name and the item.
struct STPrivateShopTradeNotice
{
    int64_t unused = 0;
    std::u16string name;
    int32_t itemId = 0;
    QM_RECORD(STPrivateShopTradeNotice, r.unused, Rec::WText<32>(r.name), r.itemId);
};

struct STPrivateShopSoldInfo
{
    int32_t ownerId = 0;
    int64_t serverId = 0;
    QM_RECORD(STPrivateShopSoldInfo, r.ownerId, r.serverId);
};

// Another player's shop as a visitor sees it.
struct STPrivateShopContents
{
    int32_t ownerId = 0;
    std::vector<STPricedItemInfo> items;
    QM_RECORD(STPrivateShopContents, r.ownerId, Rec::List<int8_t>(r.items));
};

#define QM_SHOP_RECORDS(X)                                                                                      \
    X(STCashProductItemInfo)                                                                                    \
    X(STCashProductInfo)                                                                                        \
    X(STCashProductList)                                                                                        \
    X(STCashTabEntry)                                                                                           \
    X(STCashTabInfo)                                                                                            \
    X(STCashTabList)                                                                                            \
    X(STCashBannerInfo)                                                                                         \
    X(STCashBannerList)                                                                                         \
    X(STCashBuyEntry)                                                                                           \
    X(STCashBuyList)                                                                                            \
    X(STCashGiftInfo)                                                                                           \
    X(STClientReportInfo)                                                                                       \
    X(STKeepAliveInfo)                                                                                          \
    X(STWrongPositionInfo)                                                                                      \
    X(STTradeItemUpdateInfo)                                                                                    \
    X(STTradeMoneyInfo)                                                                                         \
    X(STPrivateShopStartInfo)                                                                                   \
    X(STPrivateShopTitleInfo)                                                                                   \
    X(STPrivateShopItemPrice)                                                                                   \
    X(STPrivateShopStateInfo)                                                                                   \
    X(STPrivateShopTradeNotice)                                                                                 \
    X(STPrivateShopSoldInfo)                                                                                    \
    X(STPrivateShopContents)
