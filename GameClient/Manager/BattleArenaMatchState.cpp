#include "GameClient/Manager/BattleArenaMatchState.h"

BattleArenaMatchState& BattleArenaMatchState::GetInstance()
{
    static BattleArenaMatchState instance;
    return instance;
}

void BattleArenaMatchState::TickSchedule()
{
}

void BattleArenaMatchState::Release()
{
    m_iMatchingState = 0;
}
