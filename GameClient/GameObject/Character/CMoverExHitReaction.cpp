// A hit's effect on the body: the super-armour gauge and defence type, the hit points, the combat lines of
// player-versus-player areas, the start of a death, the reaction motion with the launch and fall of knock-downs,
// turning to the attacker, the upper-body flinch, the push and the shake of the bones.
#include "GameClient/GameObject/Character/CMoverEx.h"

#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/GameObject/HitResult.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "Platform/GamePlugin/AnimationTriggerDetectorComponent.h"
#include "Platform/OS/Random.h"

#include <cmath>

namespace
{
constexpr uint8_t kImmunityKnockDown = 0x1;
constexpr uint8_t kImmunityKnockBack = 0x2;
constexpr uint8_t kUninterruptibleActionKind = 8;
constexpr float kBoneShakeTime = 0.082f;
constexpr int32_t kBoneShakeCount = 500;
constexpr float kBoneShakeSize = 5.5f;
constexpr uint16_t kTextDamageDealt = 35116;
constexpr uint16_t kTextDamageTaken = 35117;
constexpr uint16_t kTextKilled = 679;

// The motions are tested as a range, so the knock-down values must stay together in the enum, from
// Str first to HamB last.
bool IsKnockDownMotion(MotionType motion)
{
    return motion >= eMotion_KnockDownStr && motion <= eMotion_KnockDownHamB;
}

std::u16string NameOf(const CMoverEx* mover)
{
    if (const auto* player = dynamic_cast<const CPlayer*>(mover)) return player->GetNameW();
    return u"Unkwown";
}

// The combat lines of player-versus-player areas in the chat.
void PostCombatLines(CMoverEx& mover, const HitResult& hit, const CMoverEx* attacker, bool died)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    CPlayer* me = objects ? objects->GetMyPlayer() : nullptr;
    ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    if (!me || !chat || !objects->IsPvPMap()) return;
    const std::u16string damage = [&]
    {
        const std::string text = std::to_string(hit.nDamage);
        return std::u16string(text.begin(), text.end());
    }();
    const bool targetIsPlayer = mover.GetType() == TYPE_OBJ_PLAYER;
    const bool attackerIsPlayer = attacker && attacker->GetType() == TYPE_OBJ_PLAYER;
    if (attacker == me && targetIsPlayer)
    {
        if (CMyPlayer* local = objects->GetMyPlayer()) local->Status().CombatTimer().Start();
        const std::u16string values[] = {NameOf(&mover), damage};
        if (hit.nDamage > 0) chat->AddSystemMessageArgs(kTextDamageDealt, 2, values);
    }
    else if (&mover == me && attackerIsPlayer)
    {
        if (CMyPlayer* local = objects->GetMyPlayer()) local->Status().CombatTimer().Start();
        const std::u16string values[] = {NameOf(attacker), damage};
        if (hit.nDamage > 0) chat->AddSystemMessageArgs(kTextDamageTaken, 2, values);
    }
    if (!targetIsPlayer || !died || !attacker) return;
    const CMoverEx* killer = attacker;
    if (!attackerIsPlayer)
    {
        // A kill by something that is no player is credited to its owner if that owner is a
        // player; otherwise no line is posted.
        const auto* owner = dynamic_cast<const CMoverEx*>(objects->GetMoverObject(attacker->GetOwnerID()));
        if (!owner || owner->GetType() != TYPE_OBJ_PLAYER) return;
        killer = owner;
    }
    const std::u16string values[] = {NameOf(killer), NameOf(&mover)};
    chat->AddSystemMessageArgs(kTextKilled, 2, values);
}

void StartDelayedDeath(CMoverEx& mover)
{
    mover.m_fDeathDelay = 1.0f;
    // A further call sets the delay back to 1, but the limit of 5 is set only while none is
    // running, so repeated hits don't renew it.
    if (mover.m_fDeathDelayLimit <= 0.0f) mover.m_fDeathDelayLimit = 5.0f;
}

// The launch, slam and knock-down of a hit: true when the body is launched.
bool StartKnockDownMove(CMoverEx& mover, const HitResult& hit, MotionType reaction)
{
    const uint8_t type = hit.byReactionType;
    const float z = hit.vExtraMove[2];
    // The first two values of the extra move are the push and the third is the launch height: a
    // push of 30 and 40 gives a flight value of 50.
    const float push = std::sqrt(hit.vExtraMove[0] * hit.vExtraMove[0] + hit.vExtraMove[1] * hit.vExtraMove[1]);
    const auto horizontal = [&]
    {
        mover.HitState().StartFlight(push);
        mover.m_fFlySpeed = hit.fFlySpeed;
    };
    const float gained = mover.Jump().GetGained();
    // Height already gained in the air is taken off the new launch, but at least 50 remains: 200
    // wanted with 120 gained gives 80, and with 180 gained it gives 50. The slam below uses the
    // full height instead.
    const float launchHeight = gained > 0.0f ? std::max(z - gained, 50.0f) : z;
    switch (type)
    {
    case HitResult::kReactLaunch:
    case HitResult::kReactKnockDown:
        mover.Jump().StartVerticalMove(launchHeight, 0, mover.IsFlying());
        horizontal();
        mover.Jump().SetApexHangTime(0.3f);
        // DamageReaction looks for exactly this 3.0 to replace it with a random time under local
        // simulation, so both places must change together.
        mover.m_fDownTime = 3.0f;
        mover.SetMoveingInFly(1);
        return true;
    case HitResult::kReactSlam:
        mover.Jump().StartVerticalMove(z, 0, mover.IsFlying());
        horizontal();
        mover.Jump().SetApexHangTime(0.3f);
        mover.m_fDownTime = 3.0f;
        // A slam on a body in the air, or on one ChooseHitReaction marked as pending, first moves
        // it to the ground: ground at 100 and body at 350 give a move of -250. The hang time is
        // then shorter as well.
        if (mover.IsFlying() || mover.HitState().IsAirHitPending())
        {
            hkvVec3 ground = mover.GetPosition();
            if (mover.CheckLandZPos(ground, mover.m_fGroundCheckRange, 0.0f))
                mover.IncMotionDeltaUser(hkvVec3(0.0f, 0.0f, ground.z - mover.GetPosition().z));
            mover.Jump().SetHangTime(0.05f);
        }
        else
            mover.Jump().SetHangTime(0.2f);
        mover.SetMoveingInFly(1);
        return true;
    default: break;
    }
    if (mover.IsFlying() && IsKnockDownMotion(reaction))
    {
        // Hit types that launch nothing can still end in a knock-down motion in the air. They
        // start a vertical move without fly speed, yet the function returns false, so the caller
        // doesn't treat them as a launch.
        mover.HitState().StartFlight(push);
        mover.m_fFlySpeed = 0.0f;
        mover.SetMoveingInFly(0);
        mover.Jump().StartVerticalMove(z, 0, mover.IsFlying());
        // The power is read after the vertical move has started, so it belongs to that move. At 0
        // the body hangs at once for 0.3; otherwise the 0.3 applies at the top of the rise.
        const bool powerless = mover.Jump().GetPower() == 0.0f;
        mover.Jump().SetHangTime(powerless ? 0.3f : 0.0f);
        mover.Jump().SetApexHangTime(powerless ? 0.0f : 0.3f);
        mover.m_fDownTime = 3.0f;
    }
    return false;
}

void PlayHitReaction(CMoverEx& mover, const HitResult& hit, MotionType reaction, bool launched, bool breakMarked)
{
    mover.CurrentAction().ClearEndTime();
    mover.CurrentAction().SetStage(0);
    mover.BlendOutUpperBodyAnimation();
    mover.MoveingValueClear();
    if (mover.IsStatus(OBJ_STATUS_ATTACK)) mover.EndUpperBodyAction();
    mover.ChangeMotion(reaction, 1, 1);
    mover.Summons().FadeOutSummons(true);
    if (mover.IsMyPlayer()) mover.Cast().SetComboIndex(0);
    const bool fixedClass = mover.Identity().IsFixedClass();
    if (!fixedClass && !breakMarked && !mover.IsMyPlayer() && !mover.IsHitDown())
    {
        // The body turns against the hit's yaw. DamageReaction has already brought that yaw into
        // -180 to 180, so one correction is enough: 90 becomes 270 and then -90.
        float yaw = hit.fHitYaw + 180.0f;
        if (yaw > 180.0f) yaw -= 360.0f;
        mover.SetDestYawMode(yaw, 2);
    }
    // Reactions that leave the body on its feet end here. What follows is for launched or
    // knocked-down bodies, which lose their collision if they have physics control.
    if (!launched && !IsKnockDownMotion(reaction)) return;
    if (launched)
    {
        mover.m_fLandTimer = 0.0f;
        mover.HitState().SetHitYaw(hit.fHitYaw);
        mover.SendMoverMessage(1, 0.0f);
    }
    mover.HitState().ClearKnockBackDir();
    if (mover.GetPhysicsControl())
    {
        mover.m_bCollisionOff = 1;
        mover.SetCollisionEnable(0);
    }
}

// The upper body flinches when the body itself must not react.
void FlinchUpperBody(CMoverEx& mover)
{
    const bool player = mover.GetType() == TYPE_OBJ_PLAYER;
    const bool left = OS::Rand() % 2 == 0;
    const char* name = player ? (left ? "B_DMG_W_L" : "B_DMG_W_R") : (left ? "B_DMG_L" : "B_DMG_R");
    const int32_t key = mover.GetAnimIndex(name);
    if (key < 0) return;
    // The local player's trigger detector follows the flinch animation.
    if (mover.IsMyPlayer())
        if (auto* detector = mover.GetComponentOfType<AnimationTriggerDetectorComponent>())
            detector->RefreshEvents(name);
    mover.UpperDamageAnimation(0.3f, key);
}
} // namespace

// Besides choosing a motion this writes m_sKnockDownPhase and may mark an air hit as pending, so
// it is no mere query. DamageReaction calls it at most once per hit, before StartKnockDownMove
// reads the mark. The body's state is tested in order: lying, in the air, then the rest.
MotionType CMoverEx::ChooseHitReaction(uint8_t type, float, uint8_t grade, uint8_t power)
{
    const bool knockDownImmune = (m_byReactionImmunity & kImmunityKnockDown) != 0;
    // Immunity turns a knock-back or knock-down into a light hit instead of dropping it, unless
    // the hit's power overrides the immunity.
    if (!IgnoresReactionImmunity(power))
    {
        if ((m_byReactionImmunity & kImmunityKnockBack) && type == HitResult::kReactKnockBack)
            type = HitResult::kReactLight;
        else if (knockDownImmune && type >= HitResult::kReactLaunch && type <= HitResult::kReactKnockDown)
            type = HitResult::kReactLight;
    }
    const auto keep = [&](int16_t phase)
    {
        m_sKnockDownPhase = knockDownImmune ? int16_t{eKnockDown_Start} : phase;
        return m_sMotion;
    };
    const auto start = [&](MotionType motion)
    {
        m_sKnockDownPhase = eKnockDown_Start;
        return motion;
    };
    if (IsHitDown())
    {
        switch (type)
        {
        case HitResult::kReactLaunch:
            if (m_sMotion == eMotion_KnockDownHamB || m_sMotion == eMotion_KnockDownHamF) return keep(eKnockDown_DownHit);
            return start(eMotion_KnockDownUpp);
        case HitResult::kReactSlam:
            // The mark makes StartKnockDownMove treat the lying body like one in the air and place
            // it on the ground.
            m_hitState.SetAirHitPending(true);
            if (m_sMotion == eMotion_KnockDownHamB || m_sMotion == eMotion_KnockDownHamF ||
                m_sMotion == eMotion_KnockDownStr)
                return start(eMotion_KnockDownHamB);
            return start(eMotion_KnockDownHamF);
        case HitResult::kReactKnockDown: return start(eMotion_KnockDownStr);
        default: return keep(eKnockDown_DownHit);
        }
    }
    if (IsFlying())
    {
        switch (type)
        {
        case HitResult::kReactSlam:
            m_hitState.SetAirHitPending(IsKnockDown());
            if (m_sMotion == eMotion_KnockDownHamB || m_sMotion == eMotion_KnockDownHamF)
                return start(eMotion_KnockDownHamB);
            return start(eMotion_KnockDownHamF);
        case HitResult::kReactLaunch: return start(eMotion_KnockDownUpp);
        case HitResult::kReactKnockDown: return start(eMotion_KnockDownStr);
        default: break;
        }
        if (GetType() == TYPE_OBJ_PLAYER)
        {
            // A player in the air who is not yet knocked down plays the air-hit motion for the
            // hits left at this point; a knock-back or an earlier knock-down brings the full fall.
            if (IsKnockDown() || type == HitResult::kReactKnockBack) return start(eMotion_KnockDownStr);
            m_sKnockDownPhase = eKnockDown_AirHit;
            return eMotion_JumpAirHit;
        }
        // With knock-down kind 2 both the motion and its phase stay untouched.
        if (IsKnockDown()) return m_sKnockDownKind == 2 ? m_sMotion : keep(eKnockDown_AirHit);
        m_sKnockDownPhase = knockDownImmune ? eKnockDown_Start : eKnockDown_AirHit;
        return eMotion_KnockDownStr;
    }
    if (m_phase.CheckPhaseHitMotion(grade) && IsLocalSimulation()) return m_phase.GetSpecialHitMotion();
    MotionType answer = eMotion_DamageL;
    switch (type)
    {
    case HitResult::kReactNone: answer = eMotion_None; break;
    case HitResult::kReactLight:
        // Light hits in a row alternate between left and right, so each one starts a different
        // motion. The first picks a side at random, which relies on DamageR directly following
        // DamageL in the enum.
        if (m_sMotion == eMotion_DamageL)
            answer = eMotion_DamageR;
        else if (m_sMotion == eMotion_DamageR)
            answer = eMotion_DamageL;
        else
            answer = static_cast<MotionType>(eMotion_DamageL + OS::Rand() % 2);
        break;
    case HitResult::kReactLaunch: answer = eMotion_KnockDownUpp; break;
    case HitResult::kReactSlam: answer = eMotion_KnockDownHamB; break;
    case HitResult::kReactKnockDown: answer = eMotion_KnockDownStr; break;
    case HitResult::kReactKnockBack: answer = eMotion_KnockBack; break;
    case HitResult::kReactStun: answer = eMotion_Stun; break;
    default: break;
    }
    // A body still at the start of a knock-down must not drop into a standing reaction, so an
    // answer outside the knock-down range becomes the launch motion.
    if (IsKnockDown() && m_sKnockDownPhase == eKnockDown_Start && !IsKnockDownMotion(answer)) answer = eMotion_KnockDownUpp;
    if (answer >= eMotion_KnockBack && answer <= eMotion_KnockDownHamB) m_sKnockDownPhase = eKnockDown_Start;
    return answer;
}

// The hit is changed on the way: its yaw is normalised and its type and grade may be lowered, and
// later steps rely on that. Hit points and chat lines are settled before the first return, so a
// suppressed reaction never loses the damage.
void CMoverEx::DamageReaction(HitResult& hit)
{
    m_idle.Restart(FrameClock::GameTime());
    m_hitState.SetLastDamage(hit.nDamage);
    SetCurSuperArmorGage(hit.fCurSuperArmorGage);
    bool breakMarked = false;
    if (hit.byDefenceType != HitResult::kKeepDefenceType)
    {
        // The gauge breaks when state 4 holds and the hit leaves nothing of it. The defence type
        // then drops to 0 for the break time, and the answer of Mark later swaps the reaction for
        // the break motion.
        if (GetMaxSuperArmorGage() > 0.0f && m_byDefenseTypeState == 4 && hit.fCurSuperArmorGage <= 0.0f)
        {
            SetCurSuperArmorGage(0.0f);
            SetRestoreDefenseType();
            breakMarked = m_superArmorBreak.Mark();
            SetDefenseType(0, m_superArmorBreak.GetBreakTime());
        }
        else if (!IsLocalSimulation())
            SetDefenseType(hit.byDefenceType, m_fDefenseTime);
    }
    CObjectMng* objects = CObjectMng::GetInstance();
    auto* attacker = objects ? dynamic_cast<CMoverEx*>(objects->GetMoverObject(hit.dwAttackerID)) : nullptr;
    if (attacker) attacker->ActionTriggers().LandLinkSkillHit();
    const bool died = DamageProcessHP(hit.dwAttackerID, hit.nDamage, hit.byDamageFlag, hit.byHitPart) != 0;
    PostCombatLines(*this, hit, attacker, died);
    // One full turn is added or taken: 270 becomes -90 and -200 becomes 160.
    if (hit.fHitYaw > 180.0f)
        hit.fHitYaw -= 360.0f;
    else if (hit.fHitYaw < -180.0f)
        hit.fHitYaw += 360.0f;
    // An action of this kind is not interrupted: the damage has counted above, but motion, push
    // and shake are left out.
    if (m_action.GetCurAction() && m_action.GetCurAction()->actionKind == kUninterruptibleActionKind) return;
    // A death passes whatever the hit says; otherwise the gate must be 0 or the pass flag set.
    const bool passes = died || hit.byReactionGate == 0 || hit.byReactionPass != 0;
    // A knock-down without a launch height is a light hit, and is chosen as one.
    if (passes && hit.byReactionType >= HitResult::kReactLaunch && hit.byReactionType <= HitResult::kReactKnockDown &&
        hit.vExtraMove[2] <= 0.0f)
    {
        hit.byReactionType = HitResult::kReactLight;
        m_jump.SetHangTime(0.0f);
    }
    MotionType reaction = eMotion_None;
    bool launched = false;
    if (died)
    {
        SetDefenseType(0);
        if (GetType() == TYPE_OBJ_PLAYER) return;
        if (IsFlying())
        {
            // The mark is read again on a later fatal hit: a body that died in the air and already
            // lies in the death motion ignores it.
            m_death.MarkDiedInAir();
            Die(eMotion_DeathStand, 0);
            StartDelayedDeath(*this);
            reaction = ChooseHitReaction(hit.byReactionType, hit.fHitYaw, hit.byHitGrade, hit.byReactionPower);
        }
        else
        {
            if (m_death.DiedInAir() && m_sMotion == eMotion_DeathDown) return;
            const int32_t dieType = m_death.GetDieType();
            // The die type is decided again only while it is 0 or waits for a reaction. If it
            // changes, the death flags are cleared first, so Die starts without them.
            if (dieType == 0 || dieType == CharacterDeath::kAfterReaction) DecideDieType(hit);
            if (m_death.GetDieType() != dieType) ClearStatus(OBJ_STATUS_DEATH | OBJ_STATUS_DIE);
            if (!m_death.ReactsWhileDying()) OnFatalHit(hit);
            Die(eMotion_DeathStand, 0);
            AllBuffClear(1);
            switch (m_death.GetDieType())
            {
            case CharacterDeath::kAfterReaction:
                StartDelayedDeath(*this);
                reaction = ChooseHitReaction(hit.byReactionType, hit.fHitYaw, hit.byHitGrade, hit.byReactionPower);
                break;
            case CharacterDeath::kKnockedDown:
                m_fDeathDelay = 0.0f;
                m_fDeathDelayLimit = 0.0f;
                // This death falls like a launch: the flag makes PlayHitReaction treat it as one,
                // although ChooseHitReaction was not asked.
                launched = true;
                reaction = eMotion_KnockDownStr;
                m_sKnockDownPhase = eKnockDown_Start;
                ClearStatus(OBJ_STATUS_DEATH);
                SetStatus(OBJ_STATUS_DIE);
                break;
            case CharacterDeath::kByAnimation:
            case CharacterDeath::kNoReaction: return;
            default:
                m_fDeathDelay = 0.0f;
                m_fDeathDelayLimit = 0.0f;
                if (m_fDieFadeTime <= 0.0f)
                {
                    if (GetType() == TYPE_OBJ_PLAYER)
                        m_fDieFadeTime = 1.5f;
                    else
                        SetDieFadeTime(1.5f);
                }
                return;
            }
        }
    }
    else
    {
        if (hit.byDamageFlag & HitResult::kFlagCounter)
        {
            m_counterStance.PlayCounterAttack();
            return;
        }
        if (GetDefenseType() == 3) return;
        // Type 5 takes no motion and no push, only the shake, and even that not for the local
        // player or a body in the air.
        if (GetDefenseType() == 5 && !breakMarked)
        {
            if (!IsMyPlayer() && !IsFlying())
                SetBaseBoneMove(kBoneShakeTime, kBoneShakeCount, kBoneShakeSize, hit.fHitYaw, 1);
            return;
        }
        reaction = ChooseHitReaction(hit.byReactionType, hit.fHitYaw, hit.byHitGrade, hit.byReactionPower);
        // A grade 1 hit with a light reaction on a walking or running player is lowered to grade
        // 0, the grade the upper-body flinch below asks for.
        if (GetType() == TYPE_OBJ_PLAYER && hit.byHitGrade == 1 && m_sMotion >= eMotion_Walk && m_sMotion <= eMotion_Run &&
            (reaction == eMotion_DamageL || reaction == eMotion_DamageR))
            hit.byHitGrade = 0;
        if (IsStatus(OBJ_STATUS_REACT_1 | OBJ_STATUS_REACT_2)) hit.byHitGrade = 0;
    }
    const uint8_t defence = GetDefenseType();
    const bool shown = (defence == 2 || defence == 3 || defence == 5) ? IsDamageMotionDisplay(hit.byHitGrade) : true;
    // The move stands left of the || because it must run even when launched is already true, as
    // after a knocked-down death.
    if (passes && shown) launched = StartKnockDownMove(*this, hit, reaction) || launched;
    // The standard 3.0 becomes a random time from 1.0 to 3.0 in steps of 0.1: a remainder of 7
    // gives 1.7.
    if (IsLocalSimulation() && GetType() != TYPE_OBJ_PLAYER && m_fDownTime == 3.0f)
        m_fDownTime = 1.0f + static_cast<float>(OS::Rand() % 21) * 0.1f;
    if (m_death.GetDieType() == CharacterDeath::kKnockedDown && m_stats.GetHPValue() == 0) m_jump.SetApexHangTime(0.0f);
    if (breakMarked)
    {
        reaction = eMotion_SABreakStart;
        m_superArmorBreak.Start();
    }
    // The special motion of the phase skips the IsDamageMotionDisplay test only when it is being
    // entered; a repeat goes through the normal test.
    const bool special = reaction == m_phase.GetSpecialHitMotion() && m_sMotion != m_phase.GetSpecialHitMotion();
    const bool played = breakMarked || (passes && reaction != eMotion_None && (special || IsDamageMotionDisplay(hit.byHitGrade)));
    if (played)
        PlayHitReaction(*this, hit, reaction, launched, breakMarked);
    else if (reaction != eMotion_None && hit.byHitGrade == 0 && defence == 0 && !IsUpperBodyAnimationPlaying() &&
             m_sMotion >= eMotion_Stand && m_sMotion <= eMotion_RunEnd)
        FlinchUpperBody(*this);
    bool shake = false;
    // Only a body with defence type 0 that was not launched is pushed here; a launched one gets
    // its horizontal way from StartKnockDownMove.
    if (defence == 0 && !launched && (hit.vExtraMove[0] != 0.0f || hit.vExtraMove[1] != 0.0f) && passes)
    {
        const bool attackerArea = attacker && attacker->m_actionArea.IsActive();
        const bool fixedClass = m_identity.IsFixedClass();
        if (!attackerArea && !fixedClass && !m_superArmorBreak.IsRunning())
        {
            ClearExtraMoving();
            SetExtraMoving(hit.vExtraMove[0], hit.vExtraMove[1], 0.1f, 0);
        }
    }
    else if ((defence == 1 || defence == 2 || defence == 5) && !IsMyPlayer() && !IsFlying())
        shake = true;
    // The bones also shake while the break loop has time left, whatever the defence type.
    if (m_superArmorBreak.GetLoopRemain() > 0.0f || shake)
        SetBaseBoneMove(kBoneShakeTime, kBoneShakeCount, kBoneShakeSize, hit.fHitYaw, 1);
    CancelInteraction();
}
