// The player market: searching, price histories, the interest list, registering, buying and recalling items,
// and the player's own registrations.
#include "GameClient/Network/Senders/RequestSend.h"

#include "GameClient/Network/Records/ItemRecords.h"

namespace
{
constexpr RequestRow kExchangeSearch = QM_REQUEST(43, 1, EXCHANGE_SEARCH);
constexpr RequestRow kExchangePriceHistory = QM_REQUEST(43, 2, EXCHANGE_PRICE_HISTORY);
constexpr RequestRow kExchangeInterestList = QM_REQUEST(43, 3, EXCHANGE_INTEREST_LIST);
constexpr RequestRow kExchangeInterestItem = QM_REQUEST(43, 4, EXCHANGE_INTEREST_ITEM);
constexpr RequestRow kExchangeSellRegister = QM_REQUEST(43, 5, EXCHANGE_SELL_REGISTER);
constexpr RequestRow kExchangeItemBuy = QM_REQUEST(43, 6, EXCHANGE_ITEM_BUY);
constexpr RequestRow kExchangeItemRecall = QM_REQUEST(43, 7, EXCHANGE_ITEM_RECALL);
constexpr RequestRow kExchangeMyList = QM_REQUEST(43, 8, EXCHANGE_MY_LIST);
} // namespace

bool CQMSocket::send_eSUB_CMD_EXCHANGE_SEARCH(const STExchangeSearchInfo& search)
{
    return Send(kExchangeSearch, search);
}

bool CQMSocket::send_eSUB_CMD_EXCHANGE_PRICE_HISTORY(int32_t playerId, int32_t item)
{
    return Send(kExchangePriceHistory, playerId, item);
}

bool CQMSocket::send_eSUB_CMD_EXCHANGE_INTEREST_LIST(int32_t playerId)
{
    return Send(kExchangeInterestList, playerId);
}

bool CQMSocket::send_eSUB_CMD_EXCHANGE_INTEREST_ITEM(int32_t playerId, int32_t item, uint8_t add)
{
    return Send(kExchangeInterestItem, STIntPairFlagInfo{playerId, item, add});
}

bool CQMSocket::send_eSUB_CMD_EXCHANGE_SELL_REGISTER(const STExchangeSellInfo& sell)
{
    return Send(kExchangeSellRegister, sell);
}

bool CQMSocket::send_eSUB_CMD_EXCHANGE_ITEM_BUY(const STShopBuyRequest& buy)
{
    return Send(kExchangeItemBuy, buy);
}

bool CQMSocket::send_eSUB_CMD_EXCHANGE_ITEM_RECALL(int64_t registration)
{
    return Send(kExchangeItemRecall, STExchangeRecallRequest{registration});
}

bool CQMSocket::send_eSUB_CMD_EXCHANGE_MY_LIST(int32_t playerId)
{
    return Send(kExchangeMyList, playerId);
}
