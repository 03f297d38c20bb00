// The NPC shop (buying, selling, buying back) and the cash shop (catalogue, purchases, saved sets, gifts,
// gacha, the web shop's address and the shop's closing).
#include "GameClient/Network/Senders/RequestSend.h"

#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/ShopRecords.h"

namespace
{
using Request::kLogsFirst;
using Request::kPendingGuard;

constexpr RequestRow kShopCashSetDel =
    QM_REQUEST(9, 36, SHOP_CASH_SET_DEL, "send_eSUB_CMD_SHOP_CASH_SET_DEL index : %d");
constexpr RequestRow kShopCashGift = QM_REQUEST(9, 37, SHOP_CASH_GIFT, nullptr, 2, kLogsFirst | kPendingGuard);

// One purchase carries at most ten products; the rest of a longer list stays behind without notice.
STCashBuyList FirstProducts(const STCashBuyList& purchase)
{
    STCashBuyList capped = purchase;
    if (capped.products.size() > STCashBuyList::kMaxProducts) capped.products.resize(STCashBuyList::kMaxProducts);
    return capped;
}
} // namespace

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

#include "GameClient/Network/Senders/ShopSenders.inc"
