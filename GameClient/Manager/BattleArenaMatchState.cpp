#include "GameClient/Manager/BattleArenaMatchState.h"

void BattleArenaMatchState::TickSchedule()
{
}

void BattleArenaMatchState::Release()
{
    m_iMatchingState = 0;
}

void BattleArenaMatchState::Reset()
{
    m_iMatchingState = 0;
    m_phase = 0;
    m_stepValue = 0;
    m_matchValue = 0;
}
