// A character's motions: the animation a motion plays (its key in the current stance, form and direction), the
// animations every character shares, the motion change with the sequence under it, the action-data set of the world
// kind, and the choice of the motion that follows when one ends.
#include "GameClient/GameObject/Character/CMoverEx.h"

#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/CharacterComponents.h"
#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/GamePlugin/AnimationTriggerDetectorComponent.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/GamePlugin/CItem.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"
#include "Platform/OS/Random.h"
#include "Platform/Physics/vHavokCharacterController.h"
#include "Platform/Physics/vHavokRigidBody.h"

#include <array>
#include <cmath>
#include <utility>

namespace
{
// ChangeMotion uses this step when a key has no animation name: it tries the key one step lower,
// then one step higher. Key 305 would lead to 205 and then 405.
constexpr int32_t kStanceKeyStep = 100;
constexpr int32_t kIdleAltVariant = 1;
// Knock-down immunity bit 1 also makes a knocked-down character stand up early and die standing.
constexpr uint8_t kImmunityStandUp = 0x2;
// Knock-down kind 2 ends in the air without a loop.
constexpr int16_t kKnockDownKindShort = 2;
// From this share of the sequence on, ClearMotion treats it as played out, even if the action's
// end time has not come yet.
constexpr float kSequenceEndProgress = 0.99f;

struct Registration
{
    MotionType motion;
    int32_t sub;
    int32_t stance;
    const char* name;
};

// In this table only spawn and idle have rows for stance 0. The hit, death and knock-back rows
// belong to stance 1.
constexpr Registration kSharedBefore[] = {
    {eMotion_Spawn, 0, 0, "N_Spawn"},
    {eMotion_Idle, 0, 0, "N_Idle_01"},
    // Both stances spawn with the same animation.
    {eMotion_Spawn, 0, 1, "N_Spawn"},
    {eMotion_Idle, 0, 1, "B_Idle_01"},
    {eMotion_DeathStand, 0, 1, "B_Death_Stand"},
    {eMotion_DeathDown, 0, 1, "B_Death_Down"},
    {eMotion_DeathDownWait, 0, 1, "B_Death_Down_Wait"},
    {eMotion_DamageL, 0, 1, "B_DMG_L"},
    {eMotion_DamageR, 0, 1, "B_DMG_R"},
    {eMotion_KnockBack, 0, 1, "B_KB_Start"},
    {eMotion_KnockBack, 1, 1, "B_KB_End"},
};

// Registered after the knock-down families, so the key of its last row is what RegisterAnimations
// returns.
constexpr Registration kSharedAfter[] = {
    {eMotion_Stun, 0, 1, "B_Stun"},
    {eMotion_JumpAirHit, 0, 1, "B_Jump_Air_Hit"},
};

// The part is the middle of an animation name: "B_KD_" + "Ham_F" + "_Down" gives
// "B_KD_Ham_F_Down".
struct KnockDownFamily
{
    MotionType motion;
    const char* part;
};

constexpr KnockDownFamily kKnockDownFamilies[] = {
    {eMotion_KnockDownStr, "Str"},
    {eMotion_KnockDownUpp, "Upp"},
    {eMotion_KnockDownHamF, "Ham_F"},
    {eMotion_KnockDownHamB, "Ham_B"},
};

// Phase suffixes of subs 1 to 6.
constexpr const char* kKnockDownPhases[] = {"_End", "_Down", "_Down_Hit", "_Air_Hit", "_Raise", "_Loop"};

// Players share the upward family's phases in every knock-down family.
constexpr const char* kPlayerKnockDownPart = "Upp";

// Reads OBJ_STATUS_DIE, which is a different status from the OBJ_STATUS_DEATH that PlaySequence
// and ClearMotion test. Do not swap one for the other.
bool IsDead(const CMoverEx& mover)
{
    return mover.IsStatus(OBJ_STATUS_DIE) != 0;
}

bool IsFrozen(const CMoverEx& mover)
{
    return mover.IsStatus(OBJ_STATUS_FREEZE) != 0;
}

// A sequence begins: the plug-in runs its triggers and tells the character whether it attacks now.
void BeginSequence(CMoverEx& mover, const std::string& sequenceName)
{
    // The log line reads the action's id, so it is written only while an action is current.
    if (mover.CurrentAction().GetCurAction())
        CDebugLog::GetInstance()->ShowLog(2, "SkillAction>> mover(%u) skill(%u) sequence(%s)", mover.GetID(),
                                          mover.CurrentAction().GetCurAction()->id, sequenceName.c_str());
    mover.ActionData().ChangeActionTrigger(sequenceName);
    // Null when the sequence has no action description. The flag then becomes false, and
    // RefreshActionState is still called, with null.
    const VAnimationInfo* description = mover.ActionData().GetActionDesc(mover, sequenceName);
    // The sequence's action is the one whose defence type the character falls back to.
    mover.m_bHasActionDesc = description != nullptr;
    mover.RefreshActionState(description);
}
} // namespace

// ---- animation selection ----

int32_t CMoverEx::GetMotionAnimKey(MotionType motion)
{
    const int32_t stance = m_stance.GetBattlePose();
    // Tested first, so a form's own animation wins over the direction, jump and idle rules below,
    // but only in battle pose.
    if (m_identity.HasFormVariant() && m_stance.GetBattlePose() && IsFormVariantMotionType(motion))
        return GetAnimIndex(motion, m_identity.GetFormVariant(), CharacterStance::kBattleStance);
    if (IsDirectionalMotionType(motion))
    {
        if (!m_bUpperBodyBlend) return GetAnimIndex(motion, 0, stance);
        // With the upper-body blend on, the legs follow the move direction. A direction without a
        // named animation falls back to variant 0.
        const int32_t key = GetAnimIndex(motion, m_byMoveDirType, stance);
        return GetAnimName(key).empty() ? GetAnimIndex(motion, 0, stance) : key;
    }
    if (motion == eMotion_JumpStart || motion == eMotion_JumpLoop)
    {
        // Directional jump variants start at 1: direction 0 plays variant 1, direction 3 plays
        // variant 4. Without the flag it is variant 1, and a variant with no name drops to variant
        // 0 at the end of the method.
        const int32_t variant = m_bJumpDirVariant ? m_byMoveDirType + 1 : 1;
        const int32_t key = GetAnimIndex(motion, variant, stance);
        if (!GetAnimName(key).empty()) return key;
    }
    else if (motion == eMotion_TurnL || motion == eMotion_TurnR)
        return GetAnimIndex(motion, m_sTurnVariant, CharacterStance::kBattleStance);
    else if (IsKnockDownMotionType(motion) || motion == eMotion_KnockBack)
        return GetAnimIndex(motion, m_sKnockDownPhase, CharacterStance::kBattleStance);
    else if (motion == eMotion_Idle)
    {
        // The random pick needs the second idle to exist. Rand() % 2 then gives variant 0 or 1,
        // and otherwise variant 0 is taken below.
        if (!GetAnimName(GetAnimIndex(motion, kIdleAltVariant, stance)).empty())
            return GetAnimIndex(motion, OS::Rand() % 2, stance);
    }
    else if (motion == eMotion_DeathDown && m_sMotion == eMotion_KnockDownHamB)
    {
        // Here m_sMotion must still be the motion being left, which is why ChangeMotion asks for
        // the key before it stores the new motion.
        const int32_t key = GetAnimIndex(motion, CharacterDeath::kDeathFlatVariant, stance);
        if (key != kNoAnimation) return key;
    }
    return GetAnimIndex(motion, 0, stance);
}

// Registers the character's own action sequences first, then the shared tables around the
// knock-down families. The result is that of the last registration, not a count or a success flag.
int32_t CMoverEx::RegisterAnimations()
{
    m_actionData.RegisterActionSequences(*this);
    int32_t result = kNoAnimation;
    for (const Registration& r : kSharedBefore) result = RegisterAnimInfo(r.motion, r.sub, r.name, r.stance);
    const bool player = GetType() == TYPE_OBJ_PLAYER;
    for (const KnockDownFamily& family : kKnockDownFamilies)
    {
        const std::string prefix = "B_KD_";
        // Sub 0, the start, keeps the family's own name for players too; only the later phases are
        // shared.
        result = RegisterAnimInfo(family.motion, 0, prefix + family.part + "_Start", CharacterStance::kBattleStance);
        const std::string part = player ? kPlayerKnockDownPart : family.part;
        // Sub 2 of eMotion_KnockDownStr takes phase entry 1, "_Down": a player gets
        // "B_KD_Upp_Down", another character "B_KD_Str_Down".
        for (int32_t sub = 1; sub <= 6; ++sub)
            result = RegisterAnimInfo(family.motion, sub, prefix + part + kKnockDownPhases[sub - 1],
                                      CharacterStance::kBattleStance);
    }
    for (const Registration& r : kSharedAfter) result = RegisterAnimInfo(r.motion, r.sub, r.name, r.stance);
    return result;
}

namespace
{
// A body that stopped colliding high above its last safe floor collides again once it stands near that floor; a
// character held by a fixed body keeps its controller's collision off.
void RestoreSafeHeightCollision(CMoverEx& mover)
{
    constexpr float kSafeFloorReach = 10.0f;
    const hkvVec3& safe = mover.GetSafePos();
    // A zero safe position counts as none recorded. Only the height is compared: with a safe floor
    // at 100, a body at 109 collides again and one at 111 does not.
    if (!mover.m_bSafeHeightCollisionOff || safe.isZero() || mover.GetComponentOfType<vHavokRigidBody>() ||
        std::fabs(mover.GetPosition().z - safe.z) > kSafeFloorReach)
        return;
    mover.m_bSafeHeightCollisionOff = 0;
    mover.SetCollisionEnable(1);
}
} // namespace

// ---- motion change and sequences ----

void CMoverEx::ChangeMotion(MotionType motion, int32_t reset, int32_t)
{
    // The refusals from here to the sequence check come before anything is changed, so a refused
    // change leaves the old motion intact.
    if (m_bMotionLocked || m_breakableParts.IsBreakMotionPlaying() || IsFrozen(*this)) return;
    int32_t key = GetMotionAnimKey(motion);
    if (GetAnimName(key).empty())
    {
        // The stance lacks this animation, so a neighbouring stance lends its own, the lower one
        // first. With neither, the change is refused.
        const int32_t first = key;
        key = first - kStanceKeyStep;
        if (GetAnimName(key).empty()) key = first + kStanceKeyStep;
        if (GetAnimName(key).empty()) return;
    }
    if (!GetAnimSeq(key)) return;
    m_movement.ResetEventStartPos();
    // What the old motion still had queued must not outlive it.
    CancelPendingActions();

    // The status outlasts the sequence, so leaving for a motion outside the evade group has to end
    // it here. A dash is looked at only when no evade was ended.
    if (IsStatus(OBJ_STATUS_EVADE) && motion != eMotion_Evade && motion != eMotion_Roll &&
        motion != eMotion_SpecialEvade && motion != eMotion_JumpMove)
        OnEvadeEnd(motion);
    else if (IsDashing() && !IsDashMotionType(motion))
        OnDashEnd(eMotion_None);

    // Slow time started by an action ends with the motion. Slow time from another source does not
    // carry this mark and keeps running.
    if (m_slowTime.IsSetByAction())
    {
        m_slowTime.SetByAction(false);
        if (GetSlowTime() > 0.0f) SetSlowTime(0.0f, 1.0f);
    }
    PlaySequence(key, reset);
    if (IsAirMotionType(motion) || motion == eMotion_JumpAirHit)
    {
        SendMoverMessage(1, 0.0f);
        m_fLandTimer = 0.0f;
    }
    // Collision stays off only within a knock-down, while the character flies or is still in phase
    // 0. GetNextMotion sets the phase before it asks for the motion, so the phase read here is the
    // new one.
    if (m_bCollisionOff && (!IsKnockDownMotionType(motion) || (!IsFlying() && m_sKnockDownPhase != 0)))
    {
        SetCollisionEnable(1);
        m_bCollisionOff = 0;
    }
    if (motion == eMotion_Stand)
    {
        m_iState &= ~LOCATION_LOCKED;
        m_dwWaitStart = 0;
        RestoreSafeHeightCollision(*this);
    }
    // The resume of a hit in the air is for the motion that follows it only.
    m_hitState.SetAirHitPending(false);
    // Storing the direction lets UpdateMoveMotion notice a later turn and restart the motion for
    // it.
    if (IsMovingMotionType(motion))
    {
        m_moveMotion.NoteMoveDirection(m_byMoveDirType);
        SetMoveSpeed(CalcMoveSpeed());
    }
    SetAnimMotionDelta(true);
    // A motion that is not movement drops the destination, or the character would go on walking
    // under it. Landing, actions and dashes keep theirs, and so does a character that is not
    // controlled locally.
    if (!IsMoveMotionType(motion) && !IsLandMotionType(motion) && GetMovePosition().IsSet() && !IsInAction() &&
        !IsDashing() && m_identity.IsLocalControl())
        MoveingValueClear();
    m_action.UnlockAttacks();
    // PlaySequence derived m_sMotion from the key it played, which may be the stand fallback. The
    // requested motion replaces it, since GetNextMotion decides from this field.
    m_sMotion = motion;
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    // The name comes from the key now playing, so summons follow the animation really shown,
    // including a borrowed stance. Only summons that name this character as owner take part.
    const std::string name = GetAnimName(GetCurrentAnimKey());
    for (const auto& [summonKey, summonId] : m_summons.GetSummons())
        if (CMoverEx* summon = objects->GetMonster(summonId); summon && summon->Summons().GetOwnerID() == GetID())
            summon->PlaySequenceByName(name, 1);
    objects->RemoveChainsOfOwner(this);
}

// The step under every motion change here: it plays a key, restarts what hangs on the sequence and
// starts its triggers. False means nothing was touched. Unlike ChangeMotion it does not test for
// freezing.
bool CMoverEx::PlaySequence(int32_t key, int32_t reset)
{
    if (m_bMotionLocked || m_breakableParts.IsBreakMotionPlaying()) return false;
    if (IsStatus(OBJ_STATUS_DEATH) && !m_death.ReactsWhileDying()) return false;
    if (key == kNoAnimation) return false;
    const int32_t blend = m_bUpperBodyBlend && key != m_iUpperBodyAnim ? 0 : 1;
    // A key without a sequence plays the stand of the current stance instead, and m_sMotion below
    // then becomes the motion of that stand.
    const int32_t played = GetAnimSeq(key) ? key : GetAnimIndex(eMotion_Stand, 0, m_stance.GetBattlePose());
    // Worked out before ChangeSequence, while the current key is still the old one. Asking for the
    // running key with reset 0 does not count as a beginning, so its triggers are not started a
    // second time.
    const bool begins = reset != 0 || played != GetCurrentAnimKey();
    ChangeSequence(GetCurrentAnimKey(), played, reset, blend);
    m_hitState.ClearKnockBackDir();
    m_idle.Restart(FrameClock::GameTime());
    m_sMotion = AnimKeyToMotion(played);
    m_counterStance.Close();
    if (begins) BeginSequence(*this, GetAnimName(played));
    return true;
}

void CMoverEx::PlaySequenceByName(const std::string& name, int32_t reset)
{
    if (m_bMotionLocked) return;
    PlaySequence(GetAnimIndex(name), reset);
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    for (const auto& [summonKey, summonId] : m_summons.GetSummons())
        if (CMoverEx* summon = objects->GetMonster(summonId); summon && summon->Summons().GetOwnerID() == GetID())
        {
            // The call recurses, so a summon passes the sequence on to its own summons. The speed
            // is copied afterwards to keep both in step.
            summon->PlaySequenceByName(name, 1);
            summon->SetAnimSpeed(GetAnimSpeed());
        }
}

// The server's motion message: the motion with its variant (a knock-down's phase).
void CMoverEx::SetMotionAndSub(MotionType motion, int16_t sub)
{
    // The key is built straight from the given variant, without the choices of GetMotionAnimKey,
    // so the character shows exactly the phase in the message.
    const int32_t key = GetAnimIndex(motion, sub, m_stance.GetBattlePose());
    // A repeated message for the animation already playing changes nothing and does not restart
    // it.
    if (key == GetCurrentAnimKey()) return;
    // The old motion is closed first. This may itself choose a following motion, which the
    // PlaySequence below then replaces.
    ClearMotion();
    m_summons.FadeOutSummons(false);
    CancelPendingActions();
    PlaySequence(key, 1);
    m_sMotion = motion;
    // GetNextMotion carries the knock-down on from this phase.
    if (IsKnockDown()) m_sKnockDownPhase = sub;
}

// The action-data set (particle events and animation triggers) of the world kind: 1 district, 0 lobby,
// else the general set; the character's two components are made again for it.
void CMoverEx::ChangeActionDataSet(int32_t worldKind)
{
    const ActionDataNames current = ActionData().GetActionDataNames();
    const std::string& particle = current.particleFile;
    // Only the district and lobby sets are recognised as already loaded. For any other kind the
    // components are made again on each call.
    if ((worldKind == 1 && particle.find("_District") != std::string::npos) ||
        (worldKind == 0 && particle.find("_Lobby") != std::string::npos))
        return;
    const ActionDataNames renamed = RenameActionDataSet(current, worldKind);
    ReplaceParticleComponent(*this, renamed.particleFile);
    ReplaceTriggerComponent(*this, renamed.triggerFile);
    // Looked up after the replacement, because the jump data has to go into the new component.
    if (auto* triggers = GetComponentOfType<AnimationTriggerDetectorComponent>())
        triggers->LoadJumpData(kPlayerJumpData);
}

// ---- sequencing ----

void CMoverEx::ClearMotion()
{
    if (IsStatus(OBJ_STATUS_DEATH) && !m_death.ReactsWhileDying()) return;
    // The motion is still running only if both hold: the end time lies ahead and progress is below
    // the limit. With the end at 12.0 and the time at 11.5, progress 0.5 returns here and 0.99
    // goes on.
    if (FrameClock::GameTime() < m_action.GetEndTime() && m_fAnimProgress < kSequenceEndProgress) return;
    m_motionHeld = false;
    if (m_extraInput.IsSpent())
    {
        m_charge.EndTime();
        m_extraInput.Finish();
        if (m_action.GetStage() == 3) return;
    }
    m_moveMotion.EndClearPending();
    if (KeepMotionOnClear()) return;
    const MotionType next = GetNextMotion();
    // The reset of 1 matters: knock-down phases return the same motion with a new phase, and it
    // has to start over. eMotion_None leaves the present motion as it is.
    if (next != eMotion_None) ChangeMotion(next, 1, 1);
}

// Choosing also moves state on: it advances the knock-down phase, may call RealDie and may begin
// the armour-break loop. Call it once for each motion that ended, not as a query.
MotionType CMoverEx::GetNextMotion()
{
    MotionType next = eMotion_Stand;
    const MotionType current = m_sMotion;
    // A dead character dies on the ground, or standing with the stand-up immunity.
    const auto dieOnGround = [&]
    {
        next = (m_byReactionImmunity & kImmunityStandUp) ? eMotion_DeathStand : eMotion_DeathDown;
        RealDie(next);
    };
    if (current == eMotion_KnockBack)
    {
        // Knock-back runs through this twice: the start leads to the end phase of the same motion,
        // and the end is marked finished and leaves the stand chosen above.
        if (m_sKnockDownPhase == eKnockDown_Start)
        {
            m_sKnockDownPhase = eKnockDown_End;
            next = eMotion_KnockBack;
        }
        else
            m_sKnockDownPhase = eKnockBack_Finished;
    }
    else if (IsKnockDown())
    {
        switch (m_sKnockDownPhase)
        {
        case eKnockDown_Start:
            // Still in the air, the character loops until it lands. On the ground it goes to the
            // end phase, unless it is dead, when the death motion replaces that.
            if (IsFlying())
            {
                if (m_sKnockDownKind == kKnockDownKindShort) return eMotion_None;
                m_sKnockDownPhase = eKnockDown_Loop;
                m_fAirLoopTime = 0.0f;
                next = current;
            }
            else
            {
                m_sKnockDownPhase = eKnockDown_End;
                next = current;
                if (IsDead(*this)) dieOnGround();
            }
            break;
        // The body has hit the ground. The short kind stands up at once, and its direct return
        // skips the buff and falling checks at the end of the method.
        case eKnockDown_End:
            if (IsDead(*this))
                dieOnGround();
            else if (m_sKnockDownKind == kKnockDownKindShort)
                return eMotion_Stand;
            else
            {
                m_sKnockDownPhase = eKnockDown_Down;
                next = current;
            }
            break;
        // The loop passes to the end phase without asking about death; that phase asks when it
        // ends.
        case eKnockDown_Loop:
            m_sKnockDownPhase = eKnockDown_End;
            next = current;
            break;
        case eKnockDown_DownHit:
            if (m_byReactionImmunity & kImmunityStandUp) return eMotion_Stand;
            m_sKnockDownPhase = eKnockDown_Down;
            next = current;
            break;
        case eKnockDown_AirHit:
            if (IsFlying())
            {
                m_sKnockDownPhase = eKnockDown_Loop;
                m_fAirLoopTime = 0.0f;
            }
            else
                m_sKnockDownPhase = eKnockDown_End;
            next = current;
            break;
        // Phases without a case of their own lead to standing, so a character that is dead by now
        // dies on its feet.
        default:
            if (IsDead(*this))
            {
                next = eMotion_DeathStand;
                RealDie(next);
            }
            break;
        }
    }
    else if (IsStatus(OBJ_STATUS_ATTACK) && m_action.GetCurAction() && m_action.GetStage() != 3)
    {
        // NextStageMotion sets the flag when its motion is final. Otherwise the motion still
        // passes through the buff and falling checks below.
        bool answered = false;
        next = m_action.NextStageMotion(answered);
        if (answered) return next;
    }
    else if (current == eMotion_JumpStart || current == eMotion_JumpAirHit)
        next = IsFlying() ? eMotion_JumpLoop : eMotion_JumpLand;
    else if (current == eMotion_DashJumpStart)
        next = IsFlying() ? eMotion_DashJumpLoop : eMotion_DashJumpEnd;
    else if (current == eMotion_InteractionStart)
        next = eMotion_InteractionLoop;
    else if (current == eMotion_InteractionLoop)
        next = eMotion_InteractionEnd;
    else if (IsStatus(OBJ_STATUS_ATTACK))
    {
        // Reached by an attack without a current action or in stage 3. An air attack goes back to
        // falling, with the whole body in one sequence again.
        if (m_iAirAttack == 1)
        {
            next = eMotion_JumpLoop;
            m_bUpperBodyBlend = 0;
        }
    }
    else if (current == eMotion_DeathStand || current == eMotion_DeathDown)
        next = eMotion_DeathDownWait;
    else if (current == eMotion_SABreakStart)
    {
        next = eMotion_SABreakLoop;
        m_superArmorBreak.BeginLoop();
    }
    else if (current == eMotion_DashStart)
        next = eMotion_DashLoop;
    // Standing is replaced by a buff's own motion first, and only then by falling for a player in
    // the air.
    if (next == eMotion_Stand && m_buffs.GetBuffMotion() != eMotion_None) return m_buffs.GetBuffMotion();
    if (next == eMotion_Stand && GetType() == TYPE_OBJ_PLAYER && IsFlying()) return eMotion_JumpLoop;
    return next;
}

void CMoverEx::CheckIdleTime()
{
    if (!m_identity.IsLocalControl() && GetType() != TYPE_OBJ_NPC) return;
    if (m_sMotion != eMotion_Stand || m_stance.GetBattlePose()) return;
    // Tested last before the roll, so a check is taken only by a character that really stands out
    // of battle.
    if (!m_idle.TakeCheck(FrameClock::GameTime())) return;
    if (m_idle.IsChosen(OS::Rand() % 100)) ChangeMotion(eMotion_Idle, 1, 1);
}

void CMoverEx::EndUpperBodyAction()
{
    ActionBufferQueue& queue = GetActionBuffer();
    // The local character also drops these three buffered kinds; kind 7 is removed below for
    // everyone.
    if (m_identity.IsLocalControl())
        for (const uint8_t kind : {1, 6, 8}) queue.RemoveKind(kind);
    m_charge.EndTime();
    m_action.ClearEndTime();
    if (m_bUpperBodyBlend)
    {
        m_bUpperBodyBlend = 0;
        m_iUpperBodyAnim = -1;
    }
    queue.RemoveKind(7);
    ClearAllParticles();
    m_summons.FadeOutSummons(true);
}

// Goes through ChangeMotion, so a locked or frozen character keeps its attack motion.
void CMoverEx::CancelAttackMotion()
{
    if (IsStatus(OBJ_STATUS_ATTACK)) ChangeMotion(eMotion_Stand, 1, 1);
}

// An m_iActionControl of -1 means no control action. The attack status alone is not enough: it
// also needs a current action and an upper-body animation that is playing.
bool CMoverEx::IsInAction() const
{
    return m_iActionControl != -1 ||
           (IsStatus(OBJ_STATUS_ATTACK) && m_action.GetCurAction() && IsUpperBodyAnimationPlaying());
}

void CMoverEx::PopChargeTarget()
{
    uint32_t id = 0;
    if (!m_targetMarks.TakeChargeTarget(id)) return;
    SetTargetID(id);
    CObjectMng* objects = CObjectMng::GetInstance();
    // The target may be gone. The cast of a null pointer gives null, so its mark is skipped while
    // the target id stays set.
    if (auto* target = dynamic_cast<CMoverEx*>(objects ? objects->GetMoverObject(id) : nullptr))
        target->TargetMarks().SetTargetingMark(*target, 0);
}

// The world kind changed: the kind's action data, and every worn part made again for it in the order in which the
// parts rest on one another (each base part with the item over it, then the items that cover the whole body);
// nothing for the kind in force unless forced or the character has no animations yet.
void CMoverEx::RefreshForWorldKind(int32_t worldKind, int32_t force)
{
    constexpr int32_t kWorldKindKeepsActionData = 3;
    // Each pair is a base part and the item slot worn over it: base part 3 is loaded, then slot 8.
    // The item is loaded even when the base part is missing.
    constexpr std::array<std::pair<uint8_t, uint8_t>, 6> kPartsWithItems{
        {{3, 8}, {6, 15}, {4, 6}, {5, 11}, {1, 12}, {2, 13}}};
    constexpr std::array<uint8_t, 5> kCoveringSlots{9, 16, 3, 4, 2};
    // The registration count lets the first refresh through even when the world kind equals the
    // one in force.
    if (worldKind == g_nActionDataSet && force == 0 && GetRegistrationCount() > 0) return;
    if (worldKind != kWorldKindKeepsActionData) ChangeActionDataSet(worldKind);
    // With no current key, the next PlaySequence counts as a beginning and starts its triggers,
    // even for the animation shown before.
    SetCurrentAnimKey(-1);
    OnWorldKindRefreshing();
    if (CEquipItem* equip = GetEquip())
    {
        for (const auto& [part, slot] : kPartsWithItems)
        {
            if (CItem* base = equip->GetBaseEquipItem(part); base && base->IsValid())
                EquipmentModels().LoadItem(base, 0);
            if (equip->IsEquip(slot)) EquipmentModels().LoadItem(equip->GetEquipItem(slot), 0);
        }
        for (const uint8_t slot : kCoveringSlots)
            if (equip->IsEquip(slot)) EquipmentModels().LoadItem(equip->GetEquipItem(slot), 0);
    }
    OnWorldKindRefreshed();
    EquipmentModels().UpdateWeaponVisibility();
    for (uint8_t slot = 0; slot < CEquipItem::kSlotCount; ++slot)
        EquipmentModels().AttachEquipEffect(slot);
}
