// The character's action data, loaded from the file its trigger component names, the look-ups of an animation's
// attack and extra-input triggers in it, and the trigger types and conditions a skill's offline play takes.
#include "GameClient/GameObject/Character/CharacterActionData.h"

#include "GameClient/Action/ActionTriggerEntries.h"
#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Action/AkashicRecordManager.h"
#include "GameClient/Action/PlayerActionData.h"
#include "GameClient/Action/VActionResourceLump.h"
#include "GameClient/Action/VActionResourceManager.h"
#include "GameClient/Action/VAnimationInfo.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "Platform/Engine/VString.h"
#include "Platform/GamePlugin/AnimationTriggerDetectorComponent.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"
#include "Platform/OS/WinFormat.h"

#include <bit>

namespace
{
constexpr int32_t kRecordCardTable = 1;

const AnimationTriggerDetectorComponent* TriggerComponent(const CMover& mover)
{
    return mover.GetComponentOfType<AnimationTriggerDetectorComponent>();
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

bool IsInWindow(const AnimationTriggerDetectorComponent* detector, const VAnimationInfo* description, float t,
                bool fromResume)
{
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
} // namespace

CharacterActionData::CharacterActionData(CMoverEx& owner) : m_owner(owner) {}
CharacterActionData::~CharacterActionData() = default;

// ---- the action data ----

ActionDataNames CharacterActionData::GetActionDataNames() const
{
    ActionDataNames names;
    if (const auto* particles = m_owner.GetComponentOfType<VCharacterParticleComponent>())
        names.particleFile = particles->GetFileName();
    if (const auto* triggers = m_owner.GetComponentOfType<AnimationTriggerDetectorComponent>())
    {
        names.triggerFile = triggers->GetActionDataName();
        if (!names.triggerFile.empty() && names.triggerFile.find('.') == std::string::npos)
            names.triggerFile += ".adf";
    }
    return names;
}

void CharacterActionData::ChangeActionMode(int32_t mode, bool force)
{
    if (mode == g_nActionDataSet && !force && m_owner.GetRegistrationCount() > 0) return;
    m_owner.RefreshForWorldKind(mode, 1);
}

// The action-data file the character's trigger component names, loaded once per name and held.
const VActionResourceLump* CharacterActionData::LoadActionLump(const CMover& mover)
{
    const auto* detector = TriggerComponent(mover);
    if (!detector) return nullptr;
    std::string file = detector->GetActionDataName();
    if (file.empty()) return nullptr;
    if (file.find('.') == std::string::npos) file += ".adf";
    if (file != m_lumpName)
    {
        VActionResourceManager* manager = VActionResourceManager::Find();
        VActionResourceLump* lump = manager ? manager->CreateActionLump(file.c_str()) : nullptr;
        // The jump curves come from the jump-data files of the component's action list; a shared action data
        // that already holds the jump line takes none again.
        if (lump)
            for (const std::string& jumpData : detector->GetJumpData())
                if (!lump->FindJumpCurve(PlayerActionData::kJumpCurveName)) lump->LoadJumpData(jumpData.c_str());
        m_spLump = lump;
        m_lumpName = file;
    }
    return static_cast<const VActionResourceLump*>(m_spLump.GetPtr());
}

// The action description of an animation in the character's action data; null without one.
const VAnimationInfo* CharacterActionData::GetActionDesc(const CMover& mover, const std::string& animationName)
{
    if (animationName.empty()) return nullptr;
    for (const auto& [name, own] : m_ownActions)
        if (VString(name.c_str()).CompareNoCase(animationName.c_str()) == 0) return own.get();
    const VActionResourceLump* lump = LoadActionLump(mover);
    if (!lump) return nullptr;
    for (const VAnimationInfo& action : lump->GetActions())
        if (VString(action.m_szName).CompareNoCase(animationName.c_str()) == 0) return &action;
    return nullptr;
}

void CharacterActionData::SetOwnAction(const std::string& name, std::unique_ptr<VAnimationInfo> action)
{
    m_ownActions[name] = std::move(action);
}

// The record card's triggers replace those of the action on this character; its effects, the action's effects.
void CharacterActionData::ChangeToAkashicData(const char* actionName, int32_t recordId)
{
    const std::string key = OS::Format("%d:%s", recordId, actionName ? actionName : "");
    const AkashicRecordManager& records = AkashicRecordManager::GetInstance();
    const std::vector<VSmartPtr<ActionTrigger>>* triggers = records.GetTriggers(kRecordCardTable, key.c_str());
    if (!triggers)
    {
        CDebugLog::GetInstance()->ShowLog(0, "ChangeToAkashicData>> No action data found. Key:%s", key.c_str());
        return;
    }
    // The character's own copy of the action takes the card's triggers; the shared action data stays as loaded.
    if (const VAnimationInfo* shared = GetActionDesc(m_owner, actionName ? actionName : ""))
    {
        auto own = std::make_unique<VAnimationInfo>(*shared);
        own->m_aTriggers.assign(triggers->begin(), triggers->end());
        // The record-card triggers come at the time the character's class gives them.
        const float recordCardTime = m_owner.GetRecordCardValue();
        for (const VSmartPtr<ActionTrigger>& trigger : own->m_aTriggers)
            if (trigger && trigger->m_eKind == eTRIGGER_AKASHIC) trigger->m_fStart = recordCardTime;
        SetOwnAction(shared->m_szName, std::move(own));
    }
    const auto* particles = records.GetParticleData(kRecordCardTable, key.c_str());
    if (!particles)
    {
        CDebugLog::GetInstance()->ShowLog(0, "ChangeToAkashicData>> No particle data found. Key:%s", key.c_str());
        return;
    }
    if (auto* component = m_owner.GetComponentOfType<VCharacterParticleComponent>())
        component->SetParticleDataList(actionName ? actionName : "", *particles);
}

// ---- the action data's sequences on the character ----

// The model's sequences are the actions of its action data: each is an animation of its own, in both stances,
// with the action's length.
void CharacterActionData::RegisterActionSequences(CMover& mover)
{
    const VActionResourceLump* lump = LoadActionLump(mover);
    if (!lump) return;
    // Each file's new actions number on from the last file's, so that a later set never takes an earlier
    // action's motion.
    for (const VAnimationInfo& action : lump->GetActions())
    {
        if (action.m_szName[0] == '\0' || mover.GetAnimIndex(action.m_szName) != CMoverEx::kNoAnimation) continue;
        const int16_t motion = TakeSequenceMotion();
        mover.RegisterAnimInfo(motion, 0, action.m_szName, 0);
        mover.RegisterAnimInfo(motion, 0, action.m_szName, 1);
        mover.SetAnimSequence(action.m_szName, action.m_fDuration > 0.0f ? action.m_fDuration : 1.0f, false);
    }
}

// A sequence begins: its triggers become the character's queued actions, in list order, each due at its start.
void CharacterActionData::ChangeActionTrigger(const std::string& sequenceName)
{
    QueueSequenceTriggers(m_owner, sequenceName, m_owner.GetCurSkillTableIdx(), m_owner.Turn().GetDestYaw());
}

// The triggers of the sequence as queued actions of the skill, aimed along the yaw.
void CharacterActionData::QueueSequenceTriggers(CMover& mover, const std::string& sequenceName, int32_t skillId,
                                                float yaw)
{
    auto* detector = mover.GetComponentOfType<AnimationTriggerDetectorComponent>();
    if (detector) detector->RefreshEvents(sequenceName.c_str());
    const VAnimationInfo* description = GetActionDesc(mover, sequenceName);
    if (!description) return;
    for (const VSmartPtr<ActionTrigger>& trigger : description->m_aTriggers)
    {
        if (!trigger || (detector && detector->IsFiltering(trigger->m_nFilterLow, trigger->m_nFilterHigh))) continue;
        tagACTION_BUFFER entries[2];
        const int32_t made = MakeSequenceEntries(*trigger, skillId, std::bit_cast<int32_t>(yaw), entries);
        for (int32_t i = 0; i < made; ++i)
            mover.AddActionBuffer(entries[i]);
    }
}

// ---- trigger look-ups ----

const ActionTrigger* CharacterActionData::GetStageAttackEvent(const tb_Skill& row, uint8_t stage, int32_t n)
{
    return GetAttackEventByName(m_owner, m_owner.Cast().GetAttackAnimName(row, stage), n);
}

const ActionTrigger* CharacterActionData::GetAttackEventByName(const CMover& mover, const std::string& name, int32_t n)
{
    return GetActionEventByName(mover, eTRIGGER_ATTACK_JUDGMENT, name, n);
}

const ActionTrigger* CharacterActionData::GetActionEventByName(const CMover& mover, uint16_t type,
                                                               const std::string& name, int32_t n)
{
    return NthEvent(static_cast<uint8_t>(type), n, GetActionDesc(mover, name), nullptr);
}

// The n-th attack event of the action that plays now.
const ActionTrigger* CharacterActionData::GetAttackEvent(const CMover& mover, int32_t n)
{
    const auto* detector = TriggerComponent(mover);
    if (!detector) return nullptr;
    return NthEvent(eTRIGGER_ATTACK_JUDGMENT, n, GetActionDesc(mover, detector->GetEventSequence()), nullptr);
}

const ExtraInputTrigger* CharacterActionData::FindResumeTrigger(const CMover& mover, const std::string& name)
{
    const auto* detector = TriggerComponent(mover);
    if (!detector) return nullptr;
    return static_cast<const ExtraInputTrigger*>(
        NthEvent(eTRIGGER_EXTRA_INPUT, 0, GetActionDesc(mover, name), detector));
}

bool CharacterActionData::IsInExtraInputWindow(const CMover& mover, const VAnimationInfo* description, float t) const
{
    return IsInWindow(TriggerComponent(mover), description, t, false);
}

bool CharacterActionData::IsInExtraInputWindow(const CMover& mover, const std::string& name, float t)
{
    return IsInWindow(TriggerComponent(mover), GetActionDesc(mover, name), t, false);
}

bool CharacterActionData::IsInExtraInputResumeWindow(const CMover& mover, const VAnimationInfo* description,
                                                     float t) const
{
    return IsInWindow(TriggerComponent(mover), description, t, true);
}

bool CharacterActionData::IsInExtraInputResumeWindow(const CMover& mover, const std::string& name, float t)
{
    return IsInWindow(TriggerComponent(mover), GetActionDesc(mover, name), t, true);
}

bool CharacterActionData::HasResumeTrigger(const VAnimationInfo* description) const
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

bool CharacterActionData::HasResumeTrigger(const CMover& mover, const std::string& name)
{
    return HasResumeTrigger(GetActionDesc(mover, name));
}

// ---- trigger conditions ----

// The trigger types that a skill's offline play queues.
bool CharacterActionData::IsPlayableTriggerType(uint8_t type)
{
    return type == eTRIGGER_SOUND_PLAY || type == eTRIGGER_ATTACK_JUDGMENT || type == eTRIGGER_MOVING_INPUT ||
           type == eTRIGGER_CREATE_EFFECT || type == eTRIGGER_DEFENSE_TYPE;
}

// True when a trigger's conditions leave it out for the masks.
bool CharacterActionData::IsTriggerFiltered(uint32_t maskA, int32_t maskB, uint32_t condition1, int32_t condition2)
{
    if ((condition1 == 0 && condition2 == 0) || (maskA == 0 && maskB == 0)) return false;
    const auto bits = [](uint32_t value, uint32_t mask) { return value & mask; };
    if (bits(condition1, 0xFFFFu) != 0 && bits(condition1 & maskA, 0xFFFFu) == 0) return true;
    if (bits(condition1, 0xFF000000u) != 0 && bits(maskA, 0xFF000000u) != 0 &&
        bits(condition1 & maskA, 0xFF000000u) == 0)
        return true;
    if (bits(condition1, 0x00FF0000u) != 0 && bits(maskA, 0x00FF0000u) != 0 &&
        bits(condition1 & maskA, 0x00FF0000u) == 0)
        return true;
    if (condition2 == 0) return false;
    const auto c2 = static_cast<uint32_t>(condition2);
    const auto b = static_cast<uint32_t>(maskB);
    if (c2 & 0x40000000u) return b != 0;
    if ((c2 & 0xFFFFu & b) != 0 || (c2 & 0x3FFF0000u & b) != 0) return false;
    return true;
}
