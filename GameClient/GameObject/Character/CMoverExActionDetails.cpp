// What the current action carries beyond its animation: the divergence that changes its type, the extra-input
// animations chained into it, the charge distance and the two attack gauges, the judgment test, the special
// option values and the sight trigger.
#include "GameClient/GameObject/Character/CMoverEx.h"

#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Action/AttackJudgmentTrigger.h"
#include "GameClient/GameObject/Character/AngleMath.h"
#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/Engine/hkvEulerUtil.h"
#include "Platform/Engine/hkvMat3.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
constexpr uint8_t kJudgmentPickedOnly = 2;

void CloseExtraInputWindow(CMoverEx& mover)
{
    mover.ExtraInput().CloseWindow(FrameClock::GameTime());
}

// Over the legs while the character plays upper-body animations, else as the whole body's motion.
void PlayActionAnimation(CMoverEx& mover, int32_t key)
{
    if (mover.m_bUpperBodyBlend)
    {
        mover.BlendInUpperBodyAnimation(mover.GetAnimLength(key), key, 0, mover.Stats().GetAttackSpeedRate(), 0.0f);
        mover.ClearActionBuffer();
        mover.SetStatus(OBJ_STATUS_ATTACK);
        if (mover.IsUpperBodyAnimationPlaying()) mover.ChangeActionTrigger(mover.GetAnimName(key));
    }
    else
        mover.ChangeMotion(mover.AnimKeyToMotion(key), 1, 1);
}
} // namespace

// ---- divergence ----

// The action's type as an active divergence changes it; 0 for no action.
uint8_t CMoverEx::GetActionType(const tb_Skill* action) const
{
    return action ? m_divergence.GetActionType(*action) : 0;
}

uint8_t CMoverEx::GetActionSubType(const tb_Skill* action) const
{
    return action ? m_divergence.GetActionSubType(*action) : 0;
}

uint8_t CMoverEx::GetActionFlags(const tb_Skill* action) const
{
    return action ? m_divergence.GetActionFlags(*action) : 0;
}

// 100 or 200 plus the divergence's variant when it aims at the action's first or second variant; else 0.
int32_t CMoverEx::GetDivergenceCode() const
{
    if (!m_action.GetCurAction() || !m_divergence.GetRow()) return 0;
    if (const int32_t code = m_divergence.GetCode(*m_action.GetCurAction())) return code;
    const tb_Skill* divergenceSkill =
        GameTableManager::GetInstance()->FindSkill(static_cast<uint32_t>(m_divergence.GetSkillID()));
    return divergenceSkill ? m_divergence.GetCode(*divergenceSkill) : 0;
}

// ---- extra input ----

// Whether the animation playing is in the action's extra-input block: two lists of animations a further press chains
// into the action.
bool CMoverEx::IsExtraInputAnimation() const
{
    const SubordinationComboTrigger* block = m_extraInput.GetBlock();
    if (!block) return false;
    const int32_t key = IsUpperBodyAnimationPlaying() ? m_iUpperBodyAnim : GetCurrentAnimKey();
    const auto listHolds = [&](bool listA)
    {
        const size_t first = listA ? 0 : CharacterExtraInput::kListLength;
        for (int32_t i = 0; i < m_extraInput.GetListCount(listA); ++i)
            if (GetAnimIndex(block->m_aCombo[first + static_cast<size_t>(i)].szAction.c_str()) == key) return true;
        return false;
    };
    return listHolds(true) || listHolds(false);
}

bool CMoverEx::PlayExtraInput(bool advance, bool listA)
{
    const SubordinationComboTrigger* block = m_extraInput.GetBlock();
    if (!m_action.GetCurAction() || !block) return false;
    const bool listBEnds = block->m_aByte[0] != 0;
    if ((!listA && listBEnds) || m_extraInput.IsSpent())
    {
        CloseExtraInputWindow(*this);
        m_extraInput.Close();
        ClearMotion();
        return true;
    }
    const int32_t entry = m_extraInput.PickEntry(listA, advance, m_action.GetCurAction()->rank);
    if (entry < 0) return false;
    const int32_t key = GetAnimIndex(block->m_aCombo[static_cast<size_t>(entry)].szAction.c_str());
    m_extraInput.StartPress(key);
    PlayActionAnimation(*this, key);
    m_extraInput.CountPress();
    return true;
}

bool CMoverEx::PlayExtraInputAnimation(int32_t key)
{
    if (!m_action.GetCurAction()) return false;
    if (key == kNoAnimation || m_extraInput.IsSpent())
    {
        CloseExtraInputWindow(*this);
        return false;
    }
    m_extraInput.StartPress(key);
    PlayActionAnimation(*this, key);
    m_extraInput.CountPress();
    m_extraInput.StepListA();
    return true;
}

// ---- charge and gauges ----

// The distance of a charged move, by how long the charge was held.
float CMoverEx::GetChargeDistance()
{
    if (!IsStatus(OBJ_STATUS_ATTACK) || !m_action.GetCurAction()) return 0.0f;
    const auto minimum = static_cast<float>(m_action.GetCurAction()->chargeDistanceMin);
    const auto maximum = static_cast<float>(m_action.GetCurAction()->chargeDistanceMax);
    const float longest = static_cast<float>(m_action.GetCurAction()->chargeStepTimes[0]) * 0.001f;
    if (maximum == 0.0f) return 0.0f;
    const float held = m_cast.LimitHeldTime(longest);
    return longest > 0.0f ? minimum + (maximum - minimum) * held / longest : minimum;
}

// A move straight ahead along the destination yaw, over the time.
void CMoverEx::MoveForward(float distance, float time)
{
    const hkvMat3 facing =
        hkvEulerUtil::ConvertEulerToMat3_Rad(0.0f, 0.0f, m_turn.GetDestYaw() * std::numbers::pi_v<float> / 180.0f);
    const hkvVec3 target = GetPosition() + (facing * hkvVec3(0.0f, -1.0f, 0.0f)) * distance;
    SetExtraMoving(target.x, target.y, time, 0);
}

void CMoverEx::AddAttackGauge(bool first)
{
    if (!m_action.GetCurAction()) return;
    const size_t step = std::min<size_t>(m_cast.GetComboIndex(), m_action.GetCurAction()->chargeStepTimes.size() - 1);
    const float stepTime = static_cast<float>(m_action.GetCurAction()->chargeStepTimes[step]) * 0.001f;
    if (stepTime <= 0.0f) return;
    const float increment = static_cast<float>(m_action.GetCurAction()->gaugeThreshold) / stepTime * 0.5f;
    m_cast.AddToGauge(first, increment);
}

bool CMoverEx::IsAttackJudgmentEnabled(const AttackJudgmentTrigger& trigger) const
{
    if (GetType() == TYPE_OBJ_PLAYER)
        return !(m_action.GetCurAction() && m_action.GetCurAction()->judgmentTargetMode == kJudgmentPickedOnly);
    return trigger.m_aByte[3] != 0;
}

// ---- special option values ----

// Special option values by their type code 100 to 154 (the server sets them by index 0 to 54); others are 0.
float CMoverEx::GetAbilityValue(int32_t code) const
{
    return m_abilities.Get(code);
}

// ---- sight trigger ----

// Arms the sight trigger once the target stands in its distance band outside the front cone.
void CMoverEx::CheckSightTrigger(const CMover& target)
{
    if (!m_actionTriggers.IsWatching()) return;
    const hkvVec3 offset = target.GetPosition() - GetPosition();
    const auto distance = static_cast<int32_t>(std::sqrt(offset.x * offset.x + offset.y * offset.y));
    m_actionTriggers.SeeTarget(distance, GetYawFromVector(offset) - GetOrientationYaw());
}
