// Whether the local player may use a skill now, what it costs after reductions, and which skill a special slot
// or a quick-slot row stands for. None of it sends anything.
#include "GameClient/Action/CMySkillList.h"

#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"

#include <algorithm>

namespace
{
constexpr uint8_t kAbilityCostReduction = 114;
constexpr uint8_t kModifierCost = 2;
constexpr int32_t kStatOfCostType4 = 16;
constexpr uint8_t kLastReducedCostType = 3;

// The stat a cost type is paid from: types 1 to 3 their own number, type 4 stat 16; 0 for the types that cost
// nothing.
int32_t CostStat(uint8_t costType)
{
    // Types 1 to 4 give a non-zero stat, so CheckUse can take 0 to mean there is nothing to pay.
    if (costType >= 1 && costType <= 3) return costType;
    return costType == 4 ? kStatOfCostType4 : 0;
}

int32_t ResourceRefusal(uint8_t costType)
{
    // Relies on the refusal codes for cost types 1 to 4 being consecutive: type 3 gives
    // eUSE_NO_RESOURCE_1 + 2. Type 0 must not get here, and CheckUse ensures that by testing the
    // stat first.
    return CMySkillList::eUSE_NO_RESOURCE_1 + costType - 1;
}
} // namespace

// The two reductions are added before being applied, not compounded: cost 100 with a modifier of
// 0.2 and an ability value of 10 gives rate 0.3 and cost 70. Type 4 costs come back unreduced, as
// does any cost while there is no local player. The rate has no upper limit, and CheckUse charges
// nothing for a result of zero or less.
float CMySkillList::GetSkillCost(const tb_Skill& row) const
{
    const float cost = static_cast<float>(row.cost);
    const CPlayer* player = LocalPlayerView::Player();
    const uint8_t costType = row.costType;
    if (!player || costType == 0 || costType > kLastReducedCostType) return cost;
    float rate = 0.0f;
    const CMover::SkillModifier* modifier = player->GetSkillModifier();
    if (modifier && modifier->kind == kModifierCost) rate += modifier->value;
    // The ability value is in whole percent, while the modifier value is already a fraction.
    rate += player->GetAbilityValue(kAbilityCostReduction) * 0.01f;
    return cost - cost * rate;
}

int32_t CMySkillList::CheckUseSkill(CPlayer& player, const tb_Skill& row, bool checkCoolTime, bool checkCost)
{
    return CheckUse(player, row, checkCoolTime, checkCost, player.IsCanAttack());
}

// Differs from CheckUseSkill in that the caller's state flag replaces IsCanAttack and the cost is
// always checked.
int32_t CMySkillList::CheckUseSpecialSkill(CPlayer& player, const tb_Skill& row, bool checkCoolTime,
                                           bool inSpecialActionState)
{
    return CheckUse(player, row, checkCoolTime, true, inSpecialActionState);
}

// The first failing test decides the code returned, so the order of the tests sets which refusal
// the caller sees.
int32_t CMySkillList::CheckUse(CPlayer& player, const tb_Skill& row, bool checkCoolTime, bool checkCost, bool mayAct)
{
    if (player.GetLevel() < row.requiredLevel) return eUSE_LEVEL_TOO_LOW;
    const uint8_t classId = row.classId;
    if (classId != 0 && classId != player.GetClassId()) return eUSE_WRONG_CLASS;
    if (!mayAct) return eUSE_CANNOT_ATTACK;
    // This returns before the cost test as well as the cooldown test, leaving level, class and
    // mayAct as the only conditions.
    if (m_bCoolTimeOff) return eUSE_OK;
    const float cost = GetSkillCost(row);
    const uint8_t costType = row.costType;
    const int32_t stat = CostStat(costType);
    if (cost > 0.0f && checkCost && stat != 0)
    {
        // The resource counts in whole units: 99.9 does not pay for 100.
        const auto have = static_cast<int32_t>(player.Stats().Get(stat));
        // Only the resource is truncated; the reduced cost keeps its fraction, so 70 does not pay
        // for 70.5.
        if (cost > static_cast<float>(have)) return ResourceRefusal(costType);
    }
    const auto coolKey = static_cast<int32_t>(row.cooldownId);
    if (checkCoolTime && GetRemainCoolTime(CoolTimeEntry::eKIND_SKILL, coolKey, row.globalCoolTimeMs) > 0.0f)
        return eUSE_COOLING_DOWN;
    return eUSE_OK;
}

int32_t CMySkillList::SelectSkillVariant(int32_t variant) const
{
    const CPlayer* player = LocalPlayerView::Player();
    if (!player) return 0;
    if (variant == 0)
    {
        const int32_t id = m_aSpecialSlot[1].m_nSkillId;
        const tb_Skill* row = FindSkillRow(id);
        // Slot 1 wins while stat 16 covers its cost; otherwise variant 0 falls back to slot 0,
        // whose cost is not tested here.
        if (row && player->Stats().Get(kStatOfCostType4) >= GetSkillCost(*row)) return id;
        return m_aSpecialSlot[0].m_nSkillId;
    }
    return variant == 1 ? m_aSpecialSlot[2].m_nSkillId : 0;
}

int32_t CMySkillList::GetUsableRowSkill(int32_t row, int32_t fallbackColumn)
{
    CPlayer* player = LocalPlayerView::Player();
    if (!player) return 0;
    const std::array<int32_t, 4>& ids = QuickRow(row);
    for (const int32_t id : ids)
    {
        const tb_Skill* skill = FindSkillRow(id);
        if (skill && CheckUseSkill(*player, *skill, true, true) == eUSE_OK) return id;
    }
    // The fallback id has not passed the check, so a non-zero result does not prove the skill is
    // usable. A negative column asks for usable skills only.
    return fallbackColumn >= 0 && fallbackColumn < 4 ? ids[static_cast<size_t>(fallbackColumn)] : 0;
}

bool CMySkillList::RowHasSeveralSkills(int32_t row) const
{
    const std::array<int32_t, 4>& ids = QuickRow(row);
    // Counts filled columns, not distinct skills: the same id in two columns counts as two.
    return std::count_if(ids.begin(), ids.end(), [](int32_t id) { return id > 0; }) > 1;
}

int32_t CMySkillList::GetReplacedSkillId(int32_t skillId)
{
    const tb_Skill* row = FindSkillRow(skillId);
    const uint32_t replacement = row ? row->replaceSkillId : 0;
    // Follows one replacement only, and an id without a row comes back unchanged.
    return replacement != 0 ? static_cast<int32_t>(replacement) : skillId;
}

int32_t CMySkillList::GetSkillHitKind(const CMover*, const tb_Skill& row)
{
    return row.hitKindFlag == 1 ? 2 : 1;
}
