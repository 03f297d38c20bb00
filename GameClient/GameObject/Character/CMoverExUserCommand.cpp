// The user-data commands of an action: a command number and two values that tune the running action.
#include "GameClient/GameObject/Character/CMoverEx.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/Manager/EventDirectionManager.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "Platform/GamePlugin/CAttachItem.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/GamePlugin/CItem.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"
#include "Platform/OS/TextConvert.h"

#include <bit>
#include <iterator>

namespace
{
constexpr float kInstantMoveGap = 100.0f;
constexpr float kSkillMoveTime = 5000.0f;
constexpr int32_t kFaceTargetNow = 1000;

using UserCommandHandler = void (*)(CMoverEx&, int32_t, int32_t);

float AsFloat(int32_t bits)
{
    return std::bit_cast<float>(bits);
}

void EndAirHang(CMoverEx& mover, int32_t, int32_t)
{
    mover.Jump().SetHangTime(0.0f);
}

// Towards the target: at once for -1 (dropped onto the ground, stopping short of it), else at the given speed.
void MoveTowardsTarget(CMoverEx& mover, int32_t a, int32_t b)
{
    if (!mover.IsMyPlayer() && !IsLocalSimulation()) return;
    if (a == -1)
        mover.Movement().ComputeSkillMovePosition(0.0f, 0.0f, kInstantMoveGap, false);
    else
        mover.Movement().ComputeSkillMovePosition(AsFloat(b), kSkillMoveTime, kInstantMoveGap, false);
}

void SetDefenseType(CMoverEx& mover, int32_t a, int32_t)
{
    if (mover.m_byDefenseTypeState == CMoverEx::kDefenceStateUnbroken) mover.SetDefenseType(static_cast<uint8_t>(a));
}

void UserValue(CMoverEx& mover, int32_t a, int32_t)
{
    mover.OnUserCommandValue(a);
}

// The skill's directing video, full screen, for the character this client drives.
void PlaySkillVideo(CMoverEx& mover, int32_t a, int32_t)
{
    if (!mover.Identity().IsLocalControl() || !mover.CurrentAction().GetCurAction() ||
        mover.CurrentAction().GetCurAction()->id != static_cast<uint32_t>(a))
        return;
    const std::string video = OS::Utf16ToUtf8(mover.CurrentAction().GetCurAction()->directingVideo);
    if (EventDirectionManager::GetInstance().PlayVideoDefault(video.c_str(), 0, false) != 0)
        mover.Display().SetSkillVideoPlaying();
}

void HookA(CMoverEx& mover, int32_t, int32_t)
{
    mover.OnUserCommandHookA();
}

void HookB(CMoverEx& mover, int32_t, int32_t)
{
    mover.OnUserCommandHookB();
}

void MarkTrap(CMoverEx& mover, int32_t a, int32_t)
{
    mover.MarkTrapAtTarget(a);
}

void SetMoveRampStart(CMoverEx& mover, int32_t a, int32_t)
{
    mover.Movement().SetRampStart(a > 0 ? 0.0f : mover.GetCurrentSequencePosition());
}

// The action becomes that skill's, in its end stage.
void SetSkillAction(CMoverEx& mover, int32_t a, int32_t)
{
    const tb_Skill* row = GameTableManager::GetInstance()->FindSkill(static_cast<uint32_t>(a));
    if (!row) return;
    mover.SetCurSkillTableIdx(a);
    mover.CurrentAction().SetCurAction(row);
    mover.SetStatus(OBJ_STATUS_SKILL);
    mover.CurrentAction().SetStageLayout(1);
    mover.CurrentAction().SetStage(3);
}

// The counter-attack window of the action; an open one holds the character in the air.
void SetCounterWindow(CMoverEx& mover, int32_t a, int32_t b)
{
    if (!SceneManager::GetInstance().IsPlaySceneCurrent()) return;
    mover.CounterStance().SetWindow(static_cast<uint8_t>(a), AsFloat(b));
    if (a != 1) return;
    mover.SendMoverMessage(1, 0.0f);
    mover.m_bGrounded = 0;
    mover.Jump().SetGained(0.0f);
}

void MoveByCharge(CMoverEx& mover, int32_t, int32_t b)
{
    if (IsLocalSimulation()) mover.Cast().MoveForward(mover.Cast().GetChargeDistance(), AsFloat(b));
}

void HoldWhileMoving(CMoverEx& mover, int32_t, int32_t)
{
    if (mover.CurrentAction().GetCurAction() && mover.CurrentAction().GetCurAction()->holdByMovement == 1)
        mover.SetStatus(OBJ_STATUS_SKILL_HOLD);
}

// The weapon's aim mode; mode 0 puts the aim of the weapon in the left hand back to its rest.
void SetWeaponTargetMode(CMoverEx& mover, int32_t a, int32_t)
{
    mover.Links().SetWeaponTargetMode(a);
    if (a != 0) return;
    CEquipItem* equip = mover.GetEquip();
    const CItem* weapon = equip ? equip->GetEquipItem(CharacterEquipmentModels::kLeftHandSlot) : nullptr;
    if (auto* entity = weapon ? dynamic_cast<CAttachItem*>(weapon->GetEntity()) : nullptr) entity->ResetWeaponTarget();
}

// The aura of the low 16 bits, in the local simulation.
void SetAura(CMoverEx& mover, int32_t a, int32_t)
{
    if (IsLocalSimulation()) mover.Aura().SetAura(static_cast<uint16_t>(a & 0xFFFF));
}

// The boss directing for the character this client drives, for b seconds.
void BossDirecting(CMoverEx& mover, int32_t, int32_t b)
{
    if (mover.Identity().IsLocalControl()) mover.Display().SetBossDepthDirecting(true, AsFloat(b));
}

void LockAttack(CMoverEx& mover, int32_t, int32_t)
{
    mover.CurrentAction().LockAttacks();
}

// 1000 turns to the target at once (offline only); another positive value faces the target while attacking at
// that turn speed; zero or below ends it and gives the saved speed back.
void FaceTargetInAttack(CMoverEx& mover, int32_t a, int32_t)
{
    if (a == kFaceTargetNow)
    {
        if (!IsLocalSimulation()) return;
        const CObjectMng* objects = CObjectMng::GetInstance();
        const CMover* target = objects ? objects->GetMoverObject(mover.GetTargetID()) : nullptr;
        if (!target) return;
        mover.SetDirectionTo(target->GetPosition());
        mover.SetDestYawMode(mover.Turn().GetDestYaw(), 2);
    }
    else if (a > 0)
    {
        mover.Turn().FaceTargetAt(static_cast<float>(a));
    }
    else
    {
        mover.Turn().StopFacingTarget();
    }
}

void ClearAlwaysEffects(CMoverEx& mover, int32_t, int32_t)
{
    if (auto* particles = mover.GetComponentOfType<VCharacterParticleComponent>())
        particles->ClearAlwaysContainerData(true);
}

void TimedHook(CMoverEx& mover, int32_t a, int32_t)
{
    mover.OnUserCommandTimed(1, static_cast<float>(a) / 1000.0f);
}

void PairHook(CMoverEx& mover, int32_t a, int32_t b)
{
    mover.OnUserCommandPair(a, AsFloat(b));
}

// Commands 1 to 22 by number; command 20 does nothing.
constexpr UserCommandHandler kUserCommands[] = {
    nullptr,             // 0
    EndAirHang,          // 1
    MoveTowardsTarget,   // 2
    SetDefenseType,      // 3
    UserValue,           // 4
    PlaySkillVideo,      // 5
    HookA,               // 6
    HookB,               // 7
    MarkTrap,            // 8
    SetMoveRampStart,    // 9
    SetSkillAction,      // 10
    SetAura,             // 11
    SetCounterWindow,    // 12
    MoveByCharge,        // 13
    HoldWhileMoving,     // 14
    SetWeaponTargetMode, // 15
    BossDirecting,       // 16
    LockAttack,          // 17
    FaceTargetInAttack,  // 18
    ClearAlwaysEffects,  // 19
    nullptr,             // 20
    TimedHook,           // 21
    PairHook,            // 22
};
} // namespace

// One user-data command of an action; b carries the bits of a float for the commands that take one.
void CMoverEx::ProcessUserCommand(int32_t command, int32_t a, int32_t b)
{
    if (command < 0 || static_cast<size_t>(command) >= std::size(kUserCommands) || !kUserCommands[command]) return;
    kUserCommands[command](*this, a, b);
}
