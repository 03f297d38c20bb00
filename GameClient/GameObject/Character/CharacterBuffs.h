#pragma once
// What a character keeps of its buffs beside the plug-in's 30 slots: the motion a buff started, the queue of buff
// names that pop up over the character one after another, and the skills that buffs of the skill-grant type give,
// by slot. The character owns one; the slots themselves and their effects stay the plug-in's, and the queries that
// take the character read them.
#include "GameClient/GameObject/Character/MotionType.h"

#include <cstdint>
#include <list>
#include <map>

class CMoverEx;
struct tb_Buff;

class CharacterBuffs
{
public:
    explicit CharacterBuffs(CMoverEx& owner) : m_owner(owner) {}

    // ---- the buff's own motion, which a stand gives way to ----
    // The motion; eMotion_None for none.
    MotionType GetBuffMotion() const { return m_buffMotion; }
    void SetBuffMotion(MotionType motion) { m_buffMotion = motion; }
    // A buff that ends takes its motion away when that motion is the one kept.
    void EndBuffMotion(MotionType motion);

    // ---- the pop-ups over the character ----
    // The first name of a queue that was empty shows after a short delay, the others one every half second.
    void QueuePopup(uint16_t buffId);
    // Counts the pop-up timer down by dt; true, with the buff, when the next name is due.
    bool TakeDuePopup(float dt, uint16_t& buffId);
    const std::list<uint16_t>& GetPopups() const { return m_popups; }
    float GetPopupTimer() const { return m_popupTimer; }

    // ---- the skills granted by buffs ----
    void GrantSkill(int32_t slot, int32_t skillId) { m_grantedSkills[slot] = skillId; }
    void RevokeSkill(int32_t slot) { m_grantedSkills.erase(slot); }
    void RevokeAllSkills() { m_grantedSkills.clear(); }
    bool IsSkillGranted(uint32_t skillId) const;

    // ---- the slots of the character ----
    // The most a buff stacks: its row's maximum, at most 10.
    static uint8_t MaxStack(const tb_Buff& row);
    bool IsBuffIconShown(uint16_t buffId) const;
    bool HasBuffEffectType(uint8_t effectType) const;
    bool CanReplaceBuff(int32_t slot, const tb_Buff& row) const;
    bool CanStackBuff(int32_t slot, const tb_Buff& row) const;

private:
    // The character that owns this part by value, so the reference holds exactly as long as the part.
    CMoverEx& m_owner;
    MotionType m_buffMotion = eMotion_None;
    std::list<uint16_t> m_popups;
    float m_popupTimer = 0.5f;
    std::map<int32_t, int32_t> m_grantedSkills;
};
