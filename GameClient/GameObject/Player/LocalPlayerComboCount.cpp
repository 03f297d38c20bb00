// The count the combo widget shows, kept with its time for the next one.
#include "GameClient/GameObject/Player/LocalPlayerComboCount.h"

void LocalPlayerComboCount::Shown(uint16_t count, float now)
{
    m_previous = count;
    m_lastTime = now;
}
