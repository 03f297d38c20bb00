// The stages of a skill action: the animation name of each stage, which stages a skill has, the timed cast steps
// and the look-ups of an animation's attack and extra-input triggers.
#include "GameClient/GameObject/Character/CMoverEx.h"

#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Action/VAnimationInfo.h"
#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/GamePlugin/AnimationTriggerDetectorComponent.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/OS/WinFormat.h"

#include <algorithm>

namespace
{
constexpr float kCastRetryTime = 0.05f;
// How long a release stage waits for the input to come back before the action ends.
constexpr float kReleaseTime = 3.0f;
// An action of this type holds while charging and releases otherwise, without telling the server.
constexpr uint8_t kActionTypeHoldOrRelease = 6;
constexpr size_t kMaxComposedName = 255;
constexpr const char* kDirectionSuffixes[] = {"_F", "_L", "_R", "_B"};

std::string StageName(const tb_Skill& row, uint8_t stage)
{
    return OS::Utf16ToUtf8(std::u16string(row.animationNames[std::min<size_t>(stage, CharacterAction::kStageEnd)]));
}

std::string Composed(std::string name)
{
    if (name.size() > kMaxComposedName) name.resize(kMaxComposedName);
    return name;
}

float StepTime(const tb_Skill& row, size_t step)
{
    return step < row.chargeStepTimes.size() ? static_cast<float>(row.chargeStepTimes[step]) * 0.001f : 0.0f;
}

// The n-th trigger of a kind in the description's list order, from 0, past the empty places.
const ActionTrigger* NthEvent(uint8_t kind, int32_t n, const VAnimationInfo* description,
                              const AnimationTriggerDetectorComponent* filter)
{
    if (!description || n < 0) return nullptr;
    int32_t seen = 0;
    for (const VSmartPtr<ActionTrigger>& trigger : description->m_aTriggers)
    {
        if (!trigger || trigger->m_eKind != kind) continue;
        if (filter && filter->IsFiltering(trigger->m_nFilterLow, trigger->m_nFilterHigh)) continue;
        if (seen++ == n) return trigger.GetPtr();
    }
    return nullptr;
}

void PlayStageAnimation(CMoverEx& mover, uint8_t stage)
{
    const int32_t key = mover.GetAnimIndex(mover.GetAttackAnimName(*mover.CurrentAction().GetCurAction(), stage));
    mover.ChangeMotion(mover.AnimKeyToMotion(key), 1, 1);
}

// The motion of a stage animation; an upper-body one plays over the legs at once.
MotionType StageAnimationMotion(CMoverEx& mover, const std::string& name)
{
    const int32_t key = mover.GetAnimIndex(name);
    if (const VAnimationInfo* description = mover.GetActionDesc(name))
    {
        if (description->m_nActionKind == 1)
        {
            mover.m_iUpperBodyAnim = key;
            mover.BlendInUpperBodyAnimation(description->m_fDuration, key, 0, mover.Stats().GetAttackSpeedRate(), 0.0f);
            mover.ClearActionBuffer();
            mover.SetStatus(OBJ_STATUS_ATTACK);
            if (mover.IsUpperBodyAnimationPlaying()) mover.ChangeActionTrigger(name);
        }
        else if (mover.m_bUpperBodyBlend)
        {
            mover.BlendOutUpperBodyAnimation();
            mover.m_bUpperBodyBlend = 0;
        }
    }
    return mover.AnimKeyToMotion(key);
}
} // namespace

std::string CMoverEx::GetAttackAnimName(const tb_Skill& row, uint8_t stage)
{
    const std::string base = StageName(row, stage);
    const uint8_t type = GetActionType(&row);
    const auto existingOrBase = [&](const std::string& name)
    { return GetAnimIndex(name) != kNoAnimation ? name : base; };
    if ((type == 2 || type == 5) && stage == CharacterAction::kStageEnd)
        return existingOrBase(Composed(OS::Format("%s_%02d", base.c_str(), m_cast.GetComboIndex() + 1)));
    if (type == 8 && stage == CharacterAction::kStageEnd)
    {
        const auto threshold = static_cast<float>(row.gaugeThreshold);
        const CharacterCast::FullGauge full = m_cast.GetFullGauge(threshold);
        const char* format = full == CharacterCast::FullGauge::First    ? "%s_Attack01"
                             : full == CharacterCast::FullGauge::Second ? "%s_Attack02"
                                                                        : "%s";
        return existingOrBase(Composed(OS::Format(format, base.c_str())));
    }
    if (row.directionFlag == 1) return Composed(base + kDirectionSuffixes[std::min<size_t>(m_byMoveDirType, 3)]);
    return base;
}

void CMoverEx::InitChargeStage(const tb_Skill& row, uint8_t& layout, uint8_t& firstStage)
{
    const auto absent = [&](uint8_t stage) { return StageName(row, stage) == "0"; };
    if (!absent(CharacterAction::kStageRelease))
        layout = 4, firstStage = CharacterAction::kStageStart;
    else if (absent(CharacterAction::kStageStart))
        layout = 1, firstStage = CharacterAction::kStageEnd;
    else if (absent(CharacterAction::kStageHold))
        layout = 2, firstStage = CharacterAction::kStageStart;
    else
        layout = 3, firstStage = CharacterAction::kStageStart;
}

// The current action's stage layout and first stage from the row's stage animation names.
void CMoverEx::BeginStages(const tb_Skill& row)
{
    uint8_t layout = 0;
    uint8_t firstStage = 0;
    InitChargeStage(row, layout, firstStage);
    m_action.BeginStages(layout, firstStage);
}

void CMoverEx::StartCastStage()
{
    if (!m_action.GetCurAction() || !CharacterAction::IsCastActionType(GetActionType(m_action.GetCurAction()))) return;
    m_charge.SetHeld(1);
    m_cast.Start(m_action.GetCurAction()->chargeStepCount, StepTime(*m_action.GetCurAction(), 0));
}

void CMoverEx::NextCastStep()
{
    if (!m_action.GetCurAction() || !m_charge.IsHeld()) return;
    if (m_cast.IsLastStep())
    {
        EndCastStage(0);
        return;
    }
    m_cast.NextStep(StepTime(*m_action.GetCurAction(), static_cast<size_t>(m_cast.GetComboIndex()) + 1));
    m_action.SetStage(CharacterAction::kStageRelease);
    PlayStageAnimation(*this, CharacterAction::kStageRelease);
}

void CMoverEx::EndCastStage(int32_t force)
{
    if (!m_action.GetCurAction() || !m_charge.IsHeld()) return;
    if (!force && m_action.GetStage() == CharacterAction::kStageStart)
    {
        // The start animation still plays: the cast is asked again a moment later.
        m_cast.Retry(kCastRetryTime);
        return;
    }
    m_charge.SetHeld(0);
    m_cast.EndStepTime();
    m_action.SetStage(CharacterAction::kStageEnd);
    if (!force) PlayStageAnimation(*this, CharacterAction::kStageEnd);
}

// ---- the stage that follows ----

// The stage of a staged action after the one that ended, with the side effects on its timers; `answered` tells
// that the answer is final (the motion is not the next stage's).
MotionType CMoverEx::NextStageMotion(bool& answered)
{
    const tb_Skill& action = *m_action.GetCurAction();
    const uint8_t type = GetActionType(&action);
    const float holdTime = static_cast<float>(action.holdTime) * 0.001f;
    const bool endlessHold = action.actionKind == CharacterAction::kActionKindEndlessHold;
    const auto hold = [&](float time)
    {
        m_action.SetStage(CharacterAction::kStageHold);
        m_charge.SetTime(time);
    };
    const auto release = [&]
    {
        m_action.SetStage(CharacterAction::kStageRelease);
        m_charge.SetTime(kReleaseTime);
    };
    answered = false;
    if (m_action.GetStage() == CharacterAction::kStageStart && m_action.GetStageLayout() == 3)
    {
        if ((type == 2 || type == 5) && !m_charge.IsHeld())
            m_action.SetStage(CharacterAction::kStageEnd);
        else if (type == 10 && !m_charge.IsHeld())
        {
            answered = true;
            return eMotion_Stand;
        }
        else
            hold(holdTime);
    }
    else if (m_action.GetStage() == CharacterAction::kStageStart && m_action.GetStageLayout() == 4)
    {
        if (endlessHold)
            m_action.SetStage(m_grab.GetVictimID() == kNoObjectID ? CharacterAction::kStageRelease
                                                                  : CharacterAction::kStageEnd);
        else if (type == 2 || type == 5)
            m_action.SetStage(m_charge.IsHeld() ? CharacterAction::kStageHold : CharacterAction::kStageEnd);
        else
        {
            // The server learns whether the key is still held before the hold or the release plays.
            if (type != kActionTypeHoldOrRelease && m_identity.IsLocalControl())
                CPacketParser::GetInstance().GetSocket().SendMoverStateChange(*this, m_charge.GetHeld());
            if (m_charge.IsHeld())
                hold(holdTime);
            else
                release();
        }
    }
    else if (m_action.GetStage() == CharacterAction::kStageStart)
        m_action.SetStage(CharacterAction::kStageEnd);
    else if (m_action.GetStage() == CharacterAction::kStageRelease && m_charge.IsHeld())
        hold(holdTime);
    else if (endlessHold)
    {
        answered = true;
        return eMotion_Stand;
    }
    else
    {
        const SubordinationComboTrigger* block = m_extraInput.GetBlock();
        const bool played = m_extraInput.HasPlayedFromList();
        const bool stageEnds = block && block->m_aByte[2] != 0 && played;
        if ((!m_extraInput.IsOpen() && !m_counterStance.IsOpen()) || !m_charge.HasTime() || stageEnds)
            m_action.SetStage(CharacterAction::kStageEnd);
        if (m_extraInput.IsOpen() && m_extraInput.GetWindow() > 0.0f && m_charge.HasTime() &&
            m_action.GetStage() == CharacterAction::kStageHold)
            m_extraInput.RestartWindow(FrameClock::GameTime());
        if (block && block->m_aByte[3] != 0 && played && m_action.GetStage() == CharacterAction::kStageEnd)
        {
            answered = true;
            return eMotion_Stand;
        }
    }
    return StageAnimationMotion(*this, GetAttackAnimName(action, m_action.GetStage()));
}

// ---- trigger look-ups ----

const ActionTrigger* CMoverEx::GetStageAttackEvent(const tb_Skill& row, uint8_t stage, int32_t n)
{
    return GetAttackEventByName(GetAttackAnimName(row, stage), n);
}

const ActionTrigger* CMoverEx::GetAttackEventByName(const std::string& name, int32_t n)
{
    return GetActionEventByName(eTRIGGER_ATTACK_JUDGMENT, name, n);
}

const ActionTrigger* CMoverEx::GetActionEventByName(uint16_t type, const std::string& name, int32_t n)
{
    return NthEvent(static_cast<uint8_t>(type), n, GetActionDesc(name), nullptr);
}

// The n-th attack event of the action that plays now.
const ActionTrigger* CMoverEx::GetAttackEvent(int32_t n)
{
    const auto* detector = GetComponentOfType<AnimationTriggerDetectorComponent>();
    if (!detector) return nullptr;
    return NthEvent(eTRIGGER_ATTACK_JUDGMENT, n, GetActionDesc(detector->GetEventSequence()), nullptr);
}

const ExtraInputTrigger* CMoverEx::FindResumeTrigger(const std::string& name)
{
    const auto* detector = GetComponentOfType<AnimationTriggerDetectorComponent>();
    if (!detector) return nullptr;
    return static_cast<const ExtraInputTrigger*>(NthEvent(eTRIGGER_EXTRA_INPUT, 0, GetActionDesc(name), detector));
}

bool CMoverEx::IsInExtraInputWindow(const VAnimationInfo* description, float t, bool fromResume) const
{
    const auto* detector = GetComponentOfType<AnimationTriggerDetectorComponent>();
    if (!description || !detector) return false;
    for (const VSmartPtr<ActionTrigger>& trigger : description->m_aTriggers)
    {
        if (!trigger) break;
        if (trigger->m_eKind != eTRIGGER_EXTRA_INPUT ||
            detector->IsFiltering(trigger->m_nFilterLow, trigger->m_nFilterHigh))
            continue;
        if (t < trigger->m_fStart || t > trigger->m_fEnd) continue;
        if (fromResume && t < static_cast<const ExtraInputTrigger&>(*trigger).m_fInputFrom) continue;
        return true;
    }
    return false;
}

bool CMoverEx::IsInExtraInputWindow(const VAnimationInfo* description, float t) const
{
    return IsInExtraInputWindow(description, t, false);
}

bool CMoverEx::IsInExtraInputWindow(const std::string& name, float t)
{
    return IsInExtraInputWindow(GetActionDesc(name), t, false);
}

bool CMoverEx::IsInExtraInputResumeWindow(const VAnimationInfo* description, float t) const
{
    return IsInExtraInputWindow(description, t, true);
}

bool CMoverEx::IsInExtraInputResumeWindow(const std::string& name, float t)
{
    return IsInExtraInputWindow(GetActionDesc(name), t, true);
}

bool CMoverEx::HasResumeTrigger(const VAnimationInfo* description) const
{
    if (!description) return false;
    for (int32_t i = 0; i < static_cast<int32_t>(description->m_aTriggers.size()); ++i)
    {
        const auto* trigger =
            static_cast<const ExtraInputTrigger*>(NthEvent(eTRIGGER_EXTRA_INPUT, i, description, nullptr));
        if (!trigger) break;
        if (trigger->m_fInputFrom > 0.0f) return true;
    }
    return false;
}

bool CMoverEx::HasResumeTrigger(const std::string& name)
{
    return HasResumeTrigger(GetActionDesc(name));
}
