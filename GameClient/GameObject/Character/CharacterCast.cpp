// The cast's steps count down, its hold grows and its gauges fill as the character's action time runs.
#include "GameClient/GameObject/Character/CharacterCast.h"

#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/Engine/hkvEulerUtil.h"
#include "Platform/Engine/hkvMat3.h"
#include "Platform/OS/WinFormat.h"

#include <algorithm>
#include <numbers>

namespace
{
constexpr size_t kMaxComposedName = 255;
// Indexed by the character's move direction type, so the order of the entries matters: 0 is _F and
// 3 is _B.
constexpr const char* kDirectionSuffixes[] = {"_F", "_L", "_R", "_B"};

std::string Composed(std::string name)
{
    if (name.size() > kMaxComposedName) name.resize(kMaxComposedName);
    return name;
}
} // namespace

void CharacterCast::Start(uint8_t comboCount, float firstStepTime)
{
    m_comboIndex = 0;
    m_comboCount = comboCount;
    m_stepTime = firstStepTime;
    m_heldTime = 0.0f;
    m_gauge1 = 0.0f;
    m_gauge2 = 0.0f;
}

void CharacterCast::NextStep(float stepTime)
{
    // The held time and the gauges carry over to the next step; only Start empties them.
    ++m_comboIndex;
    m_stepTime = stepTime;
}

void CharacterCast::Retry(float time)
{
    // With a count of 1, IsLastStep holds at step 0. The step index, the held time and the gauges
    // are left as they are.
    m_comboCount = 1;
    m_stepTime = time;
}

bool CharacterCast::RunStep(float dt)
{
    // An untimed step returns false, so the end of a step is reported once, by the call that takes
    // the time to 0 or below, and not again on later frames.
    if (!IsStepTimed()) return false;
    m_stepTime -= dt;
    // The hold grows by the whole dt even when the step had less left, which is why
    // GetChargeDistance limits it before use.
    m_heldTime += dt;
    return !IsStepTimed();
}

float CharacterCast::LimitHeldTime(float longest)
{
    m_heldTime = std::min(m_heldTime, longest);
    return m_heldTime;
}

void CharacterCast::AddToGauge(bool first, float amount)
{
    (first ? m_gauge1 : m_gauge2) += amount;
}

CharacterCast::FullGauge CharacterCast::GetFullGauge(float threshold) const
{
    // Reaching the threshold exactly counts as full. The gauges aren't capped, so one may stand
    // above it.
    if (m_gauge1 >= threshold) return FullGauge::First;
    if (m_gauge2 >= threshold) return FullGauge::Second;
    return FullGauge::None;
}

// The distance of a charged move, by how long the charge was held.
float CharacterCast::GetChargeDistance()
{
    if (!m_owner.IsStatus(OBJ_STATUS_ATTACK) || !m_owner.CurrentAction().GetCurAction()) return 0.0f;
    const auto minimum = static_cast<float>(m_owner.CurrentAction().GetCurAction()->chargeDistanceMin);
    const auto maximum = static_cast<float>(m_owner.CurrentAction().GetCurAction()->chargeDistanceMax);
    // The first charge step's time, in seconds, is the hold that earns the full distance.
    const float longest = static_cast<float>(m_owner.CurrentAction().GetCurAction()->chargeStepTimes[0]) * 0.001f;
    if (maximum == 0.0f) return 0.0f;
    // The limit is written back to the held time, not just applied to this result, so later reads
    // see the shortened hold as well.
    const float held = LimitHeldTime(longest);
    // The distance grows linearly with the hold: a minimum of 200, a maximum of 800 and a longest
    // charge of 2 seconds give 650 after 1.5 seconds. A longest time of 0 would divide by zero, so
    // the minimum is returned.
    return longest > 0.0f ? minimum + (maximum - minimum) * held / longest : minimum;
}

void CharacterCast::AddAttackGauge(const tb_Skill* action, bool first)
{
    if (!action) return;
    // A combo index past the end of the step times uses the last entry instead of reading beyond
    // the array.
    const size_t step = std::min<size_t>(GetComboIndex(), action->chargeStepTimes.size() - 1);
    const float stepTime = static_cast<float>(action->chargeStepTimes[step]) * 0.001f;
    if (stepTime <= 0.0f) return;
    // A threshold of 100 and a step of 2 seconds add 25 for each press, so four presses fill the
    // gauge; a shorter step adds more for each press.
    const float increment = static_cast<float>(action->gaugeThreshold) / stepTime * 0.5f;
    AddToGauge(first, increment);
}

// The animation name of a stage of the skill row: the stage's own name, numbered by the cast step or by the full
// gauge where the animation exists, or turned by the move direction.
std::string CharacterCast::GetAttackAnimName(const tb_Skill& row, uint8_t stage) const
{
    const std::string base = CharacterAction::StageName(row, stage);
    const uint8_t type = m_owner.Divergence().GetActionType(&row);
    // The tables may ask for an animation the model doesn't have, so a composed name is used only
    // when the character finds it, and the stage's plain name otherwise.
    const auto existingOrBase = [&](const std::string& name)
    { return m_owner.GetAnimIndex(name) != CMoverEx::kNoAnimation ? name : base; };
    // The step index counts from 0 and the names from 1, with two digits: step 0 looks for the
    // base name with _01 added.
    if ((type == 2 || type == 5) && stage == CharacterAction::kStageEnd)
        return existingOrBase(Composed(OS::Format("%s_%02d", base.c_str(), m_comboIndex + 1)));
    if (type == 8 && stage == CharacterAction::kStageEnd)
    {
        const auto threshold = static_cast<float>(row.gaugeThreshold);
        const FullGauge full = GetFullGauge(threshold);
        // With neither gauge full the format adds nothing and the base name is played.
        const char* format = full == FullGauge::First    ? "%s_Attack01"
                             : full == FullGauge::Second ? "%s_Attack02"
                                                         : "%s";
        return existingOrBase(Composed(OS::Format(format, base.c_str())));
    }
    // Reached also by the types above in their other stages. A direction type over 3 takes the
    // last suffix, and the name is returned without checking that the animation exists.
    if (row.directionFlag == 1)
        return Composed(base + kDirectionSuffixes[std::min<size_t>(m_owner.m_byMoveDirType, 3)]);
    return base;
}

// A move straight ahead along the destination yaw, over the time.
void CharacterCast::MoveForward(float distance, float time)
{
    // The destination yaw is in degrees and the matrix takes radians, hence the factor of pi /
    // 180.
    const hkvMat3 facing = hkvEulerUtil::ConvertEulerToMat3_Rad(
        0.0f, 0.0f, m_owner.Turn().GetDestYaw() * std::numbers::pi_v<float> / 180.0f);
    // Straight ahead is the negative y axis at yaw 0, so a distance of 100 then lowers y by 100
    // and leaves x alone. Only x and y of the target are passed on.
    const hkvVec3 target = m_owner.GetPosition() + (facing * hkvVec3(0.0f, -1.0f, 0.0f)) * distance;
    m_owner.SetExtraMoving(target.x, target.y, time, 0);
}
