// The kind, the placed object and the start of a player's social item use.
#include "GameClient/GameObject/Player/PlayerSocialItem.h"

void PlayerSocialItem::Set(uint16_t kind, uint32_t objectId)
{
    m_kind = kind;
    m_objectId = objectId;
    m_started = false;
}

void PlayerSocialItem::Start()
{
    if (m_kind != 0) m_started = true;
}

void PlayerSocialItem::Forget()
{
    Set(0, 0);
}
