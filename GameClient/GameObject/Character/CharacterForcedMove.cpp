// The wander's and the approach's switches and times; the forced movements of the local player (wander and
// approach), which take its input away while they last, and the navigation-mesh moves they use.
#include "GameClient/GameObject/Character/CharacterForcedMove.h"

#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/RandomRange.h"
#include "GameClient/System/ProcessObjects.h"
#include "Platform/OS/Random.h"
#include "Platform/Physics/vHavokAiModule.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
// Takes the local player's character over for a time, walking it either to random points around
// itself or once to where a target stands. SetWander and SetApproach lock or unlock the input only
// when the state really changes; the two updates start the moves and switch the state off when its
// time is up or the target is gone. MoveAroundCenter searches the navigation mesh for a reachable
// point, queues the later corners and hands the first to MoveTo.
constexpr float kWanderDistance = 300.0f;
constexpr int32_t kWanderMaxAngle = 360;
constexpr float kWanderIntervalMin = 0.5f;
constexpr float kWanderIntervalMax = 1.0f;
constexpr float kPathRadiusExtra = 10.0f;
constexpr float kStepAngle = 45.0f;
constexpr float kPathGroundRange = 200.0f;
constexpr float kDetourShare = 0.05f;
// Without a navigation mesh, or enclosed, no path ever comes: the search gives up after this many tries.
constexpr int32_t kMaxPathAttempts = 32;
constexpr int32_t kMaxPathPoints = vHavokAiModule::kMaxPathPoints;

void SetPlayerLocked(bool locked)
{
    if (CMyPlayer* player = CObjectMng::FindMyPlayer()) player->InputLock().SetEnableInputProcess(!locked);
    if (g_Process.cutSceneManager) g_Process.cutSceneManager->SetUserLock(locked);
}

float GroundLength(const hkvVec3& a, const hkvVec3& b)
{
    return hkvVec3(b.x - a.x, b.y - a.y, 0.0f).getLength();
}

// One full turn is enough for inputs within 540 degrees either way: 350 becomes -10, while 180 and
// -180 stay.
float WrapYaw(float angle)
{
    if (angle > 180.0f) return angle - 360.0f;
    if (angle < -180.0f) return angle + 360.0f;
    return angle;
}

// Turns the direction v by w degrees about the vertical and goes r units from the center along it.
// The length of v plays no part, and a zero v gives the center's own position.
hkvVec3 AroundCandidate(const CMoverEx& center, const hkvVec3& v, float w, float r)
{
    hkvVec3 direction = v;
    direction.normalizeIfNotZero();
    hkvMat3 rotation;
    rotation.setRotationMatrixZ(w);
    return center.GetPosition() + direction.MultiplyWithTransposedMatrix(rotation) * r;
}
} // namespace

// A switch to the state already in force returns false and leaves the remaining time alone, so
// asking for a wander again does not prolong it.
bool CharacterForcedMove::ChangeWander(bool on, float time)
{
    if (IsWandering() == on) return false;
    m_wander = on ? 1 : 0;
    m_wanderTime = time;
    return true;
}

bool CharacterForcedMove::RunDownWander(float dt)
{
    m_wanderTime -= dt;
    return m_wanderTime <= 0.0f;
}

bool CharacterForcedMove::IsWanderMoveDue(float dt)
{
    m_wanderTimer += dt;
    if (m_wanderTimer <= m_wanderInterval) return false;
    m_wanderTimer = 0.0f;
    return true;
}

bool CharacterForcedMove::ChangeApproach(bool on, float holdTime, uint32_t targetId)
{
    if (IsApproaching() == on) return false;
    m_approach = on ? 1 : 0;
    m_approachHoldTime = holdTime;
    // With the moving mark cleared, the next UpdateApproach looks the target up and starts the
    // walk before any hold time is spent.
    m_approachMoving = 0;
    m_approachTargetId = targetId;
    return true;
}

bool CharacterForcedMove::RunDownHold(float dt)
{
    m_approachHoldTime -= dt;
    return m_approachHoldTime <= 0.0f;
}

void CharacterForcedMove::SetWander(bool on, float time)
{
    if (!m_owner.IsMyPlayer() || !ChangeWander(on, time)) return;
    SetPlayerLocked(on);
}

void CharacterForcedMove::UpdateWander(float dt)
{
    if (!IsWandering()) return;
    if (IsWanderStarting())
    {
        m_owner.StopMoving();
        MoveAroundCenter(m_owner, kWanderDistance, kWanderDistance, 0, kWanderMaxAngle);
        SetWanderInterval(RandomFloatRange(kWanderIntervalMin, kWanderIntervalMax));
    }
    if (RunDownWander(dt))
    {
        SetWander(false, 0.0f);
        return;
    }
    if (!IsWanderMoveDue(dt)) return;
    MoveAroundCenter(m_owner, kWanderDistance, kWanderDistance, 0, kWanderMaxAngle);
    SetWanderInterval(RandomFloatRange(kWanderIntervalMin, kWanderIntervalMax));
}

void CharacterForcedMove::SetApproach(bool on, float holdTime, uint32_t targetId)
{
    if (!m_owner.IsMyPlayer() || !ChangeApproach(on, holdTime, targetId)) return;
    SetPlayerLocked(on);
}

void CharacterForcedMove::UpdateApproach(float dt)
{
    if (!IsApproaching()) return;
    // Once the walk has begun only the hold time matters: the target is not looked up again, so
    // the character heads for where it stood at the start.
    if (IsApproachMoving())
    {
        if (RunDownHold(dt)) SetApproach(false, 0.0f, 0);
        return;
    }
    const CObjectMng* objects = CObjectMng::GetInstance();
    const CMover* target = objects ? objects->GetMoverObject(GetApproachTargetID()) : nullptr;
    if (!target)
    {
        SetApproach(false, 0.0f, 0);
        return;
    }
    m_owner.StopMoving();
    MoveTo(target->GetPosition());
    MarkApproachMoving();
}

bool CharacterForcedMove::MoveAroundCenter(const CMoverEx& center, float minDistance, float maxDistance,
                                           int32_t minAngle, int32_t maxAngle)
{
    if (!m_owner.IsCanMove()) return false;
    const vHavokAiModule& navigation = vHavokAiModule::GetInstance();
    if (!navigation.HasNavMesh()) return false;
    const hkvVec3& position = m_owner.GetPosition();
    hkvVec3 v(position.x - center.GetPosition().x, position.y - center.GetPosition().y, 0.0f);
    // A character that is its own center has no offset from it, so a random direction stands in;
    // its length stays below 1.5, which makes a wander draw its distance below.
    if (&center == &m_owner) v.set(RandomFloatRange(0.0f, 1.0f), RandomFloatRange(0.0f, 1.0f), 0.0f);
    const float length = v.getLength();
    const float pathRadius = m_owner.GetHavokCapsuleRadius() + kPathRadiusExtra;
    std::vector<hkvVec3> path;
    float w = 0.0f;
    float rest = 0.0f;
    float r = 0.0f;
    for (int32_t attempt = 0; attempt < kMaxPathAttempts && path.size() < 2; ++attempt)
    {
        r = length;
        if (length < minDistance || length > maxDistance || OS::Rand() % 2 == 0)
            r = RandomFloatRange(minDistance, maxDistance);
        r += center.GetHavokCapsuleRadius();
        const auto whole = static_cast<int32_t>(r);
        // The first turn is limited to 45 degrees, or 90 when the character stands at least twice
        // r away: length 700 with r 320 gives k 2. The test of whole avoids a division by zero.
        const int32_t k = std::clamp(whole > 0 ? static_cast<int32_t>(length) / whole : 1, 1, 2);
        const float step = static_cast<float>(k) * kStepAngle;
        const float a = minAngle < maxAngle
                            ? static_cast<float>(minAngle) +
                                  static_cast<float>(OS::Rand() % ((maxAngle - minAngle) * 10 + 1)) * 0.1f
                            : static_cast<float>(minAngle);
        // Splits the turn into a first part of at most step and a rest of the same sign: 200
        // degrees with step 45 gives w 45 and rest 155.
        w = std::fabs(a) <= step ? a : std::copysign(step, a);
        rest = a - w;
        const hkvVec3& from = m_owner.GetPosition();
        navigation.ComputePath(from, AroundCandidate(center, v, w, r), pathRadius, kMaxPathPoints, path);
        if (path.empty() && rest != 0.0f)
        {
            w += rest;
            navigation.ComputePath(from, AroundCandidate(center, v, w, r), pathRadius, kMaxPathPoints, path);
        }
    }
    if (path.size() < 2) return false;
    // The rest of the turn is walked in legs that each start from the first candidate.
    const hkvVec3 first = AroundCandidate(center, v, w, r);
    while (rest != 0.0f && path.size() < static_cast<size_t>(kMaxPathPoints))
    {
        // A rest of 155 goes in turns of 45, 45, 45 and 20; the last takes exactly what is left,
        // so rest reaches zero and ends the loop.
        const float turn = std::fabs(rest) < kStepAngle ? rest : std::copysign(kStepAngle, rest);
        w += turn;
        rest -= turn;
        std::vector<hkvVec3> leg;
        if (navigation.ComputePath(first, AroundCandidate(center, v, w, r), pathRadius, kMaxPathPoints, leg) < 2)
            break;
        path.push_back(leg[1]);
    }
    // Point 0 is the start of the path, so the walk begins at point 1 and the later ones wait in
    // the owner's path list.
    const hkvVec3 target(path[1].x, path[1].y, m_owner.GetPosition().z);
    if (path.size() > 2)
    {
        auto& points = m_owner.GetPathList();
        points.clear();
        for (size_t i = 2; i < path.size(); ++i) points.push_back(CMover::MovePoint{path[i].x, path[i].y});
    }
    MoveTo(target);
    return true;
}

// A path of two or three points passes as it is; a longer one may exceed the straight ground
// distance by 5 percent, so 1000 units allow 1050 walked. No path gives false.
bool CharacterForcedMove::IsDirectPath(const hkvVec3& from, const hkvVec3& to, bool groundBoth) const
{
    if (from == to) return true;
    const vHavokAiModule& navigation = vHavokAiModule::GetInstance();
    hkvVec3 start = from;
    hkvVec3 end = to;
    navigation.GetHeight(start, kPathGroundRange);
    if (groundBoth) navigation.GetHeight(end, kPathGroundRange);
    std::vector<hkvVec3> path;
    const int32_t count =
        navigation.ComputePath(start, end, m_owner.GetBodyRadius() + kPathRadiusExtra, kMaxPathPoints, path);
    if (count < 2) return false;
    if (count <= 3) return true;
    const float straight = GroundLength(start, end);
    float walked = 0.0f;
    for (size_t i = 1; i < path.size(); ++i) walked += GroundLength(path[i - 1], path[i]);
    return !(walked - straight > straight * kDetourShare);
}

void CharacterForcedMove::MoveTo(const hkvVec3& point)
{
    m_owner.SetMovePosition(point.x, point.y);
    m_owner.SetDirectionTo(point);
    m_owner.SetStatus(OBJ_STATUS_RUN);
    const hkvVec3 toPoint(point.x - m_owner.GetPosition().x, point.y - m_owner.GetPosition().y, 0.0f);
    const float d = WrapYaw(CMover::GetYawFromVector(toPoint) - m_owner.Turn().GetDestYaw());
    // Within 30 degrees either way the type is 0, above that 1, below it 2, and beyond 150 either
    // way 3. A raw difference of 340 wraps to -20 and gives 0.
    m_owner.SetMoveDirType(d < -150.0f || d > 150.0f ? 3 : d < -30.0f ? 2 : d > 30.0f ? 1 : 0);
}
