// What the current action carries beyond its animation: the divergence code and the special option values.
#include "GameClient/GameObject/Character/CMoverEx.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"

// ---- divergence ----

// 100 or 200 plus the divergence's variant when it aims at the action's first or second variant; else 0.
int32_t CMoverEx::GetDivergenceCode() const
{
    if (!m_action.GetCurAction() || !m_divergence.GetRow()) return 0;
    if (const int32_t code = m_divergence.GetCode(*m_action.GetCurAction())) return code;
    const tb_Skill* divergenceSkill =
        GameTableManager::GetInstance()->FindSkill(static_cast<uint32_t>(m_divergence.GetSkillID()));
    return divergenceSkill ? m_divergence.GetCode(*divergenceSkill) : 0;
}

// ---- special option values ----

// Special option values by their type code 100 to 154 (the server sets them by index 0 to 54); others are 0.
float CMoverEx::GetAbilityValue(int32_t code) const
{
    return m_abilities.Get(code);
}
