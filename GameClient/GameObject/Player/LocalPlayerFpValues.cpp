// The FP values kept until the gauge shows them; the same values again ask for nothing.
#include "GameClient/GameObject/Player/LocalPlayerFpValues.h"

bool LocalPlayerFpValues::SetFPInfo(int32_t base, int32_t bonus, int32_t booster, uint8_t marker)
{
    if (base == m_base && bonus == m_bonus && booster == m_booster && marker == m_marker) return false;
    m_base = base;
    m_bonus = bonus;
    m_booster = booster;
    m_marker = marker;
    m_changed = 1;
    return true;
}

void LocalPlayerFpValues::Forget()
{
    m_base = m_bonus = m_booster = -1;
    m_changed = 0;
}
