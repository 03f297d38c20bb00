// Direct trade between two players and personal shops.
#include "GameClient/Network/Senders/RequestSend.h"

#include "GameClient/Network/Records/ItemRecords.h"

namespace
{
// A personal shop's title fits the title field that other players receive with the character.
constexpr size_t kShopTitleChars = 21;

constexpr RequestRow kPrivateShopStart = QM_REQUEST(10, 9, PRIVATE_SHOP_START, "eSUB_CMD_PRIVATE_SHOP_START");
} // namespace

bool CQMSocket::send_eSUB_CMD_PRIVATE_SHOP_START(const STItemSlotRef& license, const std::u16string& title,
                                                 const STPrivateShopStartRequest& items)
{
    if (title.empty()) return false;
    return Send(kPrivateShopStart, license, Rec::WText<kShopTitleChars>(title), items);
}

#include "GameClient/Network/Senders/TradeSenders.inc"
