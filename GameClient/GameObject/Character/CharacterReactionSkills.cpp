// A reaction-skill window counts its delay down and empties when the delay runs out.
#include "GameClient/GameObject/Character/CharacterReactionSkills.h"

void CharacterReactionSkills::Set(size_t window, const ReactionSkill& reaction)
{
    if (window < m_windows.size()) m_windows[window] = reaction;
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
