/*
 * Binds a monster to its table row and answers from the fields InitFromTable copies out of it, so
 * the row is not read again for each question. Without a row the getters give fixed defaults. The
 * fade question goes to the destruction component for breakable monsters and to the body fade for
 * the others.
 */
#include "GameClient/GameObject/CMonster.h"

#include "GameClient/AI/CAi.h"
#include "GameClient/Manager/InterActionManager.h"
#include "Platform/Engine/VActionManager.h"
#include "Platform/Engine/VScriptInstance.h"
#include "Platform/GamePlugin/VDestructionComponent.h"

V_IMPLEMENT_DYNCREATE(CMonster, CMoverEx, &Vision::GetEngineModule())

CMonster::CMonster()
{
    SetType(kObjectTypeMonster);
    // A derived class can set another kind in its own constructor, which runs later;
    // CMoverEx::InitFunction registers whichever kind is then set.
    SetInteractionKind(InterActionManager::kKindMonster);
    m_waypoint.SetOwner(this);
}

CMonster::~CMonster() = default;

void CMonster::InitFromTable(const tb_Monster* row)
{
    m_pRow = row;
    // A null row clears the copied fields, but the movement, stance and phase members below keep
    // their last values.
    m_fields = row ? MonsterFieldsOf(*row) : MonsterRowFields{};
    if (!row) return;
    ApplyTestStats();
    m_byMovementType = m_fields.movementType;
    m_byStanceLetter = m_fields.stanceLetter;
    m_byPhaseA = m_fields.phaseA;
    m_strPhaseName = m_fields.phaseName;
    const MonsterPhaseFields& first = m_fields.phases[0];
    m_byPhaseTransitionKind = first.transitionKind;
    m_iPhaseTransitionValue = first.transitionValue;
    m_strPhaseTransitionAnim = first.transitionAnimation;
    // For these two kinds the value is in milliseconds: 2500 gives a timer of 2.5 seconds. Other
    // kinds leave the timer untouched.
    if (first.transitionKind == 3 || first.transitionKind == 5)
        m_fPhaseTransitionTimer = static_cast<float>(first.transitionValue) / 1000.0f;
}

uint8_t CMonster::GetReactionClass() const
{
    return m_pRow ? m_fields.reactionClass : 0;
}

uint32_t CMonster::GetSkillId(int32_t index) const
{
    if (!m_pRow || index < 0 || index >= static_cast<int32_t>(MonsterRowFields::kSkillCount)) return 0;
    return m_fields.skillIds[static_cast<size_t>(index)];
}

uint8_t CMonster::GetMonsterKind() const
{
    return m_pRow ? m_fields.kind : 0;
}

int32_t CMonster::GetGrade() const
{
    // The -1 can never equal kGradeBoss, so a monster without a row is no boss.
    return m_pRow ? m_fields.grade : -1;
}

uint8_t CMonster::GetDisplayFlags() const
{
    return m_pRow ? m_fields.displayFlags : 0;
}

bool CMonster::IsFading() const
{
    if (GetMonsterKind() == kKindBreakable)
    {
        // A breakable monster without the component counts as not fading.
        const auto* destruction = GetComponentOfType<VDestructionComponent>();
        return destruction && destruction->IsFadeOut();
    }
    return IsBodyFadeRunning();
}

void CMonster::SetAlwaysInForeground(bool value)
{
    m_bAlwaysInForeground = value ? 1 : 0;
    // Switching off also leaves a mark that a reset is due; switching on does not clear that mark.
    if (!value) m_bForegroundResetPending = 1;
}
