// A reaction-skill window counts its delay down and empties when the delay runs out; its due skill starts on the
// character passed in, by its chance.
#include "GameClient/GameObject/Character/CharacterReactionSkills.h"

#include "GameClient/GameObject/Character/CMoverEx.h"
#include "Platform/OS/Random.h"

void CharacterReactionSkills::Set(size_t window, const ReactionSkill& reaction)
{
    if (window >= m_windows.size()) return;
    m_windows[window] = reaction;
    m_owner.MarkRunning(CharacterRunningParts::kReactionSkills);
}

bool CharacterReactionSkills::IsAnyWaiting() const
{
    for (const ReactionSkill& reaction : m_windows)
        if (reaction.remaining > 0.0f && reaction.skillId != 0) return true;
    return false;
}

bool CharacterReactionSkills::RunDown(size_t window, float dt, ReactionSkill& due)
{
    ReactionSkill& reaction = m_windows[window];
    if (reaction.remaining <= 0.0f || reaction.skillId == 0) return false;
    reaction.remaining -= dt;
    if (reaction.remaining > 0.0f) return false;
    due = reaction;
    reaction = ReactionSkill{};
    return true;
}

// When a window's delay runs out the skill starts when the draw of 1..100 lies within its chance (and the window is
// armed where it must be); the window is cleared either way.
void CharacterReactionSkills::RunReactionSkillWindow(size_t window, float dt)
{
    ReactionSkill due;
    if (!RunDown(window, dt, due)) return;
    if ((due.armed || !m_owner.IsReactionArmingNeeded(window)) &&
        static_cast<int32_t>(OS::Rand() % 100) + 1 <= due.chance)
        m_owner.StartReactionSkill(due.skillId);
}
