// Direct trade between two players and personal shops.
#include "GameClient/Network/Senders/RequestSend.h"

#include "GameClient/Network/Records/ItemRecords.h"

namespace
{
// A personal shop's title fits the title field that other players receive with the character.
constexpr size_t kShopTitleChars = 21;

constexpr RequestRow kTradeReq = QM_REQUEST(10, 1, TRADE_REQ, "eSUB_CMD_TRADE_REQ");
constexpr RequestRow kTradeAccept = QM_REQUEST(10, 2, TRADE_ACCEPT, "eSUB_CMD_TRADE_ACCEPT");
constexpr RequestRow kTradeUpdateItem = QM_REQUEST(10, 3, TRADE_UPDATE_ITEM, "eSUB_CMD_TRADE_UPDATE_ITEM");
constexpr RequestRow kTradeUpdateMoney = QM_REQUEST(10, 4, TRADE_UPDATE_MONEY, "eSUB_CMD_TRADE_UPDATE_MONEY");
constexpr RequestRow kTradeCheck = QM_REQUEST(10, 5, TRADE_CHECK, "eSUB_CMD_TRADE_CHECK");
constexpr RequestRow kTradeConfirm = QM_REQUEST(10, 6, TRADE_CONFIRM, "eSUB_CMD_TRADE_CONFIRM");
constexpr RequestRow kTradeCancel = QM_REQUEST(10, 8, TRADE_CANCEL, "eSUB_CMD_TRADE_CANCEL");
constexpr RequestRow kPrivateShopStart = QM_REQUEST(10, 9, PRIVATE_SHOP_START, "eSUB_CMD_PRIVATE_SHOP_START");
constexpr RequestRow kPrivateShopItem = QM_REQUEST(10, 10, PRIVATE_SHOP_ITEM, "eSUB_CMD_PRIVATE_SHOP_ITEM");
constexpr RequestRow kPrivateShopState = QM_REQUEST(10, 11, PRIVATE_SHOP_STATE, "eSUB_CMD_PRIVATE_SHOP_STATE");
constexpr RequestRow kPrivateShopSelect = QM_REQUEST(10, 14, PRIVATE_SHOP_SELECT, "eSUB_CMD_PRIVATE_SHOP_SELECT");
} // namespace

bool CQMSocket::send_eSUB_CMD_TRADE_REQ(const std::u16string& otherName)
{
    return Send(kTradeReq, Rec::WText<kCharacterNameChars>(otherName));
}

bool CQMSocket::send_eSUB_CMD_TRADE_ACCEPT(int32_t requester, uint8_t answer)
{
    return Send(kTradeAccept, requester, answer);
}

bool CQMSocket::send_eSUB_CMD_TRADE_UPDATE_ITEM(uint8_t action, const STItemSlotRef& item)
{
    return Send(kTradeUpdateItem, action, item);
}

bool CQMSocket::send_eSUB_CMD_TRADE_UPDATE_MONEY(int64_t money)
{
    return Send(kTradeUpdateMoney, money);
}

bool CQMSocket::send_eSUB_CMD_TRADE_CHECK(uint8_t checked)
{
    return Send(kTradeCheck, checked);
}

bool CQMSocket::send_eSUB_CMD_TRADE_CONFIRM()
{
    return Send(kTradeConfirm);
}

bool CQMSocket::send_eSUB_CMD_TRADE_CANCEL(int32_t reasonTextId)
{
    return Send(kTradeCancel, reasonTextId);
}

bool CQMSocket::send_eSUB_CMD_PRIVATE_SHOP_START(const STItemSlotRef& license, const std::u16string& title,
                                                 const STPrivateShopStartRequest& items)
{
    if (title.empty()) return false;
    return Send(kPrivateShopStart, license, Rec::WText<kShopTitleChars>(title), items);
}

bool CQMSocket::send_eSUB_CMD_PRIVATE_SHOP_ITEM(const STItemSlotRef& item, int64_t price)
{
    return Send(kPrivateShopItem, item, price);
}

bool CQMSocket::send_eSUB_CMD_PRIVATE_SHOP_STATE(uint8_t state)
{
    return Send(kPrivateShopState, state);
}

bool CQMSocket::send_eSUB_CMD_PRIVATE_SHOP_SELECT(int32_t shopObjectId)
{
    return Send(kPrivateShopSelect, shopObjectId);
}
