#pragma once
// The divergence a character's skill plays with: the row the server's skill use named and the id it came under.
// By its kind it changes the action's type or flags, names the skill that plays instead, or changes the damage of
// the character's hits. The next skill start reads it; the end of the action drops it. The character owns one;
// its summons take a copy.
#include <cstdint>

struct tb_Divergence;
struct tb_Skill;

class CharacterDivergence
{
public:
    // The row the id names (null for none); the id is kept only with a row.
    void Set(const tb_Divergence* row, int32_t id);
    void Clear() { Set(nullptr, 0); }

    const tb_Divergence* GetRow() const { return m_row; }
    int32_t GetSkillID() const { return m_skillId; }

    // The action's type, sub type and flags as the divergence changes them (the low byte of its value); 0 for no
    // action.
    uint8_t GetActionType(const tb_Skill* action) const;
    uint8_t GetActionSubType(const tb_Skill* action) const;
    uint8_t GetActionFlags(const tb_Skill* action) const;
    // 100 or 200 plus the divergence's variant when it aims at the skill's first or second variant; else 0.
    int32_t GetCode(const tb_Skill& skill) const;
    // The skill a divergence of the skill kind plays instead; false for the other kinds and without a row.
    bool GetReplacementSkill(uint32_t& skillId) const;
    // The damage of a hit as a divergence of the damage kinds changes it, while its row leaves that on.
    int32_t ApplyToDamage(int32_t damage) const;

private:
    bool IsOfKind(uint8_t kind) const;

    const tb_Divergence* m_row = nullptr;
    int32_t m_skillId = 0;
};
