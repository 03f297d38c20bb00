// The values scripts read and write on a player.
#include "GameClient/GameObject/Player/PlayerScriptValues.h"

#include "GameClient/GameObject/Character/CharacterStats.h"

namespace
{
// The stat is a percentage of the normal speed.
constexpr float kAttackSpeedPercent = 100.0f;
} // namespace

void PlayerScriptValues::SetAttackSpeed(float speed, CharacterStats& stats)
{
    m_attackSpeed = speed;
    stats.Set(CharacterStats::kAttackSpeed, speed * kAttackSpeedPercent);
}
