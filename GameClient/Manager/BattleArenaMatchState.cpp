#include "GameClient/Manager/BattleArenaMatchState.h"

void BattleArenaMatchState::TickSchedule()
{
}

void BattleArenaMatchState::Release()
{
    m_iMatchingState = 0;
}
