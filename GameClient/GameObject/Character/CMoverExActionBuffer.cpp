// The delayed actions of a character: each due entry of its queue is carried out by its kind, the arguments read
// back in the order their builder wrote them.
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Action/AttackJudgmentTrigger.h"
#include "GameClient/Action/eActionBufferKind.h"
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CameraShake.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/ParticleEffects.h"
#include "GameClient/GameObject/Character/CMoverEffectHandler_cl.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/HitResult.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/Engine/hkvEulerUtil.h"
#include "Platform/Engine/hkvMat3.h"
#include "Platform/GamePlugin/AnimationTriggerDetectorComponent.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/WinFormat.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>

uint8_t g_byActionProcessMode = 1;
uint8_t g_byActionProcessSwitch = 1;

namespace
{
constexpr int32_t kCameraShakeModifier = CAMERA_MODIFIER_SHAKE;
constexpr float kRadToDeg = 57.295776f;

using KindHandler = int32_t (*)(CMoverEx&, tagACTION_BUFFER&);

// The skill of an entry is the character's current one while the entry runs; the character's own comes back after.
class ScopedEntrySkill
{
public:
    ScopedEntrySkill(CMoverEx& mover, int32_t skillId)
        : m_mover(mover), m_skillId(mover.GetCurSkillTableIdx()), m_action(mover.CurrentAction().GetCurAction())
    {
        if (skillId < 1) return;
        mover.SetCurSkillTableIdx(skillId);
        if (const tb_Skill* row = GameTableManager::GetInstance()->FindSkill(static_cast<uint32_t>(skillId)))
            mover.CurrentAction().SetCurAction(row);
    }
    ~ScopedEntrySkill()
    {
        m_mover.SetCurSkillTableIdx(m_skillId);
        m_mover.CurrentAction().SetCurAction(m_action);
    }
    ScopedEntrySkill(const ScopedEntrySkill&) = delete;
    ScopedEntrySkill& operator=(const ScopedEntrySkill&) = delete;

private:
    CMoverEx& m_mover;
    int32_t m_skillId;
    const tb_Skill* m_action;
};

// An 86-byte hit record for the hit reaction.
int32_t ProcessDamage(CMoverEx& mover, tagACTION_BUFFER& entry)
{
    HitResult hit;
    if (!entry.ReadBytes(&hit, sizeof hit)) return 1;
    mover.DamageReaction(hit);
    return 1;
}

// The hit scope of an attack judgment, at its bone when it names one the model has.
void BuildAttackScope(CMoverEx& mover, const AttackJudgmentTrigger* judgment)
{
    auto* detector = mover.GetComponentOfType<AnimationTriggerDetectorComponent>();
    if (!detector || !judgment) return;
    const float range = judgment->m_fScopeRange;
    hkvVec3 bonePosition;
    hkvMat3 boneRotation;
    if (judgment->m_nJudgmentType != 0 || judgment->m_szName[0] == '\0' ||
        !mover.GetBoneWorldSpaceTransformation2(judgment->m_szName, bonePosition, boneRotation))
    {
        detector->BuildScopeObject(judgment, 0, false, range);
        return;
    }
    float roll = 0.0f;
    float pitch = 0.0f;
    float boneYaw = 0.0f;
    hkvEulerUtil::ConvertMat3ToEuler_Rad(boneRotation, roll, pitch, boneYaw);
    detector->BuildExtraScopeObject(bonePosition, boneYaw * kRadToDeg + 90.0f, judgment, &mover);
}

// The damage frame of an attack: the action runs with the entry's skill and yaw, then the hit scope of its attack
// judgment is built.
int32_t ProcessDamageFrame(CMoverEx& mover, tagACTION_BUFFER& entry)
{
    int16_t actionIndex = 0;
    int32_t skillId = 0;
    uint8_t switchA = 1;
    uint8_t switchB = 1;
    float yaw = CharacterTurn::kKeepYaw;
    entry.ReadInt16(actionIndex);
    entry.ReadInt32(skillId);
    entry.ReadByte(switchA);
    entry.ReadByte(switchB);
    entry.ReadFloat(yaw);
    {
        ScopedEntrySkill skill(mover, skillId);
        g_byActionProcessMode = switchA;
        g_byActionProcessSwitch = switchB;
        const float destYaw = mover.Turn().GetDestYaw();
        mover.SetDestYawMode(yaw == CharacterTurn::kKeepYaw ? destYaw : yaw, 1);
        mover.ActionProcess(actionIndex);
        mover.SetDestYawMode(destYaw, 1);
    }
    g_byActionProcessMode = 1;
    g_byActionProcessSwitch = 1;
    BuildAttackScope(mover, static_cast<const AttackJudgmentTrigger*>(entry.pTrigger));
    return 1;
}

// Full up to the near distance, none from the far one, and rising from 0 just past the near distance to the full
// amplitude at the far one; without a far distance beyond the near one, full within the near distance only.
float ShakeFalloff(float distance, float nearDistance, float farDistance)
{
    if (farDistance <= nearDistance) return distance > nearDistance ? 0.0f : 1.0f;
    if (distance >= farDistance) return 0.0f;
    if (distance <= nearDistance) return 1.0f;
    return (distance - nearDistance) / (farDistance - nearDistance);
}

// The camera shakes with an amplitude that falls off with the local player's distance from this character.
int32_t ProcessCameraVibrate(CMoverEx& mover, tagACTION_BUFFER& entry)
{
    const auto* trigger = static_cast<const CameraShakingTrigger*>(entry.pTrigger);
    CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    const CObjectMng* objects = CObjectMng::GetInstance();
    const CPlayer* player = objects ? objects->GetMyPlayer() : nullptr;
    if (!trigger || !camera || !player || !COptionManager::GetInstance().IsCameraShakeOn()) return 1;
    const float nearDistance = trigger->m_fValue[2];
    if (nearDistance <= 0.0f) return 1;
    const float amplitude =
        trigger->m_fValue[1] *
        ShakeFalloff(player->GetPosition().getDistanceTo(mover.GetPosition()), nearDistance, trigger->m_fValue[3]);
    if (amplitude <= 0.0f) return 1;
    auto* shake = camera->GetModifierAs<CameraShake>(kCameraShakeModifier);
    if (!shake) return 1;
    shake->m_fPeriod = trigger->m_fValue[0];
    shake->m_fAmplitude = amplitude;
    shake->m_iAxis = trigger->m_aValue[0];
    shake->Start(trigger->m_fEnd - trigger->m_fStart);
    return 1;
}

// A particle effect at the middle of the character's model.
int32_t ProcessDelayEffect(CMoverEx& mover, tagACTION_BUFFER& entry)
{
    const std::string name = entry.ReadString();
    hkvVec3 position = mover.GetPosition();
    if (const VDynamicMesh* mesh = mover.GetMesh(); mesh && mesh->GetBoundingBox().isValid())
        position.z += (mesh->GetBoundingBox().m_vMax.z - mesh->GetBoundingBox().m_vMin.z) * 0.5f;
    CreateParticleEffect(OS::Format("FXs/%s", name.c_str()).c_str(), position, hkvVec3());
    return 1;
}

// A buff the action gives, applied with its effect shown.
int32_t ProcessBuff(CMoverEx& mover, tagACTION_BUFFER& entry)
{
    int16_t buffId = 0;
    int32_t casterId = 0;
    if (!entry.ReadInt16(buffId) || !entry.ReadInt32(casterId)) return 1;
    mover.SetBuffStatus(static_cast<uint16_t>(buffId), static_cast<uint32_t>(casterId), 1);
    return 1;
}

// The sound fields of a play-sound entry: from its trigger, or written into the entry after the skill id.
struct SoundRequestFields
{
    std::string eventName;
    std::string secondName;
    std::string parameters;
    int32_t mode = 0;
    uint8_t flag = 0;
    float volume = 0.0f;
};

// False when the trigger asks for a promotion level the character has not reached.
bool ReadSoundRequest(const CMoverEx& mover, tagACTION_BUFFER& entry, SoundRequestFields& fields)
{
    if (const auto* trigger = static_cast<const SoundPlayTrigger*>(entry.pTrigger))
    {
        // The trigger's name is not used; its old text is the parameter list of files before version 204.
        const int32_t promotion = trigger->m_aValue[1];
        if (promotion >= 1 && promotion > mover.GetPromotionLevel()) return false;
        fields = {trigger->m_szSound.c_str(), trigger->m_szSoundAlt.c_str(), trigger->m_szOldText.c_str(),
                  trigger->m_aValue[0], trigger->m_aByte[0], trigger->m_fValue};
        return true;
    }
    entry.ReadString();
    fields.eventName = entry.ReadString();
    fields.secondName = entry.ReadString();
    fields.parameters = entry.ReadString();
    return entry.ReadInt32(fields.mode) && entry.ReadByte(fields.flag) && entry.ReadFloat(fields.volume);
}

// The first four ";"-separated parts of the parameter list.
void SplitSoundParameters(const std::string& list, std::string (&names)[4])
{
    size_t from = 0;
    for (std::string& name : names)
    {
        if (from > list.size()) break;
        const size_t to = std::min(list.find(';', from), list.size());
        name = list.substr(from, to - from);
        from = to + 1;
    }
}

// A sound of the action, played by the character's effect handler for as long as its animation or skill lasts.
int32_t ProcessPlaySound(CMoverEx& mover, tagACTION_BUFFER& entry)
{
    CMoverEffectHandler_cl* handler = mover.GetEffectHandler();
    if (!handler) return 1;
    int32_t skillId = 0;
    if (!entry.ReadInt32(skillId)) return 1;
    SoundRequestFields fields;
    if (!ReadSoundRequest(mover, entry, fields)) return 1;
    ScopedEntrySkill skill(mover, skillId);
    MoverSoundEntry request;
    request.eventName = fields.eventName;
    request.boneName = fields.secondName;
    SplitSoundParameters(fields.parameters, request.animationNames);
    const bool hasParameters = std::any_of(std::begin(request.animationNames), std::end(request.animationNames),
                                           [](const std::string& name) { return !name.empty(); });
    request.stopMode = fields.mode;
    request.unique = fields.flag;
    request.fadeOutTime = fields.volume;
    if (fields.mode == MoverSoundEntry::kStopOutsideNames && !hasParameters && mover.IsStatus(OBJ_STATUS_ATTACK))
    {
        request.fadeOutTime = 0.5f;
        request.checkWindow = 0.3f;
        request.stopMode = MoverSoundEntry::kStopNever;
    }
    if (mover.GetCurrentAnimKey() != VAnimationEntity_cl::kNoAnimation)
    {
        const std::string sequence = mover.GetAnimName(mover.GetCurrentAnimKey());
        if (request.stopMode == MoverSoundEntry::kStopNever)
        {
            request.stopMode = MoverSoundEntry::kStopOutsideNames;
            request.animationNames[0] = sequence;
        }
        else if (request.animationNames[3].empty())
            request.animationNames[3] = sequence;
    }
    handler->AddSound(request);
    return 1;
}

int32_t ProcessTrajectoryOn(CMoverEx& mover, tagACTION_BUFFER& entry)
{
    const auto* trigger = static_cast<const TrajectoryTrigger*>(entry.pTrigger);
    mover.ActivateWeaponTrajectory(1, trigger ? trigger->m_aByte[0] : 0);
    return 1;
}

int32_t ProcessTrajectoryOff(CMoverEx& mover, tagACTION_BUFFER& entry)
{
    const auto* trigger = static_cast<const TrajectoryTrigger*>(entry.pTrigger);
    mover.ActivateWeaponTrajectory(0, trigger ? trigger->m_aByte[0] : 0);
    return 1;
}

// The trigger's command, its value and its duration.
int32_t ProcessUserData(CMoverEx& mover, tagACTION_BUFFER& entry)
{
    const auto* trigger = static_cast<const UserDataTrigger*>(entry.pTrigger);
    if (!trigger) return 1;
    // The duration goes as the bits of a float, as the commands that take a float read it.
    mover.ProcessUserCommand(trigger->m_aValue[0], trigger->m_aValue[1],
                             std::bit_cast<int32_t>(trigger->m_fEnd - trigger->m_fStart));
    return 1;
}

// A fade of the body or, by the trigger's two flags, of the weapon; without a trigger (a message's fade) the
// body fades from where it stands to the target.
int32_t ProcessAlphaBlending(CMoverEx& mover, tagACTION_BUFFER& entry)
{
    constexpr int32_t kFadeBody = 1;
    if (mover.Fade().IsInvisibleMode4(mover)) return 1;
    if (const auto* trigger = static_cast<const AlphaBlendingTrigger*>(entry.pTrigger))
    {
        const float duration = trigger->m_fEnd - trigger->m_fStart;
        if (trigger->m_bFadeA || trigger->m_bFadeB)
        {
            const int32_t kind = trigger->m_bFadeA && trigger->m_bFadeB ? CharacterFade::kFadeWeaponBoth
                                 : trigger->m_bFadeA                    ? CharacterFade::kFadeWeaponMain
                                                                        : CharacterFade::kFadeWeaponSub;
            mover.Fade().SetAlphaFade(trigger->m_fAlphaFrom, trigger->m_fAlphaTo, duration, kind);
            return 1;
        }
        mover.Fade().SetAlphaFade(mover.GetAlpha(), trigger->m_fAlphaTo, duration, kFadeBody);
        return 0;
    }
    float unused = 0.0f;
    float target = 0.0f;
    float duration = 0.0f;
    if (!entry.ReadFloat(unused) || !entry.ReadFloat(target) || !entry.ReadFloat(duration)) return 0;
    mover.Fade().SetAlphaFade(mover.GetAlpha(), target, duration, kFadeBody);
    return 0;
}

} // namespace

// Carries out one due entry of the delayed-action queue by its kind, reading its arguments in order. 0 for a kind
// this class leaves to the character classes, which run this first and stop on any other answer.
int32_t CMoverEx::ActionBufferProcess(tagACTION_BUFFER& entry)
{
    static constexpr KindHandler kHandlers[] = {
        &ProcessDamage,        // 0
        &ProcessDamageFrame,   // 1
        &ProcessCameraVibrate, // 2
        &ProcessDelayEffect,   // 3
        &ProcessBuff,          // 4
        nullptr,               // 5
        nullptr,               // 6
        &ProcessPlaySound,     // 7
        nullptr,               // 8
        nullptr,               // 9
        nullptr,               // 10
        nullptr,               // 11 monsters
        &ProcessTrajectoryOn,  // 12
        &ProcessTrajectoryOff, // 13
        nullptr,               // 14 the local player
        nullptr,               // 15 players
        nullptr,               // 16 players and monsters
        &ProcessAlphaBlending, // 17
        &ProcessUserData,      // 18
    };
    static_assert(std::size(kHandlers) == ACT_USER_DATA + 1);
    if (m_action.GetCurAction())
        CDebugLog::GetInstance()->ShowLog(2, "ActionBuffer>> mover(%u) skill(%u) kind(%d)", GetID(),
                                          m_action.GetCurAction()->id, static_cast<int32_t>(entry.nKind));
    if (entry.nKind >= std::size(kHandlers)) return ActionTriggers().ProcessTriggerAction(entry);
    if (!kHandlers[entry.nKind]) return 0;
    return kHandlers[entry.nKind](*this, entry);
}
