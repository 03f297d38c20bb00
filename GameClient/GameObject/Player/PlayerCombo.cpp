// A player's combo count and its highest.
#include "GameClient/GameObject/Player/PlayerCombo.h"

void PlayerCombo::SetCount(uint16_t count)
{
    m_count = count;
    if (count > m_highest) m_highest = count;
}
