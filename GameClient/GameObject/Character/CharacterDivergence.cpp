// The divergence's kinds: 0 multiplies and 1 adds to the damage, 2 changes the action's type and sub type, 3 its
// flags, 4 names the skill that plays instead.
#include "GameClient/GameObject/Character/CharacterDivergence.h"

#include "GameClient/Table/TableRecords.h"

namespace
{
constexpr uint8_t kDivergenceMultipliesDamage = 0;
constexpr uint8_t kDivergenceAddsToDamage = 1;
constexpr uint8_t kDivergenceActionType = 2;
constexpr uint8_t kDivergenceActionFlags = 3;
constexpr uint8_t kDivergenceSkill = 4;

uint8_t DivergenceLowByte(uint32_t value)
{
    // Only the lowest eight bits survive: 0x0102 gives 2.
    return static_cast<uint8_t>(value & 0xFFu);
}
} // namespace

void CharacterDivergence::Set(const tb_Divergence* row, int32_t id)
{
    // The row is kept as a pointer and not copied, so it must outlive its use here. A null row
    // ends the divergence and forces the id to 0, whatever id was passed.
    m_row = row;
    m_skillId = row ? id : 0;
}

bool CharacterDivergence::IsOfKind(uint8_t kind) const
{
    return m_row && m_row->kind == kind;
}

uint8_t CharacterDivergence::GetActionType(const tb_Skill* action) const
{
    if (!action) return 0;
    return IsOfKind(kDivergenceActionType) ? DivergenceLowByte(m_row->value) : action->actionType;
}

uint8_t CharacterDivergence::GetActionSubType(const tb_Skill* action) const
{
    if (!action) return 0;
    // Under kind 2 the same value stands for both type and sub type: a value of 3 makes both
    // getters return 3.
    return IsOfKind(kDivergenceActionType) ? DivergenceLowByte(m_row->value) : action->crossHairKind;
}

uint8_t CharacterDivergence::GetActionFlags(const tb_Skill* action) const
{
    if (!action) return 0;
    return IsOfKind(kDivergenceActionFlags) ? DivergenceLowByte(m_row->value) : action->actionFlags;
}

int32_t CharacterDivergence::GetCode(const tb_Skill& skill) const
{
    if (!m_row) return 0;
    // The hundreds tell which variant slot matched and the rest is the variant number: number 2
    // gives 102 for the first slot and 202 for the second. If both slots hold the same id, the
    // first wins.
    if (m_row->targetId == skill.firstVariantId) return 100 + m_row->variantNumber;
    if (m_row->targetId == skill.secondVariantId) return 200 + m_row->variantNumber;
    return 0;
}

bool CharacterDivergence::GetReplacementSkill(uint32_t& skillId) const
{
    // On false the caller's skillId is left untouched.
    if (!IsOfKind(kDivergenceSkill)) return false;
    skillId = m_row->value;
    return true;
}

int32_t CharacterDivergence::ApplyToDamage(int32_t damage) const
{
    if (!m_row || m_row->damageEnable != 0) return damage;
    const float value = m_row->damageValue;
    // The cast drops the fraction: 101 damage times 1.5 is 151.5 and becomes 151.
    if (m_row->kind == kDivergenceMultipliesDamage) return static_cast<int32_t>(static_cast<float>(damage) * value);
    if (m_row->kind == kDivergenceAddsToDamage) return static_cast<int32_t>(static_cast<float>(damage) + value);
    return damage;
}
