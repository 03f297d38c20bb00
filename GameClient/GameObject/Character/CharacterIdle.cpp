// The idle fidget's interval and chance.
#include "GameClient/GameObject/Character/CharacterIdle.h"

bool CharacterIdle::TakeCheck(float now)
{
    // The comparison is strict: with the default interval, a call exactly 5 seconds after the last
    // check still fails.
    if (now - m_checkTime <= m_interval) return false;
    m_checkTime = now;
    return true;
}

void CharacterIdle::SetMotionInfo(int32_t percent, float interval)
{
    m_percent = percent;
    m_interval = interval;
}
