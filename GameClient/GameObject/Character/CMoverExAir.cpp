// A character in the air: the vertical curve of jumps, launches and falls, the change from take-off to airborne
// to landing, the phases of a knock-down, and putting the body on the ground.
#include "GameClient/GameObject/Character/CMoverEx.h"

#include "GameClient/Action/JumpDataCurve.h"
#include "GameClient/Action/PlayerActionData.h"
#include "GameClient/Action/VActionResourceLump.h"
#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/CGeneral.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/Physics/vHavokAiModule.h"

namespace
{
constexpr float kLandRange = 50.0f;
constexpr float kFastFallVelocity = -40.0f;
constexpr float kFastFallExtra = 10.0f;
constexpr float kKnockDownGravity = 1960.0f;
constexpr float kAirLoopLimit = 5.0f;
constexpr float kGroundSearchDepth = 2000.0f;
constexpr float kGroundSnapRange = 200.0f;
constexpr uint8_t kChargeStateEndOnly = 1;

// The body stands on the ground again: grounded, the landing message sent, the jump and its speed ended.
void MarkGrounded(CMoverEx& mover)
{
    mover.m_bGrounded = 1;
    mover.SendMoverMessage(0, 1.0f);
    mover.Jump().Land(FrameClock::GameTime());
}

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
        if (!mover.IsFlying() && falling)
        {
            mover.m_sKnockDownPhase = eKnockDown_End;
            mover.ChangeMotion(motion, 1, 1);
            if (mover.IsMyPlayer()) socket.SendMovePosition(mover);
        }
        else if (phase == eKnockDown_Loop)
        {
            mover.m_fAirLoopTime += FrameClock::FrameTime();
            if (mover.m_fAirLoopTime >= kAirLoopLimit)
            {
                mover.m_sKnockDownPhase = eKnockDown_End;
                mover.ChangeMotion(motion, 1, 1);
                hkvVec3 ground = mover.GetPosition();
                ground.z -= kGroundSearchDepth - mover.m_fGroundCheckRange;
                if (mover.CheckLandZPos(ground, kGroundSearchDepth, 0.0f)) mover.SetPosition(ground);
                if (mover.IsMyPlayer()) socket.SendMovePosition(mover);
            }
        }
        mover.UpdateVerticalMove();
        if (mover.IsMovingInFly()) mover.UpdateFlyMove();
        return;
    }
    if (mover.IsFlying())
    {
        mover.UpdateVerticalMove();
        mover.UpdateFlyMove();
    }
    if (phase != eKnockDown_Down && phase != eKnockDown_DownHit) return;
    if (mover.IsStatus(OBJ_STATUS_DIE))
    {
        mover.RealDie(eMotion_DeathDown);
        return;
    }
    if (!mover.Grab().IsAttachFree()) return;
    mover.m_fDownTime -= FrameClock::FrameTime();
    if (mover.m_fDownTime > 0.0f) return;
    mover.m_sKnockDownPhase = eKnockDown_Raise;
    mover.ChangeMotion(motion, 1, 1);
}

// Any other motion: a body that flies, is held by a skill move or has left the ground comes down.
void LandIfDue(CMoverEx& mover)
{
    if (mover.IsFlying())
    {
        mover.m_bGrounded = 0;
        mover.UpdateVerticalMove();
    }
    bool due;
    if (mover.IsStatus(OBJ_STATUS_SKILL_HOLD) || mover.IsFlying())
    {
        due = false;
        if (!mover.IsFlying())
        {
            if (mover.Jump().GetVelocity() < 0.0f)
            {
                mover.ClearStatus(OBJ_STATUS_SKILL_HOLD);
                mover.OnLand();
            }
            else
                due = mover.IsStatus(OBJ_STATUS_SKILL_HOLD) != 0;
        }
    }
    else
        due = mover.m_bGrounded == 0;
    if (!due || (!mover.IsStatus(OBJ_STATUS_SKILL_HOLD) && mover.m_bGrounded)) return;
    mover.m_bGrounded = 1;
    mover.SendMoverMessage(0, 1.0f);
    mover.ClearStatus(OBJ_STATUS_SKILL_HOLD);
    mover.OnLand();
}

// The height of a curve at t: straight between the points, the last point's height outside them (0 for
// a curve without points).
float EvaluateJumpCurve(const JumpDataCurve& curve, float t)
{
    const std::vector<JumpDataCurve::Key>& keys = curve.m_aKeys;
    if (keys.empty()) return 0.0f;
    for (size_t i = 0; i + 1 < keys.size(); ++i)
    {
        const JumpDataCurve::Key& a = keys[i];
        const JumpDataCurve::Key& b = keys[i + 1];
        if (a.x <= t && t < b.x) return b.x == a.x ? a.y : a.y + (b.y - a.y) * (t - a.x) / (b.x - a.x);
    }
    return keys.back().y;
}

void LandFromJump(CMoverEx& mover, MotionType landing)
{
    mover.OnJumpLand(landing);
    mover.ChangeMotion(landing, 1, 1);
}
} // namespace

// The "JumpLine" curve of the character's action data; null without one.
const JumpDataCurve* CMoverEx::FindJumpLine()
{
    const VActionResourceLump* lump = m_actionData.LoadActionLump(*this);
    return lump ? lump->FindJumpCurve(PlayerActionData::kJumpCurveName) : nullptr;
}

bool CMoverEx::GetNavMeshHeight(hkvVec3& position, float range) const
{
    return vHavokAiModule::GetInstance().GetHeight(position, range);
}

void CMoverEx::UpdateVerticalMove()
{
    if (m_bNoVerticalMove || !m_grab.IsAttachFree()) return;
    float dt = FrameClock::FrameTime();
    if (m_jump.RunHang(dt)) return;
    dt *= GetTimeScale();
    const float t = m_jump.Advance(dt);
    const JumpDataCurve* jumpLine = m_jump.FollowsJumpLine() ? FindJumpLine() : nullptr;
    const float velocity =
        jumpLine ? m_jump.StepAlongLine(EvaluateJumpCurve(*jumpLine, t), dt) : m_jump.StepAlongCurve(dt);
    m_jump.SetVelocity(velocity);
    hkvVec3 position = GetPosition();
    position.z += velocity;
    const float landRange = velocity < kFastFallVelocity ? kFastFallExtra - velocity : kLandRange;
    if (velocity < 0.0f)
    {
        hkvVec3 ground = position;
        if (CheckLandZPos(ground, landRange, 0.0f))
        {
            position.z = ground.z;
            MarkGrounded(*this);
            OnLanded();
        }
    }
    SetPosition_ForLua(position);
    m_jump.AddGained(velocity);
}

void CMoverEx::UpdateAirMotion()
{
    if (IsStatus(OBJ_STATUS_FREEZE))
    {
        UpdateVerticalMove();
        return;
    }
    const bool looped = TakeSequenceLooped();
    CheckAnimationEnd();
    if (GetCurrentAnimKey() == kNoAnimation) return;
    if (IsLocalSimulation() && GetType() == TYPE_OBJ_MONSTER && GetPhysicsControl() && !GetMotionDelta().isZero() &&
        GetBodyOverlap(GetPosition() + GetMotionDelta()) != 0.0f)
    {
        SetAnimMotionDelta(false);
        ResetMotionDelta();
        ClearExtraMoving();
    }
    // A looping animation went round: its triggers are armed again for the new round, and the queue catches up
    // with the time the round has already played.
    if (looped)
    {
        m_actionData.ChangeActionTrigger(*this, GetAnimName(GetCurrentAnimKey()));
        GetActionBuffer().ElapseTime(m_fAnimTime);
    }

    const MotionType motion = m_sMotion;
    if (motion == eMotion_JumpStart || motion == eMotion_DashJumpStart)
    {
        UpdateVerticalMove();
        if (m_jump.GetVelocity() < 0.0f && !IsFlying() && m_bGrounded)
            LandFromJump(*this, motion == eMotion_DashJumpStart ? eMotion_DashJumpEnd : eMotion_JumpLand);
        if (IsMovingInFly()) UpdateFlyMove();
    }
    else if (motion == eMotion_JumpLoop || motion == eMotion_DashJumpLoop)
    {
        UpdateVerticalMove();
        if (IsMovingInFly()) UpdateFlyMove();
        if (!IsFlying() && m_bGrounded)
            LandFromJump(*this, motion == eMotion_DashJumpLoop ? eMotion_DashJumpEnd : eMotion_JumpLand);
    }
    else if (IsKnockDownMotionType(motion))
        UpdateKnockDownAir(*this);
    else
        LandIfDue(*this);
}

void CMoverEx::OnLand()
{
    if (IsStatus(OBJ_STATUS_EVADE)) return;
    if (!IsStatus(OBJ_STATUS_DEATH))
    {
        if (!m_action.GetCurAction())
        {
            if (!m_jump.GetSkipLandMotion()) ChangeMotion(eMotion_JumpLand, 1, 1);
        }
        else if (m_action.GetCurAction()->noLanding != 1)
        {
            // An action that lands goes on with its end stage, unless that already plays.
            const int32_t endStage =
                GetAnimIndex(m_cast.GetAttackAnimName(*this, *m_action.GetCurAction(), CharacterAction::kStageEnd));
            if (m_action.GetStageLayout() == kChargeStateEndOnly)
                ChangeMotion(eMotion_JumpLand, 1, 1);
            else if (endStage != kNoAnimation && endStage != GetCurrentAnimKey())
                ChangeMotion(AnimKeyToMotion(endStage), 1, 1);
        }
    }
    m_jump.SetSkipLandMotion(0);
}

void CMoverEx::SnapToGround()
{
    hkvVec3 ground = GetPosition();
    if (!CheckLandZPos(ground, kGroundSnapRange, 0.0f)) return;
    MarkGrounded(*this);
    SetPosition_ForLua(ground);
}
