// The phase's values, its transition out, the hit count of a phase change and the delay of a delayed one.
#include "GameClient/GameObject/Character/CharacterPhase.h"

#include "GameClient/GameObject/Character/CMoverEx.h"

#include <string>
#include <utility>

namespace
{
// Transition kinds: 3 and 5 run on the timer, while 5 and 6 lead from phase 2 back to the base
// configuration.
constexpr uint8_t kTimedTransition = 3;
constexpr uint8_t kTimedRestartingTransition = 5;
constexpr uint8_t kRestartingTransition = 6;
constexpr uint8_t kRestartingPhase = 2;
constexpr float kTransitionValuesPerSecond = 1000.0f;
// A shield that still holds points shades the body; its parameter gives the shading.
constexpr uint32_t kShieldShaderFlag = 4;
constexpr int32_t kShieldShading = 3;
} // namespace

void CharacterPhase::SetLooks(uint8_t phaseA, std::string name, uint8_t stanceLetter)
{
    m_phaseA = phaseA;
    m_name = std::move(name);
    m_stanceLetter = stanceLetter;
}

void CharacterPhase::ArmTransition(uint8_t kind, int32_t value, std::string animation)
{
    m_transitionKind = kind;
    m_transitionValue = value;
    m_transitionAnim = std::move(animation);
    // A value of 2500 sets the timer to 2.5 s. Other kinds leave the timer untouched.
    if (kind == kTimedTransition || kind == kTimedRestartingTransition)
        m_transitionTimer = static_cast<float>(value) / kTransitionValuesPerSecond;
}

void CharacterPhase::ClearTransition()
{
    m_transitionKind = 0;
    m_transitionValue = 0;
    m_transitionAnim.clear();
}

void CharacterPhase::RestartAfterSecondPhase()
{
    // This reads the kind of the transition being made, so it has to run before ArmTransition or
    // ClearTransition replaces that kind.
    const bool restarts = m_transitionKind == kTimedRestartingTransition || m_transitionKind == kRestartingTransition;
    if (restarts && m_phase == kRestartingPhase) m_phase = 0;
}

uint32_t CharacterPhase::TakePendingActionData()
{
    return std::exchange(m_pendingActionDataId, 0u);
}

void CharacterPhase::CountHit()
{
    // The count is unsigned, so taking one from 0 would wrap to a huge number and the change would
    // not come.
    if (m_hitThreshold != 0) --m_hitThreshold;
}

void CharacterPhase::DelayChange(std::string animation, float delay)
{
    m_changeAnim = std::move(animation);
    m_changeDelay = delay;
    // The delay is only stored here; RunChangeDelay has to be called each frame to count it down.
    m_owner.MarkRunning(CharacterRunningParts::kPhaseChange);
}

bool CharacterPhase::RunChangeDelay(float dt)
{
    // True comes once per delay: 0.05 s left with a dt of 0.1 ends it and returns true, and later
    // calls stop here.
    if (m_changeDelay <= 0.0f) return false;
    m_changeDelay -= dt;
    if (m_changeDelay > 0.0f) return false;
    m_changeDelay = 0.0f;
    return true;
}

int32_t CharacterPhase::CheckPhaseHitMotion(uint8_t grade)
{
    const auto motionOf = [&](const std::string& name) { return m_owner.AnimKeyToMotion(m_owner.GetAnimIndex(name)); };
    // An animation name of "0" stands for none, just like an empty one.
    const auto named = [](const std::string& name) { return !name.empty() && name != "0"; };
    const auto changePhase = [&]
    {
        // The change's motion is looked up and stored before the owner changes phase.
        SetSpecialHitMotion(motionOf(GetChangeAnimation()));
        m_owner.ChangePhase(GetPendingPhase());
        return 1;
    };
    // Shield mode returns on every path, so the ratio and the hit count are not looked at while it
    // is on.
    if (IsShieldMode())
    {
        if (m_owner.HitState().GetShieldHP() <= 0)
        {
            m_owner.ClearShaderFlag(kShieldShaderFlag);
            m_owner.SetShaderFlagValue(kShieldShaderFlag, 0);
            return changePhase();
        }
        m_owner.SetShaderFlag(kShieldShaderFlag);
        m_owner.SetShaderFlagValue(kShieldShaderFlag, kShieldShading);
        // Without a hit animation the answer is 1 only if the special motion is already playing.
        if (m_owner.GetAnimIndex(GetHitAnimation()) < 0) return m_owner.m_sMotion == GetSpecialHitMotion() ? 1 : 0;
        SetSpecialHitMotion(motionOf(GetHitAnimation()));
        return 1;
    }
    if (IsHPRatioMode())
    {
        const CharacterStats& stats = m_owner.Stats();
        // A maximum of 0 skips the division. 3000 of 12000 points give 2500, which meets a
        // threshold of 2500 and changes the phase.
        if (stats.GetMaxHP() > 0.0f &&
            static_cast<float>(stats.GetHPValue()) * 10000.0f / stats.GetMaxHP() <=
                static_cast<float>(GetHitThreshold()))
            return changePhase();
    }
    else if (CountsHits())
    {
        // The count is only read here; CountHit lowers it.
        if (GetHitThreshold() == 0) return changePhase();
    }
    else if (!m_owner.IsDamageMotionDisplay(grade))
        return m_owner.m_sMotion == GetSpecialHitMotion() ? 1 : 0;
    // Reached when the ratio or count has not yet brought the change, or when the grade shows a
    // damage motion in the other modes.
    if (named(GetHitAnimation()))
    {
        SetSpecialHitMotion(motionOf(GetHitAnimation()));
        return 1;
    }
    return m_owner.m_sMotion == GetSpecialHitMotion() ? 1 : 0;
}
