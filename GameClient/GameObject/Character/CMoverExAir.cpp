// A character in the air: the vertical curve of jumps, launches and falls, the change from take-off to airborne
// to landing, the phases of a knock-down, and putting the body on the ground.
#include "GameClient/GameObject/Character/CMoverEx.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/Physics/vHavokAiModule.h"

namespace
{
// Set again on each knock-down update, so it replaces whatever gravity the jump curve had before.
constexpr float kKnockDownGravity = 1960.0f;
constexpr float kAirLoopLimit = 5.0f;
constexpr float kGroundSearchDepth = 2000.0f;
constexpr float kGroundSnapRange = 200.0f;

// Start, AirHit and Loop run the vertical curve until the body touches ground or the loop times
// out; Down and DownHit count the lying time and then raise it. The motion stays the same
// throughout: the phase is written first, then ChangeMotion is called with the unchanged motion.
void UpdateKnockDownAir(CMoverEx& mover)
{
    const MotionType motion = mover.m_sMotion;
    mover.SetFixedMotionDelta(1);
    mover.SetLocationState(CMoverEx::LOCATION_LOCKED);
    mover.ResetWait();
    // A thrown victim that has landed is let go, and its thrower goes on with its follow-up.
    mover.Grab().RunAttachFollowUp();
    mover.Jump().SetGravity(kKnockDownGravity);
    const bool falling = mover.Jump().GetVelocity() < 0.0f;
    const int16_t phase = mover.m_sKnockDownPhase;
    CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
    if (phase == eKnockDown_Start || phase == eKnockDown_AirHit || phase == eKnockDown_Loop)
    {
        // Both tests are needed: a body just launched may not count as flying yet, but its
        // velocity is not negative, so the knock-down does not end at its start.
        if (!mover.IsFlying() && falling)
        {
            mover.m_sKnockDownPhase = eKnockDown_End;
            mover.ChangeMotion(motion, 1, 1);
            if (mover.IsMyPlayer()) socket.SendMovePosition(mover);
        }
        else if (phase == eKnockDown_Loop)
        {
            // Only the Loop phase adds to this time, so a body that never finds ground is still
            // brought to End after 5 seconds.
            mover.m_fAirLoopTime += FrameClock::FrameTime();
            if (mover.m_fAirLoopTime >= kAirLoopLimit)
            {
                mover.m_sKnockDownPhase = eKnockDown_End;
                mover.ChangeMotion(motion, 1, 1);
                hkvVec3 ground = mover.GetPosition();
                // The search point goes below the body: with z 300 and a check range of 50 it is
                // 300 - 1950 = -1650. If the check fails, the body stays where it is.
                ground.z -= kGroundSearchDepth - mover.m_fGroundCheckRange;
                if (mover.CheckLandZPos(ground, kGroundSearchDepth, 0.0f)) mover.SetPosition(ground);
                if (mover.IsMyPlayer()) socket.SendMovePosition(mover);
            }
        }
        // Still runs in the frame that switched to End, because the branch was chosen by the phase
        // read at the start.
        mover.Jump().UpdateVerticalMove();
        if (mover.IsMovingInFly()) mover.HitState().UpdateFlyMove();
        return;
    }
    if (mover.IsFlying())
    {
        mover.Jump().UpdateVerticalMove();
        mover.HitState().UpdateFlyMove();
    }
    if (phase != eKnockDown_Down && phase != eKnockDown_DownHit) return;
    // A dead character leaves here before the down timer, so it never gets up.
    if (mover.IsStatus(OBJ_STATUS_DIE))
    {
        mover.RealDie(eMotion_DeathDown);
        return;
    }
    // The down time stands still while the character is attached in a grab.
    if (!mover.Grab().IsAttachFree()) return;
    mover.m_fDownTime -= FrameClock::FrameTime();
    // With 0.05 left and frames of 0.03, the first frame leaves 0.02 and waits; the second reaches
    // -0.01 and raises the body.
    if (mover.m_fDownTime > 0.0f) return;
    mover.m_sKnockDownPhase = eKnockDown_Raise;
    mover.ChangeMotion(motion, 1, 1);
}

// Any other motion: a body that flies, is held by a skill move or has left the ground comes down.
void LandIfDue(CMoverEx& mover)
{
    if (mover.IsFlying())
    {
        // Remembers the flight, so that the first update after it finds the body ungrounded and
        // lands it.
        mover.m_bGrounded = 0;
        mover.Jump().UpdateVerticalMove();
    }
    bool due;
    if (mover.IsStatus(OBJ_STATUS_SKILL_HOLD) || mover.IsFlying())
    {
        due = false;
        if (!mover.IsFlying())
        {
            // A held body that is already falling just loses the hold, without the landing
            // message; one not falling keeps it and takes the full landing below.
            if (mover.Jump().GetVelocity() < 0.0f)
            {
                mover.ClearStatus(OBJ_STATUS_SKILL_HOLD);
                mover.Jump().OnLand();
            }
            else
                due = mover.IsStatus(OBJ_STATUS_SKILL_HOLD) != 0;
        }
    }
    else
        due = mover.m_bGrounded == 0;
    if (!due || (!mover.IsStatus(OBJ_STATUS_SKILL_HOLD) && mover.m_bGrounded)) return;
    // Set on landing so that the message is not sent again on the next update.
    mover.m_bGrounded = 1;
    mover.SendMoverMessage(0, 1.0f);
    mover.ClearStatus(OBJ_STATUS_SKILL_HOLD);
    mover.Jump().OnLand();
}

void LandFromJump(CMoverEx& mover, MotionType landing)
{
    mover.OnJumpLand(landing);
    mover.ChangeMotion(landing, 1, 1);
}
} // namespace

bool CMoverEx::GetNavMeshHeight(hkvVec3& position, float range) const
{
    return vHavokAiModule::GetInstance().GetHeight(position, range);
}

void CMoverEx::UpdateAirMotion()
{
    // Leaves before the loop flag is taken and the animation end is checked; only the vertical
    // curve goes on under a freeze.
    if (IsStatus(OBJ_STATUS_FREEZE))
    {
        m_jump.UpdateVerticalMove();
        return;
    }
    const bool looped = TakeSequenceLooped();
    CheckAnimationEnd();
    if (GetCurrentAnimKey() == kNoAnimation) return;
    // A locally simulated monster whose next step would overlap another body loses the whole step,
    // not just part of it.
    if (IsLocalSimulation() && GetType() == TYPE_OBJ_MONSTER && GetPhysicsControl() && !GetMotionDelta().isZero() &&
        ActionArea().GetBodyOverlap(GetPosition() + GetMotionDelta()) != 0.0f)
    {
        SetAnimMotionDelta(false);
        ResetMotionDelta();
        ClearExtraMoving();
    }
    // A looping animation went round: its triggers are armed again for the new round, and the queue catches up
    // with the time the round has already played.
    if (looped)
    {
        m_actionData.ChangeActionTrigger(GetAnimName(GetCurrentAnimKey()));
        GetActionBuffer().ElapseTime(m_fAnimTime);
    }

    // Read after CheckAnimationEnd, so a motion changed there is handled in this same update.
    const MotionType motion = m_sMotion;
    if (motion == eMotion_JumpStart || motion == eMotion_DashJumpStart)
    {
        m_jump.UpdateVerticalMove();
        // The take-off needs a negative velocity as well, or it would land while still on the
        // ground; the airborne loop below does without that test.
        if (m_jump.GetVelocity() < 0.0f && !IsFlying() && m_bGrounded)
            LandFromJump(*this, motion == eMotion_DashJumpStart ? eMotion_DashJumpEnd : eMotion_JumpLand);
        if (IsMovingInFly()) m_hitState.UpdateFlyMove();
    }
    else if (motion == eMotion_JumpLoop || motion == eMotion_DashJumpLoop)
    {
        m_jump.UpdateVerticalMove();
        if (IsMovingInFly()) m_hitState.UpdateFlyMove();
        if (!IsFlying() && m_bGrounded)
            LandFromJump(*this, motion == eMotion_DashJumpLoop ? eMotion_DashJumpEnd : eMotion_JumpLand);
    }
    else if (IsKnockDownMotionType(motion))
        UpdateKnockDownAir(*this);
    else
        LandIfDue(*this);
}

// Without ground found within the range, neither the position nor the jump state changes.
void CMoverEx::SnapToGround()
{
    hkvVec3 ground = GetPosition();
    if (!CheckLandZPos(ground, kGroundSnapRange, 0.0f)) return;
    Jump().MarkGrounded();
    SetPosition_ForLua(ground);
}
