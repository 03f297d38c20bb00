// The set skills of the worn items, built from the player passed in when none are kept.
#include "GameClient/GameObject/Player/LocalPlayerSetItemSkills.h"

#include "GameClient/GameObject/Player/CMyPlayer.h"

void LocalPlayerSetItemSkills::Set(std::vector<uint32_t> skills)
{
    if (skills == m_skills) return;
    m_skills = std::move(skills);
    if (s_changeListener) s_changeListener();
}

// The skills the completed sets grant, built first when the list is empty.
const std::vector<uint32_t>& LocalPlayerSetItemSkills::GetSetItemEffectList()
{
    if (IsEmpty())
    {
        std::vector<uint32_t> skills;
        m_owner.RefreshSetItemEffects(skills);
        Set(std::move(skills));
    }
    return Get();
}
