// The movement's waits, the step towards a point and the spin, and the open-world maze whose abilities are the
// field's. The movements that skills start: a skill carrying its user towards the target or straight ahead, a short
// step cut in front of walls, and in the local simulation mode the pushes, pulls and gathers of the enemies in a
// skill's area.
#include "GameClient/GameObject/Character/CharacterMovement.h"

#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/Character/AngleMath.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/VScopeVisualizer.h"
#include "Platform/GamePlugin/tagATTACK_AREA.h"
#include "Platform/OS/Random.h"
#include "Platform/Physics/vHavokPhysicsModule.h"
#include "Platform/Physics/vHavokRaycast.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float kStepRayHeight = 50.0f;
constexpr float kStepMargin = 10.0f;
constexpr uint32_t kStepRayFilter = 0xFFFFFFE1u;
constexpr uint32_t kGateMeshFlag = 0x80;
constexpr float kTiny = 1e-6f;

// Values of the trigger's m_aValueA[0]. MoveMoverBySkill acts on the push, the pull and the
// gather, and leaves the victim alone for the other two.
enum SkillMoveKind : int32_t
{
    kMoveToTarget = 0,
    kPush = 1,
    kPull = 2,
    kMoveToTargetInRange = 3,
    kGather = 4,
};

// Yaw 0 faces along negative Y, so the rotation is applied to (0, -1, 0).
hkvVec3 ForwardOfYaw(float yaw)
{
    hkvMat3 rotation;
    rotation.setRotationMatrixZ(yaw);
    return rotation * hkvVec3(0.0f, -1.0f, 0.0f);
}

float WeightScale(const CMoverEx& mover, const CMoverEx& victim)
{
    // The scale follows how far the mover outranks the victim: ranks 5 against 3 give 2 and so
    // 1.35, a difference from -1 to 1 gives 1, and -4 or lower gives 0, which cancels a weighted
    // pull.
    const auto r = static_cast<int8_t>(mover.GetWeightRank() - victim.GetWeightRank());
    if (r >= 2) return 1.35f;
    if (r == -2 || r == -3) return 0.65f;
    if (r <= -4) return 0.0f;
    return 1.0f;
}

// Pulls and gathers leave a monster alone whose resistance lies above the trigger's threshold.
bool ResistsPull(const CMoverEx& victim, int32_t threshold)
{
    // Characters other than monsters never resist, and a resistance equal to the threshold is
    // still moved.
    return victim.GetType() == TYPE_OBJ_MONSTER && static_cast<int32_t>(victim.GetMoveResistance()) > threshold;
}

// The skill's reach of a straight move, in world units.
uint16_t GetSkillMoveRange(const tb_Skill& skill)
{
    return skill.maxRange;
}
} // namespace

hkvVec3 CharacterMovement::GroundVector(const hkvVec3& from, float toX, float toY)
{
    return hkvVec3(toX - from.x, toY - from.y, 0.0f);
}

hkvVec3 CharacterMovement::StepTowards(const hkvVec3& position, float toX, float toY, float distance)
{
    const hkvVec3 remaining(toX - position.x, toY - position.y, 0.0f);
    hkvVec3 dir = remaining;
    dir.normalizeIfNotZero();
    hkvVec3 step = dir * distance;
    // Each axis is capped on its own so the step cannot overshoot. With (3, 4) remaining and a
    // distance of 10, the step (6, 8) is cut to (3, 4). At the point itself the direction stays
    // zero, and so does the step.
    if (std::fabs(step.x) > std::fabs(remaining.x)) step.x = remaining.x;
    if (std::fabs(step.y) > std::fabs(remaining.y)) step.y = remaining.y;
    return step;
}

bool CharacterMovement::RunBlend(float dt)
{
    // The frame that uses the time up still waits: 0.02 s left with a dt of 0.05 returns true, and
    // the next call returns false.
    if (m_blendTime <= 0.0f) return false;
    m_blendTime -= dt;
    return true;
}

bool CharacterMovement::RunStuckCheck(float dt)
{
    m_stuckCheckTime += dt;
    // The restart drops any overshoot: 1.3 s plus 0.2 s reports a due check and counts on from 0,
    // not from 0.1.
    if (m_stuckCheckTime < kStuckCheckSeconds) return false;
    RestartStuckCheck();
    return true;
}

void CharacterMovement::StartSpin(float time, float speed)
{
    m_spinTime = time;
    m_spinSpeed = speed;
}

float CharacterMovement::Spin(float yaw, float dt)
{
    // The caller checks IsSpinning first, as the turn is made whatever time is left. A yaw of 170
    // at 200 degrees a second for 0.1 s reaches 190, which wraps to -170.
    m_spinTime -= dt;
    return WrapAngle180(yaw + dt * m_spinSpeed);
}

bool CharacterMovement::IsInOpenWorldMaze()
{
    const tb_Maze_Info* maze = GameWorldManager::GetInstance().GetMazeRow();
    // The maze row can be null, so it is tested before its kind is read.
    return CPacketParser::GetInstance().IsInMaze() && maze && maze->kind == CPacketParser::kMazeKindOpenWorld;
}

void CharacterMovement::DrawScopeVisualizerPath()
{
    constexpr int32_t kTracedOnly = 4;
    if (!VScopeVisualizer::IsEnableScopeVisualizer()) return;
    if (VScopeVisualizer::GetScopeVisualType() != kTracedOnly || m_owner.IsTraceUser()) m_owner.DebugDrawMovePath();
}

void CharacterMovement::ComputeSkillMovePosition(float speed, float time, float gap, bool limitToRange)
{
    // The range comes from the running skill's row, so without one there is nothing to measure by.
    if (!m_owner.CurrentAction().GetCurAction()) return;
    const float range = GetSkillMoveRange(*m_owner.CurrentAction().GetCurAction());
    const hkvVec3 position = m_owner.GetPosition();
    hkvVec3 direction = ForwardOfYaw(m_owner.Turn().GetDestYaw());
    float distance = range;
    if (const CMoverEx* target = CObjectMng::FindMover(m_owner.GetTargetID()))
    {
        const hkvVec3 d(target->GetPosition().x - position.x, target->GetPosition().y - position.y, 0.0f);
        const float length = d.getLength();
        // A target out of range gives no direction: the character goes the full range along its
        // destination yaw, as it does without a target.
        if (limitToRange && length > range)
        {
            direction = ForwardOfYaw(m_owner.Turn().GetDestYaw());
            distance = range;
        }
        else
        {
            direction = d;
            direction.normalizeIfNotZero(kTiny);
            // The distance runs from capsule to capsule, not between centres: 500 apart with radii
            // of 40 and 30 leaves 430, and a gap of 30 then makes the move 400.
            distance = length - (m_owner.GetHavokCapsuleRadius() + target->GetHavokCapsuleRadius());
        }
    }
    // Capsules that already touch or overlap end the call before the character is turned or moved.
    if (distance <= 0.0f) return;
    distance -= gap;
    const hkvVec3 destination = position + direction * distance;
    m_owner.SetDirectionTo(destination);
    if (speed != 0.0f || time != 0.0f)
    {
        // A speed of 0 here means the time is set, so the division holds. A given speed is raised
        // when it would take too long: 400 units at 200 with a time of 1 s would need 2 s, so the
        // speed becomes 400. A time of 0 sets no limit.
        if (speed == 0.0f)
            speed = distance / time;
        else if (time > 0.0f && distance / speed > time)
            speed = distance / time;
        m_owner.SetExtraMoving(destination.x, destination.y, speed, 0);
        m_owner.SendMoverMessage(1, 1.0f);
        return;
    }
    // With neither speed nor time the character is placed at once. The height is looked up before
    // the position is set, and only a locally controlled character then sends its move.
    hkvVec3 ground = destination;
    m_owner.CheckLandZPos(ground, kSkillGroundRange, 0.0f);
    m_owner.SetPositionKeepAir(ground);
    if (m_owner.Identity().IsLocalControl()) m_owner.CheckSendMovePacket(0);
}

bool CharacterMovement::ClipMoveByCollision(hkvVec3& destination) const
{
    const hkvVec3 start = m_owner.GetPosition() + hkvVec3(0.0f, 0.0f, kStepRayHeight);
    const float margin = m_owner.GetHavokCapsuleRadius() + kStepMargin;
    vHavokRaycast ray;
    ray.m_vStart = start;
    ray.m_vEnd = destination;
    ray.m_iCollisionFilter = kStepRayFilter;
    const int32_t count = vHavokPhysicsModule::GetInstance().PerformRaycast(ray);
    // A count outside the hit array's size skips the loop, so no entry past its end is read; the
    // gate is still tested.
    if (count >= 1 && count <= vHavokRaycast::kMaxHits)
        for (int32_t i = 0; i < count; ++i)
        {
            const vHavokRaycast::Hit& hit = ray.m_hits[static_cast<size_t>(i)];
            const bool world = hit.kind == vHavokRaycast::kHitStaticMesh;
            // Other characters do not block a step. A rigid body without an entity does, since the
            // cast of a null pointer yields null.
            const bool body = (hit.kind == vHavokRaycast::kHitRigidBody || hit.kind == vHavokRaycast::kHitEntity) &&
                              !dynamic_cast<const CMoverEx*>(hit.entity);
            if (!world && !body) continue;
            // The end is moved off the surface along its normal: a wall hit at x 500 facing
            // negative X, with a radius of 30, ends the step at 460.
            destination = hit.point + hit.normal * margin;
            return true;
        }
    hkvVec3 gatePoint;
    const VisBaseEntity_cl* gate =
        VGamePlugInSceneManager::GetInstance().CollisionGateEntity(start, destination, gatePoint);
    if (gate && gate->GetMesh() && (gate->GetMesh()->GetMeshFlags() & kGateMeshFlag) != 0)
    {
        // The gate test gives a point but no normal, so the margin is taken back along the step's
        // ground direction.
        hkvVec3 direction(destination.x - start.x, destination.y - start.y, 0.0f);
        direction.normalizeIfNotZero(kTiny);
        destination = gatePoint - direction * margin;
        return true;
    }
    return false;
}

void CharacterMovement::ApplySkillMove(const MovingInputTrigger* trigger)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!trigger || !objects || !IsLocalSimulation()) return;
    const tagATTACK_AREA area = CMySkillList::CalcAttackOffset(m_owner, m_owner.GetPosition(),
                                                               m_owner.GetOrientationYaw(), 0, trigger->m_aValueC);
    // Candidates are gathered before anyone is moved, so the moves run outside the loops over the
    // object maps. The raw pointers serve only this call. Fixed-class, dying and dead monsters are
    // left out here.
    std::vector<CMoverEx*> candidates;
    for (const auto& [id, monster] : objects->GetMonsters())
        if (monster && monster.GetPtr() != &m_owner && !monster->Identity().IsFixedClass() &&
            !monster->IsStatus(OBJ_STATUS_DEATH) && !monster->IsStatus(OBJ_STATUS_DIE))
            candidates.push_back(monster.GetPtr());
    for (const auto& [id, player] : objects->GetPlayers())
        if (player && player.GetPtr() != &m_owner) candidates.push_back(player.GetPtr());
    if (CPlayer* mine = objects->GetMyPlayer(); mine && mine != &m_owner) candidates.push_back(mine);
    for (CMoverEx* candidate : candidates)
        if (m_owner.IsEnemy(candidate) && candidate->IsCanHit(1, 0) && candidate->IsAttackDecision(area) == 0)
            MoveMoverBySkill(*trigger, *candidate);
}

void CharacterMovement::MoveMoverBySkill(const MovingInputTrigger& trigger, CMoverEx& victim) const
{
    const float speed = trigger.m_fValueA[0];
    const float time = trigger.m_fValueA[1];
    const float gap = trigger.m_fValueA[2];
    const int32_t kind = trigger.m_aValueA[0];
    const int32_t threshold = trigger.m_aValueA[1];
    const bool weighted = trigger.m_aValueA[2] == 1 && victim.GetType() == TYPE_OBJ_MONSTER;
    // The farthest a push or pull carries the victim; for a gather it caps the distance the speed
    // is worked out from.
    const float reach = speed * time;
    const hkvVec3& position = m_owner.GetPosition();
    const hkvVec3& victimPosition = victim.GetPosition();
    hkvVec3 dir(victimPosition.x - position.x, victimPosition.y - position.y, 0.0f);
    // The length has to be taken before dir is normalized.
    const float d = dir.getLength();
    dir.normalizeIfNotZero(kTiny);
    hkvVec3 destination;
    float moveSpeed = 0.0f;
    if (kind == kPush)
    {
        // A victim already at the gap or beyond is left alone. With a gap of 300, a distance of
        // 100 and a reach of 100, the push is min(200, 100) = 100.
        if (d >= gap) return;
        const float push = std::min(gap - d, reach);
        moveSpeed = push / time;
        destination = victimPosition + dir * push;
    }
    else if (kind == kPull)
    {
        if (ResistsPull(victim, threshold) || gap >= d) return;
        float pull = std::min(d - gap, reach);
        // The speed is set before the weighting, so weight shortens the pull without slowing it:
        // 400 units in 0.5 s go at 800, and a scale of 0.65 makes it 260 units at the same 800.
        moveSpeed = pull / time;
        if (weighted) pull *= WeightScale(m_owner, victim);
        destination = victimPosition - dir * pull;
    }
    else if (kind == kGather)
    {
        if (ResistsPull(victim, threshold)) return;
        hkvMat3 rotation;
        rotation.setRotationMatrixZ(m_owner.Turn().GetDestYaw());
        // The trigger's offset is relative to the character and turns with its destination yaw.
        const hkvVec3 point =
            position + rotation * hkvVec3(trigger.m_fValueD[0], trigger.m_fValueD[1], trigger.m_fValueD[2]);
        destination = point;
        // The destination stays the gather point; reach and weight change the speed alone. At 600
        // units away with a reach of 400 and 0.5 s, the speed is 800, or 520 with a scale of 0.65.
        float g = std::min(hkvVec3(point.x - victimPosition.x, point.y - victimPosition.y, 0.0f).getLength(), reach);
        if (weighted) g *= WeightScale(m_owner, victim);
        moveSpeed = g / time;
    }
    else
        return;
    victim.SetExtraMoving(destination.x, destination.y, moveSpeed, 0);
    victim.SetDirectionTo(position);
    // Only defense types 0 and 1 show a damage motion, picked at random from eMotion_DamageL and
    // the value after it.
    if (victim.GetDefenseType() == 0 || victim.GetDefenseType() == 1)
        victim.ChangeMotion(static_cast<MotionType>(eMotion_DamageL + OS::Rand() % 2), 1, 1);
    victim.SendMoverMessage(1, 1.0f);
}
