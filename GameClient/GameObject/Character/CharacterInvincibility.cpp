// The timed invincibility starts for its time and ends when the time has run out.
#include "GameClient/GameObject/Character/CharacterInvincibility.h"

#include "GameClient/GameObject/Character/CMoverEx.h"

namespace
{
constexpr float kDefaultInvincibleTime = 5.0f;
} // namespace

void CharacterInvincibility::Start(float time)
{
    m_on = 1;
    m_time = time;
    m_owner.MarkRunning(CharacterRunningParts::kInvincibility);
}

bool CharacterInvincibility::RunDown(float dt)
{
    if (m_time <= 0.0f) return false;
    m_time -= dt;
    if (m_time > 0.0f) return false;
    m_time = 0.0f;
    m_on = 0;
    return true;
}

void CharacterInvincibility::StartTimedInvincibility()
{
    Start(kDefaultInvincibleTime);
    m_owner.SetInvincibleActor(1);
    m_owner.SuperArmorBreak().Clear();
}
