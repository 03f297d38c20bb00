#include "GameClient/System/CircumstancesHandler.h"

void CircumstancesHandler::OnBattleHit(const CMover*, int32_t kind)
{
    if (m_situation == kSituationBound || m_situation == kSituationSafeArea) return;
    if (kind == kBattlePlayers)
        m_playerBattle = kFullIntensity;
    else if (kind == kBattleMonsters)
        m_monsterBattle = kFullIntensity;
}

float CircumstancesHandler::GetBattleIntensity(int32_t kind) const
{
    if (kind == kBattlePlayers) return m_playerBattle;
    return kind == kBattleMonsters ? m_monsterBattle : 0.0f;
}
