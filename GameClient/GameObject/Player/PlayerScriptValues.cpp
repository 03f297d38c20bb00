// The values scripts read and write on a player.
#include "GameClient/GameObject/Player/PlayerScriptValues.h"

#include "GameClient/GameObject/Character/CharacterStats.h"

void PlayerScriptValues::SetAttackSpeed(float speed, CharacterStats& stats)
{
    m_attackSpeed = speed;
    stats.Set(CharacterStats::kAttackSpeed, speed * CharacterStats::kNormalRate);
}
