// The social item in use ends only by its own id or by any (0); its request waits for the server's answer.
#include "GameClient/GameObject/Player/LocalPlayerSocialItem.h"

bool LocalPlayerSocialItem::IsEndedBy(uint32_t itemId) const
{
    return m_id != 0 && (itemId == 0 || itemId == m_id);
}

void LocalPlayerSocialItem::End(int32_t mark)
{
    m_id = 0;
    if (mark == 1) m_ended = 1;
}

bool LocalPlayerSocialItem::TakeReady()
{
    if (m_ready == 0) return false;
    m_ready = 0;
    return true;
}
