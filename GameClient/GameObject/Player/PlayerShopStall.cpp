// The state, the title and the stall of a player's personal shop.
#include "GameClient/GameObject/Player/PlayerShopStall.h"

void PlayerShopStall::SetInfo(uint8_t state, const std::u16string& title)
{
    m_state = state;
    m_title = title.substr(0, kTitleLength);
}

bool PlayerShopStall::IsPersonalShopOpen() const
{
    return m_state != 0 && m_state != kClosed;
}

bool PlayerShopStall::ShowsPlate() const
{
    return m_state == kPreparing || m_state == kSelling;
}
