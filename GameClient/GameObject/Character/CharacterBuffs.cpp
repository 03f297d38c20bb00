// The pop-ups are spaced so that a character that takes several buffs at once shows each name readably.
#include "GameClient/GameObject/Character/CharacterBuffs.h"

#include <algorithm>

namespace
{
constexpr float kFirstPopupDelay = 0.1f;
constexpr float kBuffPopupInterval = 0.5f;
} // namespace

void CharacterBuffs::EndBuffMotion(MotionType motion)
{
    if (motion == m_buffMotion) m_buffMotion = eMotion_None;
}

void CharacterBuffs::QueuePopup(uint16_t buffId)
{
    if (m_popups.empty()) m_popupTimer = kFirstPopupDelay;
    m_popups.push_back(buffId);
}

bool CharacterBuffs::TakeDuePopup(float dt, uint16_t& buffId)
{
    if (m_popups.empty() || m_popupTimer <= 0.0f) return false;
    m_popupTimer -= dt;
    if (m_popupTimer > 0.0f) return false;
    m_popupTimer = kBuffPopupInterval;
    buffId = m_popups.front();
    m_popups.pop_front();
    return true;
}

bool CharacterBuffs::IsSkillGranted(uint32_t skillId) const
{
    return std::any_of(m_grantedSkills.begin(), m_grantedSkills.end(),
                       [skillId](const auto& granted) { return static_cast<uint32_t>(granted.second) == skillId; });
}
