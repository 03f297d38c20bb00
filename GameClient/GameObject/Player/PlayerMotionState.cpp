// What a player keeps of its own motions between them.
#include "GameClient/GameObject/Player/PlayerMotionState.h"

// The sub-indices of the special motion follow one another; the companion byte picks the branch.
bool PlayerMotionState::AdvanceSpecialMotion()
{
    switch (m_specialMotionIndex)
    {
    case 2:
        m_specialMotionIndex = 1;
        break;
    case 3:
        m_specialMotionIndex = m_specialMotionCompanion ? 5 : 4;
        break;
    case 4:
        m_specialMotionIndex = m_specialMotionCompanion ? 3 : 0;
        break;
    case 6:
        m_specialMotionIndex = 7;
        break;
    case 9:
        m_specialMotionIndex = 8;
        break;
    default:
        return false;
    }
    return true;
}

void PlayerMotionState::UpdateRunStart(bool running, float now)
{
    if (!running)
        m_runStartTime = 0.0f;
    else if (m_runStartTime == 0.0f)
        m_runStartTime = now;
}
