// The stance of the classes that have one.
#include "GameClient/GameObject/Player/PlayerClassStance.h"

#include "GameClient/GameObject/Player/CPlayer.h"

bool PlayerClassStance::IsInClassStance(uint8_t classId) const
{
    return (classId == kFirstStanceClass || classId == kLastStanceSkillClass) && m_stance != 0 && m_stance != kNoStance;
}

bool PlayerClassStance::RunDownTestCountdown(float frameTime)
{
    if (m_testCountdown <= 0.0f) return false;
    m_testCountdown -= frameTime;
    if (m_testCountdown > 0.0f) return false;
    m_testCountdown = 0.0f;
    return true;
}

// A stance class in its second stance goes back to the first, its gauge emptied (on a channel change).
void PlayerClassStance::ResetStance(CPlayer& player) const
{
    if (GetStance() != 1) return;
    player.SetStanceValue(0);
    player.ToggleStance();
}
