// The movement planners of the AI and the states that move: each picks a destination on the ground, asks the
// navigation mesh for a path, hands the path to the monster and reports the move.
#include "GameClient/GameObject/Monster/CAi.h"

#include "GameClient/GameObject/Monster/CAiFsm.h"
#include "GameClient/GameObject/Character/AngleMath.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/RandomRange.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "Platform/Engine/hkvEulerUtil.h"
#include "Platform/Engine/hkvMat3.h"
#include "Platform/Engine/hkvMathConstants.h"
#include "Platform/OS/Random.h"
#include "Platform/Physics/vHavokAiModule.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int32_t kAttempts = 7;
constexpr int32_t kPatrolTries = 11;
// Added to the monster's capsule radius for path requests.
constexpr float kPathClearance = 10.0f;
constexpr float kGroundSearch = 200.0f;
// Degrees around the target that one leg may cover, so that a path goes round the target in steps.
constexpr float kLargestLeg = 45.0f;
// Seconds between two progress checks of a battle move, and the age after which a flight is looked
// at again.
constexpr float kProgressInterval = 0.5f;
constexpr float kProgressMargin = 10.0f;
constexpr float kSideWindowStep = 30.0f;
// Gaze flag that refuses the corrections toward or away from the target; the flag below refuses
// the moves made inside the distance band.
constexpr uint8_t kGazeOnlySide = 2;
constexpr uint8_t kGazeOnlyFront = 1;

// Distances and bearings to a target are measured on the ground plane, so height is dropped first.
hkvVec3 Levelled(const hkvVec3& v)
{
    return hkvVec3(v.x, v.y, 0.0f);
}

// The vector normalised unless it is zero or not finite.
hkvVec3 Normalised(hkvVec3 v)
{
    if (!v.isZero(0.000001f) && v.isValid()) v.normalize();
    return v;
}

hkvVec3 RotatedAboutZ(const hkvVec3& v, float degrees)
{
    const hkvMat3 rotation = hkvEulerUtil::ConvertEulerToMat3_Rad(0.0f, 0.0f, degrees * hkvMath::kDegreesToRadians);
    return v.MultiplyWithTransposedMatrix(rotation);
}

bool OddRand()
{
    return (OS::Rand() & 1) != 0;
}

// The angle of one attempt around a target: the window's lower end plus a random tenth of a degree within it.
float DrawAngle(int32_t minAngle, int32_t maxAngle, int32_t randomSign)
{
    // For 30 to 60 the remainder runs from 0 to 300, giving 30.0 to 60.0 with both ends included.
    // An empty or reversed window gives its lower end and avoids a bad modulus.
    float angle = static_cast<float>(minAngle);
    if (minAngle < maxAngle)
        angle = static_cast<float>(minAngle) +
                static_cast<float>(OS::Rand() % ((maxAngle - minAngle) * 10 + 1)) * 0.1f;
    if (randomSign == 1 && OddRand()) angle = -angle;
    return angle;
}
} // namespace

// Clears the points first, so a failed request never leaves an older path behind. Callers take
// fewer than two points as no path, since the first point is the start.
int32_t CAi::RequestPath(const hkvVec3& from, const hkvVec3& to, std::vector<hkvVec3>& points) const
{
    points.clear();
    return vHavokAiModule::GetInstance().ComputePath(from, to, m_pOwner->GetHavokCapsuleRadius() + kPathClearance,
                                                     vHavokAiModule::kMaxPathPoints, points);
}

// Point 1 becomes the destination and the points after it the mover's further path.
void CAi::StartMove(const std::vector<hkvVec3>& path, bool run, bool turn)
{
    // Needs at least two points, as point 1 is read without a test; the planners return earlier
    // when they have fewer.
    auto& further = m_pOwner->GetPathList();
    further.clear();
    for (size_t i = 2; i < path.size(); ++i) further.push_back({path[i].x, path[i].y});
    // Takes the height of the start point, so the monster turns without tilting.
    if (turn) m_pOwner->SetDirectionTo(hkvVec3(path[1].x, path[1].y, path[0].z));
    if (run)
        m_pOwner->SetStatus(OBJ_STATUS_RUN);
    else
        m_pOwner->ClearStatus(OBJ_STATUS_RUN);
    CPacketParser::GetInstance().GetSocket().QueueLocalMove(*m_pOwner, path[1].x, path[1].y, run ? 1 : 0);
    m_pOwner->SetMovePosition(path[1].x, path[1].y);
}

// Returns 0 when the monster may not make this move, 1 when no path was found and 2 when it has
// started; the other planners use the same codes. Outside the band the move corrects the distance,
// inside it the side decides the sign of the step.
int32_t CAi::MoveInDistanceBand(const CMover& target, float minDistance, float maxDistance, float minStep,
                                float maxStep, int32_t side)
{
    if (!m_pOwner->IsCanMove()) return 0;
    // Points from the target to the monster, so a positive step along it leads away.
    hkvVec3 v = Levelled(m_pOwner->GetPosition() - target.GetPosition());
    const float d = v.getLength();
    const bool outside = d < minDistance || d > maxDistance;
    if (outside)
    {
        if (m_pOwner->GetGazeFlags() == kGazeOnlySide) return 0;
        // Raises the smallest step so that one move closes the gap if it can. With steps of 50 to
        // 200, a gap of 150 draws from 150 to 200; a gap of 400 is out of reach and draws from 170
        // to 200, since 150 * 0.8 + 50 = 170.
        const float excess = d < minDistance ? minDistance - d : d - maxDistance;
        if (excess > maxStep)
            minStep = (maxStep - minStep) * 0.8f + minStep;
        else if (excess > minStep)
            minStep = excess;
        v = Normalised(v);
    }
    else if (m_pOwner->GetGazeFlags() == kGazeOnlyFront)
        return 0;
    std::vector<hkvVec3> path;
    for (int32_t attempt = 0; attempt < kAttempts; ++attempt)
    {
        float step = RandomFloatRange(minStep, maxStep);
        hkvVec3 offset;
        if (outside)
        {
            // Too far away means moving against the vector, toward the target.
            if (d > maxDistance) step = -step;
            offset = v * step;
        }
        else
        {
            // Side 3 always reverses the step, side 1 does so half the time, and other values
            // leave it positive.
            if (side == 3 || (side == 1 && OddRand())) step = -step;
            hkvMat3 look;
            look.setLookInDirectionMatrix(v);
            offset = look.getColumn(0) * step;
        }
        // Each attempt draws a new step, so a blocked spot does not end the search at once.
        if (RequestPath(m_pOwner->GetPosition(), m_pOwner->GetPosition() + offset, path) > 1) break;
    }
    if (path.size() < 2) return 1;
    // Walks without turning, so the monster keeps its facing during the move.
    StartMove(path, false, false);
    return 2;
}

// Draws a place on a ring around the target and plans the first leg to it. On success the path has
// at least two points and the plan's rest holds the angle that leg did not cover, for MoveAlongArc
// to finish.
bool CAi::PlanAroundTarget(const CMover& target, const ArcRequest& request, ArcPlan& plan) const
{
    const hkvVec3 v = Levelled(m_pOwner->GetPosition() - target.GetPosition());
    const float d = v.getLength();
    const float bearing = CMover::GetYawFromVector(v);
    for (int32_t attempt = 0; attempt < kAttempts; ++attempt)
    {
        const bool inside = d >= request.minDistance && d <= request.maxDistance;
        // A monster already within the distances keeps its own distance in about half of the
        // attempts; otherwise the radius is drawn anew.
        plan.radius = !inside || (OS::Rand() & 1) == 0 ? RandomFloatRange(request.minDistance, request.maxDistance) : d;
        plan.radius += target.GetHavokCapsuleRadius();
        const int32_t whole = static_cast<int32_t>(plan.radius);
        // A monster far out may turn further in its first leg. At distance 500 and radius 200 the
        // quotient is 2, allowing 90 degrees; at distance 150 it is 0, raised to 1, allowing 45.
        // The test of the whole radius prevents a division by zero.
        const int32_t legs = std::clamp(whole > 0 ? static_cast<int32_t>(d) / whole : 1, 1, 2);
        const float largest = static_cast<float>(legs) * kLargestLeg;
        float angle = DrawAngle(request.minAngle, request.maxAngle, request.randomSign);
        // A relative angle already counts from the line between target and monster. Any other
        // counts from the target's facing and is converted: bearing 90, facing 30 and angle 20
        // give 40.
        if (!request.relative) angle = WrapAngle180(bearing - (target.GetOrientationYaw() + angle));
        const float turn = std::clamp(angle, -largest, largest);
        // With an angle of 120 and a limit of 45, the first leg turns 45 and leaves 75.
        plan.rest = angle - turn;
        plan.direction = RotatedAboutZ(Normalised(v), turn);
        RequestPath(m_pOwner->GetPosition(), target.GetPosition() + plan.direction * plan.radius, plan.path);
        // When the shortened leg has no path, the full angle is tried directly, and the rest is
        // cleared so that no further legs are added to it.
        if (plan.path.empty() && plan.rest != 0.0f)
        {
            plan.direction = RotatedAboutZ(Normalised(v), angle);
            plan.rest = 0.0f;
            RequestPath(m_pOwner->GetPosition(), target.GetPosition() + plan.direction * plan.radius, plan.path);
        }
        if (plan.path.size() >= 2) return true;
    }
    return false;
}

// Makes only the first leg and ignores the rest of the angle, so one call goes at most 90 degrees
// around the target.
int32_t CAi::MoveAroundTarget(const CMover& target, float minDistance, float maxDistance, int32_t minAngle,
                              int32_t maxAngle, bool relative, int32_t randomSign)
{
    if (!m_pOwner->IsCanMove()) return 0;
    ArcPlan plan;
    if (!PlanAroundTarget(target, {minDistance, maxDistance, minAngle, maxAngle, relative, randomSign}, plan))
        return 1;
    StartMove(plan.path, true, true);
    return 2;
}

int32_t CAi::MoveAlongArc(const CMover& target, float minDistance, float maxDistance, int32_t minAngle,
                          int32_t maxAngle, bool relative, int32_t randomSign)
{
    if (!m_pOwner->IsCanMove()) return 0;
    ArcPlan plan;
    if (!PlanAroundTarget(target, {minDistance, maxDistance, minAngle, maxAngle, relative, randomSign}, plan))
        return 1;
    std::vector<hkvVec3> leg;
    const size_t limit = static_cast<size_t>(vHavokAiModule::kMaxPathPoints);
    // The last step takes exactly what is left, so the rest does reach zero: 75 goes in steps of
    // 45 and 30. The point limit can end the arc earlier.
    while (plan.rest != 0.0f && plan.path.size() < limit)
    {
        const float step = std::min(std::fabs(plan.rest), kLargestLeg);
        const float signedStep = plan.rest < 0.0f ? -step : step;
        plan.direction = RotatedAboutZ(plan.direction, signedStep);
        plan.rest -= signedStep;
        // Each leg begins where the path ends. A leg without a path shortens the arc, and the part
        // planned so far is still walked.
        if (RequestPath(plan.path.back(), target.GetPosition() + plan.direction * plan.radius, leg) < 2) break;
        // Skips the leg's first point, which the path already has as its last.
        for (size_t i = 1; i < leg.size() && plan.path.size() < limit; ++i) plan.path.push_back(leg[i]);
    }
    StartMove(plan.path, true, true);
    return 2;
}

// Does not ask whether the monster can move, so it never returns 0; a caller that cares must ask
// first.
int32_t CAi::MoveToPosition(const hkvVec3& from, const hkvVec3& to, bool run)
{
    std::vector<hkvVec3> path;
    if (RequestPath(from, to, path) < 2) return 1;
    StartMove(path, run, true);
    m_pOwner->SetDirection(m_pOwner->GetYaw(), 1);
    return 2;
}

// The slot is noted on both sides: the monster must know which flag to clear, and the target must
// show the place as taken. Change them together.
void CAi::TakeTargetSlot(CMover& target, int32_t slot)
{
    m_pOwner->SetTargetDestPos(slot);
    target.SetTargetPosFlag(slot);
}

void CAi::ReleaseTargetSlot(CMover* target)
{
    // Both special values mean that there is no flag to clear. Without a target the monster merely
    // forgets its slot.
    const int32_t held = m_pOwner->GetTargetDestPos();
    if (target && held != CMover::kNoHeldSlot && held != CMover::kNoTargetSlot) target->ClearTargetPosFlag(held);
    m_pOwner->SetTargetDestPos(CMover::kNoHeldSlot);
}

// Takes a slot around the target and moves toward it, trying further windows of angles until a
// move starts. Phase 0 is the requested window, phase 1 lies from 0 up to it and phase 2 from it
// up to 180. Success leaves the new slot taken; giving up restores the one held before.
void CAi::ApproachTargetSide(CMover& target, float minDistance, float maxDistance, float minAngle, float maxAngle)
{
    const int32_t remembered = m_pOwner->GetTargetDestPos();
    int32_t slot = target.FindTargetPos(minAngle, maxAngle, 1);
    TakeTargetSlot(target, slot);
    float a = target.GetTargetAngle(slot);
    // The move may end up to 30 degrees below the slot's angle: a slot at 90 allows 60 to 90.
    float low = std::max(a - kSideWindowStep, 0.0f);
    float windowStart = minAngle;
    float windowEnd = maxAngle;
    int32_t phase = 0;
    bool gaveUp = false;
    while (MoveAlongArc(target, minDistance, maxDistance, static_cast<int32_t>(low), static_cast<int32_t>(a), false,
                        1) != 2)
    {
        // A monster that cannot move would fail in every window, so the search stops here.
        if (!m_pOwner->IsCanMove()) return;
        // For 60 to 120 the windows start at 60 and 90, then at 0 and 30, then at 120 and 150;
        // reaching 180 ends the search.
        windowStart += kSideWindowStep;
        if (phase == 0 && windowStart >= windowEnd)
        {
            phase = 1;
            windowStart = 0.0f;
            windowEnd = minAngle;
            // A range below the requested window that is narrower than one step is passed over.
            if (minAngle < kSideWindowStep) phase = 2, windowStart = maxAngle, windowEnd = 180.0f;
            // Above 150 there is no full step left before 180, so nothing remains to be tried.
            if (phase == 2 && (maxAngle >= 180.0f || maxAngle > 150.0f)) gaveUp = true;
        }
        else if (phase == 1 && windowStart >= windowEnd)
        {
            phase = 2;
            windowStart = maxAngle;
            windowEnd = 180.0f;
            if (maxAngle >= 180.0f || maxAngle > 150.0f) gaveUp = true;
        }
        else if (phase == 2 && windowStart >= 180.0f)
            gaveUp = true;
        if (gaveUp) break;
        // The failed slot is freed before the next search, so the monster never marks two places
        // of this search at once.
        target.ClearTargetPosFlag(m_pOwner->GetTargetDestPos());
        slot = target.FindTargetPos(windowStart, windowEnd, 1);
        TakeTargetSlot(target, slot);
        a = target.GetTargetAngle(slot);
        low = a - kSideWindowStep;
    }
    if (!gaveUp) return;
    target.ClearTargetPosFlag(m_pOwner->GetTargetDestPos());
    if (remembered != CMover::kNoHeldSlot && remembered != CMover::kNoTargetSlot)
        TakeTargetSlot(target, remembered);
    else
        m_pOwner->SetTargetDestPos(CMover::kNoHeldSlot);
}

// True means the state has already changed, so callers must return at once and not go on with the
// old state's update.
bool CAi::CheckReturnDistance()
{
    if ((m_pOwner->GetCreatePos() - m_pOwner->GetPosition()).getLength() <= m_settings.returnDistance) return false;
    ChangeAiState(FSMSTATES_RETURN);
    return true;
}

float CAi::UpdateMovedDistance()
{
    const hkvVec3 position = m_pOwner->GetPosition();
    // Adds up the way travelled between calls, not the distance from the start, so walking back
    // and forth counts as progress.
    m_fMovedDistance += (position - m_vLastPos).getLength();
    m_vLastPos = position;
    return m_fMovedDistance;
}

// ---- patrol ----

void CAi::EnterPatrol()
{
    if (!m_pOwner->IsCanMove()) return;
    hkvVec3 destination;
    WaypointFollower& follower = m_pOwner->Movement().Waypoint();
    // A waypoint takes precedence over a random walk.
    if (follower.GetWaypointId() > 0)
        destination = follower.GetWaypointPos();
    else
    {
        const hkvVec3 home = m_pOwner->GetCreatePos();
        bool found = false;
        for (int32_t attempt = 0; attempt < kPatrolTries && !found; ++attempt)
        {
            // Reset in each attempt, because only the accepted destination may leave the flag set.
            m_bPatrolClamped = false;
            float angle = RandomFloatRange(m_fAngleMin, m_fAngleMax);
            if ((OS::Rand() & 1) == 0) angle = -angle;
            const float distance = RandomFloatRange(m_fMoveDistMin, m_fMoveDistMax);
            // The facing of that yaw, as the yaw of a vector measures it.
            const float yaw = WrapAngle180(m_pOwner->GetYaw() + angle) * hkvMath::kDegreesToRadians;
            // Yaw 0 faces along negative y: a distance of 100 gives the offset (0, -100).
            destination = m_pOwner->GetPosition() + hkvVec3(std::sin(yaw) * distance, -std::cos(yaw) * distance, 0.0f);
            const float reach = m_fTargetDistMax;
            // Limits each axis separately, so the allowed area is a square around the creation
            // position: x of 1000 with a reach of 300 keeps x from 700 to 1300.
            const float clampedX = std::clamp(destination.x, home.x - reach, home.x + reach);
            const float clampedY = std::clamp(destination.y, home.y - reach, home.y + reach);
            m_bPatrolClamped = clampedX != destination.x || clampedY != destination.y;
            destination.x = clampedX;
            destination.y = clampedY;
            found = vHavokAiModule::GetInstance().GetHeight(destination, kGroundSearch);
        }
        // Without ground at any drawn place no move starts, and the next UpdatePatrol that finds
        // the monster still goes to wait.
        if (!found) return;
    }
    m_pOwner->ClearStatus(OBJ_STATUS_RUN);
    MoveToPosition(m_pOwner->GetPosition(), destination, m_pOwner->Stance().GetBattlePose() != 0);
}

void CAi::UpdatePatrol(float seconds)
{
    // Follows the waypoints while there is one; otherwise waits for the random walk to end. Both
    // ways end in the wait state once the monster stands still.
    WaypointFollower& follower = m_pOwner->Movement().Waypoint();
    const bool moving = m_pOwner->CheckMoveTick(0);
    if (follower.GetWaypointId() > 0)
    {
        const bool changed = follower.TakeChanged();
        if (changed || !moving)
        {
            if (!changed)
                follower.Update(seconds);
            else
            {
                // Home moves along with the route. CheckReturnDistance measures from the creation
                // position, so a long route would otherwise send the monster back.
                m_pOwner->SetCreatePos(m_pOwner->GetPosition());
                if (follower.HasWaypoint())
                {
                    m_pOwner->SetCreatePos(follower.GetWaypointPos());
                    MoveToPosition(m_pOwner->GetPosition(), follower.GetWaypointPos(),
                                   m_pOwner->Stance().GetBattlePose() != 0);
                    return;
                }
            }
        }
        if (follower.GetWaypointId() <= 0 && !m_pOwner->CheckMoveTick(0))
        {
            ChangeAiState(FSMSTATES_WAIT);
            return;
        }
    }
    // Asks again instead of using the earlier answer, because the follower may have run in
    // between.
    if (m_pOwner->CheckMoveTick(0))
    {
        if (m_settings.firstAttacker) CheckFirstAttack(seconds);
        return;
    }
    // A walk cut off at the edge of the area ends facing home.
    if (m_bPatrolClamped) m_pOwner->SetDirectionTo(m_pOwner->GetCreatePos());
    ChangeAiState(FSMSTATES_WAIT);
}

// ---- battle moves ----

void CAi::EnterBattleMove()
{
    CMoverEx* target = GetTarget();
    if (!target)
    {
        ClearTarget();
        ChangeAiState(FSMSTATES_WAIT);
        return;
    }
    // Ends the earlier move before a new one is planned from the present position.
    StopMovingIfMoving();
    m_pOwner->Stance().SetGazeMode(0);
    // The outcome is not tested here: if no move started, UpdateBattleMove finds the monster
    // standing and selects another action.
    ApproachTargetSide(*target, m_fTargetDistMin, m_fTargetDistMax, m_fAngleMin, m_fAngleMax);
}

void CAi::UpdateBattleMove(float seconds)
{
    if (CheckReturnDistance()) return;
    if (!m_pOwner->CheckMoveTick(0))
    {
        ChangeAiState(FSMSTATES_SELECT_ACTION);
        return;
    }
    if (!GetTarget())
    {
        ClearTarget();
        ChangeAiState(FSMSTATES_WAIT);
        return;
    }
    m_fProgressClock += seconds;
    if (m_fProgressClock <= kProgressInterval) return;
    m_fProgressClock = 0.0f;
    // The total way must grow by more than 10 between two checks: after 120, a total of 130 counts
    // as stuck, and another action is chosen.
    const float moved = UpdateMovedDistance();
    if (moved > m_fBestDistance + kProgressMargin)
        m_fBestDistance = moved;
    else
        ChangeAiState(FSMSTATES_SELECT_ACTION);
}

void CAi::EnterGaze()
{
    CMoverEx* target = GetTarget();
    if (!target)
    {
        ClearTarget();
        ChangeAiState(FSMSTATES_WAIT);
        return;
    }
    StopMovingIfMoving();
    m_pOwner->Stance().SetGazeMode(1);
    // Frees the old slot first, so that the search can offer it again and its flag is not left
    // behind.
    ReleaseTargetSlot(target);
    const int32_t slot = target->FindTargetPos(0.0f, 150.0f, 0);
    TakeTargetSlot(*target, slot);
    // Slots above 5 reverse the step and the others keep it, so the slot decides which way the
    // monster goes.
    MoveInDistanceBand(*target, m_fTargetDistMin, m_fTargetDistMax, m_fMoveDistMin, m_fMoveDistMax,
                       slot > 5 ? 3 : 2);
}

void CAi::UpdateGaze(float)
{
    if (!m_pOwner->CheckMoveTick(0)) ChangeAiState(FSMSTATES_SELECT_ACTION);
}

void CAi::ExitGaze()
{
    m_pOwner->Stance().SetGazeMode(0);
    StopMovingIfMoving();
}

void CAi::EnterMove()
{
    // Summons and guards move around their owner, other monsters around their target.
    const uint8_t kind = m_pOwner->GetMonsterKind();
    const CMoverEx* reference = kind == kKindSummon || kind == kKindGuard
                                    ? CObjectMng::FindMover(m_pOwner->Summons().GetOwnerID())
                                    : GetTarget();
    if (!reference)
    {
        ClearTarget();
        ChangeAiState(FSMSTATES_WAIT);
        return;
    }
    if (MoveAroundTarget(*reference, m_fTargetDistMin, m_fTargetDistMax, static_cast<int32_t>(m_fAngleMin),
                         static_cast<int32_t>(m_fAngleMax), true, 1) != 2)
        ChangeAiState(FSMSTATES_SELECT_ACTION);
}

void CAi::UpdateMove(float)
{
    if (CheckReturnDistance()) return;
    // With the first-attacker setting the monster goes straight to the attack instead of choosing
    // an action.
    if (!m_pOwner->CheckMoveTick(0))
        ChangeAiState(m_settings.firstAttacker ? FSMSTATES_ATTACK : FSMSTATES_SELECT_ACTION);
}

// ---- flight and support ----

void CAi::EnterRunaway()
{
    // Lies above the check interval, so after a failed plan the next update looks at once. A
    // started move sets it to 0 and gets its half second.
    m_fReplanClock = 1.0f;
    const CMoverEx* target = GetTarget();
    if (!m_pOwner->IsCanMove() || !target) return;
    int32_t result = MoveAlongArc(*target, m_fTargetDistMin, m_fTargetDistMax, static_cast<int32_t>(m_fAngleMin),
                                  static_cast<int32_t>(m_fAngleMax), true, 1);
    // The second try widens the window toward the far side: a largest angle of 120 allows 60 to
    // 180.
    if (result != 2)
        result = MoveAlongArc(*target, m_fTargetDistMin, m_fTargetDistMax, static_cast<int32_t>(180.0f - m_fAngleMax),
                              180, true, 1);
    if (result == 2) m_fReplanClock = 0.0f;
}

void CAi::UpdateRunaway(float seconds)
{
    const CMoverEx* target = GetTarget();
    if (!target)
    {
        ChangeAiState(FSMSTATES_SELECT_ACTION);
        return;
    }
    m_fReplanClock += seconds;
    if (m_fReplanClock > kProgressInterval)
    {
        if (!m_pOwner->IsCanMove()) return;
        // The flight ends by the way travelled, wherever the target is by then.
        if (UpdateMovedDistance() >= m_fMoveDistMax)
        {
            ChangeAiState(FSMSTATES_BATTLE_MOVE);
            return;
        }
        // Calls the enter code directly to plan again, which leaves the state and its history as
        // they are.
        if (Levelled(target->GetPosition() - m_pOwner->GetPosition()).getLength() < m_fTargetDistMin) EnterRunaway();
        return;
    }
    // The state machine ignores a change to an unregistered state, so the registration is tested
    // first to avoid staying here.
    if (!m_pOwner->CheckMoveTick(0))
        ChangeAiState(m_pFsm->IsRegistered(FSMSTATES_BATTLE_MOVE) ? FSMSTATES_BATTLE_MOVE : FSMSTATES_SELECT_ACTION);
}

void CAi::EnterRequestSupport()
{
    const CMoverEx* target = GetTarget();
    if (!target) return;
    m_settings.requestHelpCount = 0;
    m_pOwner->Stance().SetBattlePose(1);
    // Only a missing path drops the target and goes back. A monster that may not move gets 0 and
    // stays, and UpdateRequestSupport takes it on from there.
    if (MoveAlongArc(*target, m_fTargetDistMin, m_fTargetDistMax, static_cast<int32_t>(m_fAngleMin),
                     static_cast<int32_t>(m_fAngleMax), true, 1) == 1)
    {
        ClearTarget();
        ChangeAiState(FSMSTATES_BEFORESTATE);
    }
}

void CAi::UpdateRequestSupport(float)
{
    if (m_pOwner->CheckMoveTick(0)) return;
    if (!GetTarget())
    {
        m_pOwner->Stance().SetBattlePose(0);
        m_pOwner->ChangeAiState(FSMSTATES_WAIT);
        return;
    }
    m_pOwner->ChangeAiState(FSMSTATES_SELECT_ACTION);
}
