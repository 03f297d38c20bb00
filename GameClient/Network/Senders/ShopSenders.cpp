// The NPC shop (buying, selling, buying back) and the cash shop (catalogue, purchases, saved sets, gifts,
// gacha, the web shop's address and the shop's closing).
#include "GameClient/Network/Senders/RequestSend.h"

#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/ShopRecords.h"

namespace
{
using Request::kLogsFirst;
using Request::kMarksPending;

constexpr RequestRow kShopBuy = QM_REQUEST(9, 1, SHOP_BUY, "eSUB_CMD_SHOP_BUY");
constexpr RequestRow kShopSell = QM_REQUEST(9, 2, SHOP_SELL, "eSUB_CMD_SHOP_SELL");
constexpr RequestRow kShopRepurchaseList = QM_REQUEST(9, 3, SHOP_REPURCHASER_LIST, "eSUB_CMD_SHOP_REPURCHASER_LIST");
constexpr RequestRow kShopRepurchase = QM_REQUEST(9, 4, SHOP_REPURCHASER, "eSUB_CMD_SHOP_REPURCHASER");
constexpr RequestRow kShopCashLoad = QM_REQUEST(9, 32, SHOP_CASH_LOAD);
constexpr RequestRow kShopCashBuy = QM_REQUEST(9, 33, SHOP_CASH_BUY, nullptr, 2, kMarksPending);
constexpr RequestRow kShopCashSet = QM_REQUEST(9, 35, SHOP_CASH_SET);
constexpr RequestRow kShopCashSetDel =
    QM_REQUEST(9, 36, SHOP_CASH_SET_DEL, "send_eSUB_CMD_SHOP_CASH_SET_DEL index : %d");
constexpr RequestRow kShopCashGift = QM_REQUEST(9, 37, SHOP_CASH_GIFT, nullptr, 2, kLogsFirst | kMarksPending);
constexpr RequestRow kShopGacha = QM_REQUEST(9, 38, SHOP_GACHA);
constexpr RequestRow kShopGetUrl = QM_REQUEST(9, 50, SHOP_GET_URL, nullptr, 2, kLogsFirst);
constexpr RequestRow kShopCashClose = QM_REQUEST(9, 51, SHOP_CASH_CLOSE, nullptr, 2, kLogsFirst);

// One purchase carries at most ten products; the rest of a longer list stays behind without notice.
STCashBuyList FirstProducts(const STCashBuyList& purchase)
{
    STCashBuyList capped = purchase;
    if (capped.products.size() > STCashBuyList::kMaxProducts) capped.products.resize(STCashBuyList::kMaxProducts);
    return capped;
}
} // namespace

bool CQMSocket::send_eSUB_CMD_SHOP_BUY(const STShopBuyRequest& buy)
{
    return Send(kShopBuy, buy);
}

bool CQMSocket::send_eSUB_CMD_SHOP_SELL(int32_t npcId, uint8_t currency, const STItemSlotRefList& items)
{
    return Send(kShopSell, npcId, currency, items);
}

bool CQMSocket::send_eSUB_CMD_SHOP_REPURCHASER_LIST(int32_t npcId)
{
    return Send(kShopRepurchaseList, npcId);
}

bool CQMSocket::send_eSUB_CMD_SHOP_REPURCHASER(int32_t npcId, const STItemInfo& item)
{
    return Send(kShopRepurchase, STRepurchaseRequest{npcId, item});
}

bool CQMSocket::send_eSUB_CMD_SHOP_CASH_LOAD()
{
    return Send(kShopCashLoad);
}

bool CQMSocket::send_eSUB_CMD_SHOP_CASH_BUY(const STCashBuyList& purchase)
{
    return Send(kShopCashBuy, FirstProducts(purchase));
}

bool CQMSocket::send_eSUB_CMD_SHOP_CASH_SET(const STCashSetInfo& set)
{
    return Send(kShopCashSet, set);
}

bool CQMSocket::send_eSUB_CMD_SHOP_CASH_SET_DEL(uint8_t index)
{
    return SendLogged(kShopCashSetDel, LogArgs(int32_t{index}), index);
}

bool CQMSocket::send_eSUB_CMD_SHOP_CASH_GIFT(const std::u16string& receiver, const STCashBuyList& purchase)
{
    if (purchase.products.empty())
    {
        // The gift without products still leaves its line, as every gift attempt does.
        CDebugLog::GetInstance()->ShowLog(kShopCashGift.level, kShopCashGift.LogText());
        return false;
    }
    return Send(kShopCashGift, STCashGiftInfo{receiver, {}, FirstProducts(purchase)});
}

bool CQMSocket::send_eSUB_CMD_SHOP_GACHA(int32_t gacha, uint8_t value)
{
    return Send(kShopGacha, gacha, value);
}

bool CQMSocket::send_eSUB_CMD_SHOP_GET_URL()
{
    return Send(kShopGetUrl);
}

bool CQMSocket::send_eSUB_CMD_SHOP_CASH_CLOSE(int32_t value)
{
    return Send(kShopCashClose, value);
}
