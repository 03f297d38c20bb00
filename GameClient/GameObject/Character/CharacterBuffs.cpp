// The pop-ups are spaced so that a character that takes several buffs at once shows each name readably; the
// queries about the plug-in's slots read the slots the character holds.
#include "GameClient/GameObject/Character/CharacterBuffs.h"

#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"

#include <algorithm>

namespace
{
constexpr float kFirstPopupDelay = 0.1f;
constexpr float kBuffPopupInterval = 0.5f;
constexpr uint8_t kMaxStackCap = 10;
} // namespace

void CharacterBuffs::EndBuffMotion(MotionType motion)
{
    if (motion == m_buffMotion) m_buffMotion = eMotion_None;
}

void CharacterBuffs::QueuePopup(uint16_t buffId)
{
    // Only an empty queue sets the short delay; a name that joins waiting ones leaves the running
    // timer alone, so it can't hurry or hold back the name in front.
    if (m_popups.empty()) m_popupTimer = kFirstPopupDelay;
    m_popups.push_back(buffId);
}

bool CharacterBuffs::TakeDuePopup(float dt, uint16_t& buffId)
{
    if (m_popups.empty() || m_popupTimer <= 0.0f) return false;
    m_popupTimer -= dt;
    if (m_popupTimer > 0.0f) return false;
    // Two names queued together show after 0.1 and then 0.5 seconds more. One call hands out one
    // name at most, however large dt is, and buffId is written only when the result is true.
    m_popupTimer = kBuffPopupInterval;
    buffId = m_popups.front();
    m_popups.pop_front();
    return true;
}

bool CharacterBuffs::IsSkillGranted(uint32_t skillId) const
{
    // The map is keyed by slot, so the skill is searched among the values. Two slots may grant the
    // same skill, and it stays granted until both are revoked.
    return std::any_of(m_grantedSkills.begin(), m_grantedSkills.end(),
                       [skillId](const auto& granted) { return static_cast<uint32_t>(granted.second) == skillId; });
}

uint8_t CharacterBuffs::MaxStack(const tb_Buff& row)
{
    // A row maximum of 25 gives 10, while 0 stays 0, which CanStackBuff takes as not stackable.
    return std::min(row.maxStack, kMaxStackCap);
}

bool CharacterBuffs::IsBuffIconShown(uint16_t buffId) const
{
    const tb_Buff* row = GameTableManager::GetInstance()->FindBuff(buffId);
    return row && (m_owner.IsMyPlayer() || row->iconShown == 1);
}

bool CharacterBuffs::HasBuffEffectType(uint8_t effectType) const
{
    return m_owner.FindBuffByEffectType(effectType) != -1;
}

bool CharacterBuffs::CanReplaceBuff(int32_t index, const tb_Buff& row) const
{
    const tagBUFF_STATE* slot = m_owner.GetBuffSlot(index);
    // An equal level is enough to replace; an empty slot pointer gives false.
    return slot && row.level >= slot->level;
}

bool CharacterBuffs::CanStackBuff(int32_t index, const tb_Buff& row) const
{
    const tagBUFF_STATE* slot = m_owner.GetBuffSlot(index);
    const uint8_t maxStack = MaxStack(row);
    // CanReplaceBuff comes first because it also rejects a null slot before stackCount is read.
    // With a maximum of 3, a slot at 2 accepts another stack and a slot at 3 doesn't; a maximum of
    // 1 is accepted whatever the count.
    return CanReplaceBuff(index, row) && maxStack != 0 && (maxStack > slot->stackCount || maxStack == 1);
}
