// A character's movement step: the movement motion (stand, walk, gaze, run) and its speed, the walk towards the
// destination without overshooting, the queued path points, turning towards where it goes, and for characters
// the server steers, the snap of a body that got stuck.
#include "GameClient/GameObject/Character/CMoverEx.h"

#include "GameClient/GameObject/Character/AngleMath.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/Network/CPacketParser.h"
#include "Platform/Engine/VisTimer.h"

#include <cmath>

namespace
{
// Tested on each axis separately, so the arrival zone is a square around the destination.
constexpr float kArrivalRange = 3.0f;
// The square of 3 units, compared with a squared length to avoid the root.
constexpr float kStuckMoveSquared = 9.0f;
constexpr float kStuckDriftDashing = 600.0f;
constexpr float kStuckDriftOthers = 300.0f;
constexpr float kStuckDriftPlayers = 3.0f;
constexpr float kStuckGroundRange = 2000.0f;
constexpr float kStuckGroundRangeMaze6 = 200.0f;
constexpr float kPathTurnDistance = 30.0f;
constexpr float kBackwardsShare = 0.6f;
constexpr float kDashSpeed = 700.0f;
constexpr uint8_t kMoveDirBack = 3;
} // namespace

// The first match wins: fast move and dash are fixed speeds that ignore rate and ability.
// Otherwise, run speed 400 at rate 120 gives 480, backwards 288, and an ability of 10 makes it
// 316.8.
float CMoverEx::CalcMoveSpeed()
{
    if (IsStatus(OBJ_STATUS_FAST_MOVE)) return CharacterMovement::kFastMoveSpeed;
    if (IsDashing()) return kDashSpeed;
    const float rate = m_stats.Get(CharacterStats::kMoveSpeed);
    // The speed from the message counts only with a destination set and a rate of exactly 100;
    // with any other rate the speed is worked out here.
    const bool messageSpeed = GetMovePosition().IsSet() && m_fMsgMoveSpeed > 0.0f && rate == 100.0f;
    if (messageSpeed) return m_fMsgMoveSpeed;
    float speed;
    if (IsStatus(OBJ_STATUS_RUN))
    {
        speed = m_movement.GetRunSpeed() * rate * 0.01f;
        if (m_byMoveDirType == kMoveDirBack) speed *= kBackwardsShare;
    }
    else
        speed = m_movement.GetWalkSpeed() * rate * 0.01f;
    const bool fieldAbility = !CPacketParser::GetInstance().IsInMaze() || CharacterMovement::IsInOpenWorldMaze();
    const float ability = GetAbilityValue(fieldAbility ? CharacterMovement::kAbilityMoveSpeedField
                                                       : CharacterMovement::kAbilityMoveSpeedMaze);
    return speed + speed * ability * 0.01f;
}

// Tells MoveTick whether to go on with its step, and starts the movement motion where one is due.
bool CMoverEx::UpdateMoveMotion()
{
    const MotionType motion = m_sMotion;
    const bool hasDest = GetMovePosition().IsSet();
    if (IsBasicMotionType(motion) && !m_bUpperBodyBlend)
    {
        if (!hasDest && !IsMoving()) return false;
        SetMoving(true);
        const MotionType next = MoveMotion().SelectMoveMotion();
        // A new direction restarts the same motion, because its animation may depend on the
        // direction.
        if (next != motion || m_moveMotion.IsNewMoveDirection(m_byMoveDirType))
        {
            ChangeMotion(next, 1, 1);
            SetMoveSpeed(CalcMoveSpeed());
            // Moving off ends what the character was doing with an object.
            CancelInteraction();
        }
        return true;
    }
    if (IsJumpMotionType(motion) && !IsLandMotionType(motion) && !m_bUpperBodyBlend)
    {
        if (!hasDest && !IsMoving()) return false;
        SetMoving(true);
        return true;
    }
    if (IsLandMotionType(motion))
    {
        if (hasDest) StopMoving();
        return false;
    }
    if (IsInAction()) return CanMoveDuringAction();
    if (motion == eMotion_DashStart || motion == eMotion_DashLoop)
    {
        SetMoving(true);
        SetMoveSpeed(CalcMoveSpeed());
        return true;
    }
    // True here does not mean movement: it lets MoveTick reach the point where it clears the
    // motion.
    return m_moveMotion.IsClearPending();
}

namespace
{
// Dead reckoning of a character the server steers: a body that hardly moved for 1.4 s while its prediction ran
// off is placed on the ground under its destination.
void CorrectStuckBody(CMoverEx& mover, float dt)
{
    // The prediction advances on each call, also when no check is due, so that it can be compared
    // with the real body later.
    mover.m_vPredictPos += mover.m_vMoveDir * (mover.GetMoveSpeed() * dt);
    if (!mover.Movement().RunStuckCheck(dt)) return;
    const hkvVec3 position = mover.GetPosition();
    // A zero position means there is nothing to compare with yet, so this check only records where
    // the body is.
    if (!mover.m_vLastCheckPos.isZero())
    {
        const hkvVec3 moved = CharacterMovement::GroundVector(mover.m_vLastCheckPos, position.x, position.y);
        if (moved.getLengthSquared() < kStuckMoveSquared)
        {
            const float drift = mover.GetType() == TYPE_OBJ_PLAYER ? kStuckDriftPlayers
                                : mover.IsDashing()                ? kStuckDriftDashing
                                                                   : kStuckDriftOthers;
            if ((mover.m_vPredictPos - position).getLength() > drift)
            {
                hkvVec3 ground(mover.GetMovePosition().x, mover.GetMovePosition().y, position.z);
                const float range = CharacterMovement::IsInOpenWorldMaze() ? kStuckGroundRangeMaze6 : kStuckGroundRange;
                if (mover.CheckLandZPos(ground, range, 0.0f))
                {
                    mover.MoveingValueClear();
                    mover.SetPosition_ForLua(ground);
                    // Forgets the old place, so the next check starts a new comparison and does
                    // not measure the jump just made.
                    mover.m_vLastCheckPos.setZero();
                    if (mover.GetType() == TYPE_OBJ_PLAYER && mover.m_fLastStopMsgTime >= mover.m_fLastMoveMsgTime)
                        mover.ChangeMotion(eMotion_Stand, 1, 1);
                    return;
                }
            }
        }
    }
    mover.m_vLastCheckPos = position;
}

void ArriveAtDestination(CMoverEx& mover)
{
    const CMover::MovePoint dest = mover.GetMovePosition();
    if (dest.IsSet())
    {
        hkvVec3 arrival(dest.x, dest.y, mover.GetPosition().z);
        // Only a character on the ground takes the ground height; in the air it keeps its own.
        if (!mover.IsFlying() && !IsAirMotionType(mover.m_sMotion))
        {
            hkvVec3 ground = arrival;
            if (mover.CheckLandZPos(ground, mover.m_fGroundCheckRange, 0.0f)) arrival.z = ground.z;
        }
        mover.SetPositionKeepAir(arrival);
    }
    mover.m_vMoveDest = CMover::MovePoint{};
    mover.m_vMoveDirSign = CMover::MovePoint{};
    if (!mover.IsMyPlayer() && !CPacketParser::GetInstance().IsInMaze() && mover.Turn().GetStopYaw() != 0.0f)
        mover.SetDestYawMode(mover.Turn().GetStopYaw(), 2);
}

void TakeNextPathPoint(CMoverEx& mover)
{
    std::deque<CMover::MovePoint>& path = mover.GetPathList();
    // Copied before the pop, which destroys the element at the front.
    const CMover::MovePoint point = path.front();
    path.pop_front();
    mover.CMover::SetMovePosition(point.x, point.y);
    const hkvVec3& position = mover.GetPosition();
    // The last point and points within 30 units on both axes cause no turn, so short steps do not
    // jerk the body round.
    if (!path.empty() && mover.m_sMotion != eMotion_Gaze &&
        (std::fabs(point.x - position.x) > kPathTurnDistance || std::fabs(point.y - position.y) > kPathTurnDistance))
        mover.SetDirectionTo(hkvVec3(point.x, point.y, position.z));
}
} // namespace

bool CMoverEx::MoveTick()
{
    if (!UpdateMoveMotion()) return false;
    const float dt = FrameClock::FrameTime();
    if (m_movement.RunBlend(dt)) return true;
    if (m_moveMotion.IsClearPending())
    {
        ClearMotion();
        return false;
    }
    const bool local = IsMyPlayer();
    if (!local && !CPacketParser::GetInstance().IsInMaze() && GetType() != TYPE_OBJ_NPC) CorrectStuckBody(*this, dt);
    // The destination is tested again because CorrectStuckBody may just have cleared it.
    if (!local && !CPacketParser::GetInstance().IsInMaze() && GetMovePosition().IsSet())
    {
        const MovePoint& destination = GetMovePosition();
        const hkvVec3 toDestination = CharacterMovement::GroundVector(GetPosition(), destination.x, destination.y);
        SetDestYawMode(GetYawFromVector(toDestination), 2);
    }
    float speed = CalcMoveSpeed();
    if (IsJumpMotionType(m_sMotion)) speed = m_fFlySpeed;
    // These closing motions play on the spot: with speed 0 the step at the end covers no distance.
    if (m_sMotion == eMotion_DashJumpEnd || m_sMotion == eMotion_RunEnd) speed = 0.0f;

    const float dx = GetPosition().x - GetMovePosition().x;
    const float dy = GetPosition().y - GetMovePosition().y;
    const bool nearDest = std::fabs(dx) < kArrivalRange && std::fabs(dy) < kArrivalRange;
    // Keeps a fast step from running past for good. With a sign of -1 and the destination at 10,
    // position 4 gives 6, not passed, and 11 gives -1, passed. Both axes must agree.
    const bool passed = dx * m_vMoveDirSign.x <= 0.0f && dy * m_vMoveDirSign.y <= 0.0f;
    if (nearDest || passed) ArriveAtDestination(*this);
    if (!GetMovePosition().IsSet())
    {
        if (!GetPathList().empty())
            TakeNextPathPoint(*this);
        else
        {
            // An action, jump or dash ends by its own rules and is not cut short by arriving.
            if (!IsInAction() && !IsJumpMotionType(m_sMotion) && !IsDashMotionType(m_sMotion)) ClearMotion();
            StopMoving();
            OnMoveEnded();
            if (local) return true;
            if (const CMover* target = CObjectMng::FindMover(GetTargetID())) SetDirectionTo(target->GetPosition());
            return true;
        }
    }
    // Read again, since a path point taken above has replaced the destination and this step
    // already heads for it.
    const MovePoint dest = GetMovePosition();
    IncMotionDeltaUser(CharacterMovement::StepTowards(GetPosition(), dest.x, dest.y, speed * dt));
    return true;
}

