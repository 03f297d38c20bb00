/*
 * Runs a character's motion, animation clock, attack tests and the slots around it that attackers
 * take. PreThinkFunction advances the sequence and timers; ThinkFunction turns the gathered motion
 * delta into a position and takes the ground state from the controller. AdvanceSequence raises the
 * end and loop flags, which CheckAnimationEnd and TakeSequenceLooped lower as they report them.
 * Moves made here go through SetPosition_ForLua, so that the entity and its physics controller
 * stay together. Without a controller the capsule measures zero and no collider is registered.
 */
#include "Platform/GamePlugin/CMover.h"

#include "Platform/Engine/VActionManager.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/Engine/hkvMat3.h"
#include "Platform/Engine/hkvMathConstants.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/tagATTACK_AREA.h"
#include "Platform/OS/Random.h"
#include "Platform/Physics/VisCollisionToolkit.h"
#include "Platform/Physics/vHavokCharacterController.h"
#include "Platform/Physics/vHavokPhysicsModule.h"

#include <algorithm>
#include <cmath>
#include <utility>

V_IMPLEMENT_DYNCREATE(CMover, VisBaseEntity_cl, &Vision::GetEngineModule())

bool CMover::m_bOutlineForcedRendering = false;
int32_t CMover::m_sCreateMonsterID = 0;
hkvVec3 CMover::m_vGateOrPortalPos;
int32_t CMover::m_sCreateChainID = 0;

CMover::CMover() = default;

CMover::~CMover() = default;

void CMover::InitialObjectInfo(uint32_t objectId, int32_t tableId, const char* name)
{
    SetID(objectId);
    m_tableId = tableId;
    SetName(name);
}

// Changes the first angle and passes the other two back as they are.
void CMover::SetOrientationYaw(float yaw)
{
    const hkvVec3& current = GetOrientation();
    SetOrientation(yaw, current.y, current.z);
}

void CMover::SetGroundState(bool onGround, float height)
{
    m_onGround = onGround;
    m_groundHeight = height;
}

int32_t CMover::CreateRandomTrapIndex() const
{
    return OS::Rand();
}

// Finds the first record of the trigger whose time has come, or null. The record stays parked and
// would be found again until DeleteDelayedProjectile is given this pointer, which must not be used
// after that.
const CMover::SDelayedProjectile* CMover::GetUsedDelayedProjectile(const void* trigger) const
{
    const float now = Vision::GetTimer()->GetTime();
    for (const SDelayedProjectile& record : m_delayedProjectiles)
        if (record.trigger == trigger && now >= record.dueTime) return &record;
    return nullptr;
}

void CMover::DeleteDelayedProjectile(const SDelayedProjectile* record)
{
    // Compared by address, so another record with the same contents stays; null removes nothing.
    std::erase_if(m_delayedProjectiles, [record](const SDelayedProjectile& parked) { return &parked == record; });
}

void CMover::RegisterHitCollision(const char* bone, float radius, int32_t parts, const hkvVec3& offset)
{
    m_hitSpheres.push_back({bone ? bone : "", radius, parts, offset});
}

void CMover::SetupPhysicsAndBound(float radius, float height, float)
{
    // The controller must exist before the refresh, which does nothing without one.
    m_controller = std::make_unique<vHavokCharacterController>(*this, radius, height);
    RefreshPhysicsCollider();
}

void CMover::RegisterPhysicsCollider(uint32_t collisionBits)
{
    m_colliderBits = collisionBits;
    RefreshPhysicsCollider();
}

// Needs both the collision bits and the controller, so RegisterPhysicsCollider and
// SetupPhysicsAndBound may come in either order: whichever is second does the registering.
void CMover::RefreshPhysicsCollider()
{
    if (m_colliderBits == 0 || !m_controller) return;
    vHavokPhysicsModule::GetInstance().AddCharacterCollider(this, GetHavokCapsuleRadius(), GetHavokCapsuleHeight(),
                                                           m_colliderBits);
}

float CMover::GetHavokCapsuleRadius() const
{
    return m_controller ? m_controller->GetCapsuleRadius() : 0.0f;
}

void CMover::SetHavokCapsule(float radius, float height)
{
    if (m_controller) m_controller->SetCapsuleSize(radius, height);
    // The collider was registered with the former size, so it is registered again with the new
    // one.
    RefreshPhysicsCollider();
}

float CMover::GetHavokCapsuleHeight() const
{
    return m_controller ? m_controller->GetCapsuleHeight() : 0.0f;
}

bool CMover::IsPhysicsControlStanding() const
{
    return m_controller && !m_controller->IsFlying();
}

namespace
{
// Traces straight down from above the point to below it; at height 100 with 50 both ways, from 150
// to 50. TraceLine returns true when nothing is in the way, hence the false here. On a hit only z
// changes; on a miss the position is left as it was.
bool TraceGround(hkvVec3& position, float above, float below)
{
    VisTraceLineInfo_t hit;
    const hkvVec3 start(position.x, position.y, position.z + above);
    const hkvVec3 end(position.x, position.y, position.z - below);
    if (VisCollisionToolkit_cl::GetInstance().TraceLine(start, end, -1, hit)) return false;
    position.z = hit.touchPoint.z;
    return true;
}
} // namespace

bool CMover::CheckLandZPos(hkvVec3& position, float range, float) const
{
    return TraceGround(position, range, range);
}

// Looks from length above the point down to the point itself, so ground below it is not found.
bool CMover::GetHeight(hkvVec3& position, float length, const VisBaseEntity_cl*, int32_t)
{
    return TraceGround(position, length, 0.0f);
}

void CMover::AttachDeadEffect(const char* name, float duration)
{
    m_deadEffect = name ? name : "";
    m_deadEffectTime = duration;
}

// Turns the bone's stored offset by the body's rotation and adds the body's position. The rotation
// returned is the body's own, and an unknown bone leaves both outputs untouched.
bool CMover::GetBoneWorldSpaceTransformation2(const char* bone, hkvVec3& position, hkvMat3& rotation) const
{
    const auto found = m_boneOffsets.find(bone ? bone : "");
    if (found == m_boneOffsets.end()) return false;
    rotation = GetRotationMatrix();
    position = GetPosition() + rotation * found->second;
    return true;
}

std::string CMover::FindNearBone(const hkvVec3& point) const
{
    std::string nearest;
    float nearestDistance = 0.0f;
    for (const auto& [bone, offset] : m_boneOffsets)
    {
        // Squared lengths order the same way as lengths and save the root. On a tie the bone met
        // first stays; with no offsets the name returned is empty.
        const float distance = (GetPosition() + GetRotationMatrix() * offset - point).getLengthSquared();
        if (!nearest.empty() && distance >= nearestDistance) continue;
        nearest = bone;
        nearestDistance = distance;
    }
    return nearest;
}

// Returns how deep two capsules overlap on the ground plane, or 0. With radii 30 and 40 and
// centres 50 apart the depth is 20. Their height ranges must meet as well, so a body on a floor
// well above gives 0.
float CMover::IsCollision(const CMover& other) const
{
    if (!m_controller || !other.m_controller || &other == this) return 0.0f;
    const hkvVec3& mine = GetPosition();
    const hkvVec3& theirs = other.GetPosition();
    const bool heightsOverlap = mine.z <= theirs.z + other.GetHavokCapsuleHeight() &&
                                theirs.z <= mine.z + GetHavokCapsuleHeight();
    if (!heightsOverlap) return 0.0f;
    const hkvVec3 apart(theirs.x - mine.x, theirs.y - mine.y, 0.0f);
    const float overlap = GetHavokCapsuleRadius() + other.GetHavokCapsuleRadius() - apart.getLength();
    return overlap > 0.0f ? overlap : 0.0f;
}

// A time of zero or less ends the slowing and puts the rate back to 1, whatever rate is passed.
void CMover::SetSlowTime(float time, float rate)
{
    m_slowTime = time > 0.0f ? time : 0.0f;
    m_slowRate = time > 0.0f ? rate : 1.0f;
}

bool CMover::AddAttackTarget(uint32_t objectId)
{
    // A full list refuses the target; an id already in it is added again.
    if (m_attackTargets.size() >= kMaxAttackTargets) return false;
    m_attackTargets.push_back(objectId);
    return true;
}

void CMover::Destroy()
{
    m_attackTargets.clear();
    m_buffSlots.fill(tagBUFF_STATE{});
    m_markedBuffSlots = 0;
    m_buffCount = 0;
    m_buffKindCounts.fill(0);
}

void CMover::SceneChanged()
{
    m_flying = false;
    m_moving = false;
}

void CMover::DestroyOnce()
{
    if (m_destroyed) return;
    // Set before the call, so that a nested call returns at once.
    m_destroyed = true;
    Destroy();
}

// ---- motion, sequence and movement ----

namespace
{
float FrameTime()
{
    const IVTimer* timer = Vision::GetTimer();
    return timer ? timer->GetTimeDifference() : 0.0f;
}

// The highest step the body climbs or drops on foot in one frame.
constexpr float kFootStepRange = 50.0f;
} // namespace

// The sequence and the upper body follow the time scale, the defence time does not: with a frame
// of 0.02 at scale 0.5 the first two move by 0.01 and the defence time falls by 0.02.
void CMover::PreThinkFunction()
{
    AdvanceSequence(FrameTime() * GetTimeScale());
    if (m_fUpperBodyTime > 0.0f) m_fUpperBodyTime -= FrameTime() * GetTimeScale();
    // A defence type given for a time holds only that long; at 0 the character's own type may come back.
    if (m_fDefenseTime > 0.0f) m_fDefenseTime = std::max(0.0f, m_fDefenseTime - FrameTime());
}

void CMover::ThinkFunction()
{
    // Moved first, so that the height noted with the ground state is that of the new position.
    ApplyMotionDelta();
    if (m_controller) OnChangeGroundState(IsPhysicsControlStanding() ? 1 : 0);
}

void CMover::OnChangeGroundState(int32_t groundState)
{
    SetGroundState(groundState != 0, GetPosition().z);
}

// Moves the clock and wraps or stops it at the end. With length 2, time 1.9 and a step of 0.3, a
// looping sequence goes on at 0.2 with progress 0.1; another stops at 2 with progress 1. A stopped
// one raises m_animEnded again on each later call until the sequence or its time is changed.
void CMover::AdvanceSequence(float dt)
{
    if (m_iAnimKey < 0 || m_fAnimLength <= 0.0f || m_bAnimPaused) return;
    m_fAnimTime += dt;
    if (m_fAnimTime >= m_fAnimLength)
    {
        if (m_animLooping)
        {
            m_fAnimTime = std::fmod(m_fAnimTime, m_fAnimLength);
            m_animLooped = true;
        }
        else
        {
            m_fAnimTime = m_fAnimLength;
            m_animEnded = true;
        }
    }
    m_fAnimProgress = m_fAnimTime / m_fAnimLength;
}

void CMover::ApplyMotionDelta()
{
    const hkvVec3 delta = GetMotionDelta();
    if (delta.isZero()) return;
    // Cleared once it is copied, so the same motion is not applied again next frame.
    ResetMotionDelta();
    hkvVec3 position = GetPosition() + delta;
    if (!m_flying)
    {
        hkvVec3 ground = position;
        // On foot the body follows ground up to 50 above or below the new point. Ground 20 lower
        // pulls it down; ground 60 lower is out of reach and the height stays.
        if (CheckLandZPos(ground, kFootStepRange, 0.0f)) position.z = ground.z;
    }
    SetPosition_ForLua(position);
}

void CMover::ChangeSequence(int32_t, int32_t newKey, int32_t reset, int32_t)
{
    // Compared before the key is overwritten. The same key without reset keeps its time and plays
    // on; a new key starts from 0.
    const bool sameKey = newKey == m_iAnimKey;
    m_iAnimKey = newKey;
    m_fAnimLength = GetAnimLength(newKey);
    m_animLooping = IsAnimLooping(newKey);
    // An end or loop of the former sequence must not be reported for the new one.
    m_animEnded = false;
    m_animLooped = false;
    if (reset || !sameKey) m_fAnimTime = 0.0f;
    m_fAnimProgress = m_fAnimLength > 0.0f ? m_fAnimTime / m_fAnimLength : 0.0f;
}

// Takes a fraction of the length: 0.25 of a sequence of length 4 sets the time to 1.
void CMover::SetCurrentSequencePosition(float position)
{
    SetCurrentSequenceTime(position * m_fAnimLength);
}

void CMover::SetCurrentSequenceTime(float time)
{
    m_fAnimTime = std::clamp(time, 0.0f, m_fAnimLength);
    m_fAnimProgress = m_fAnimLength > 0.0f ? m_fAnimTime / m_fAnimLength : 0.0f;
}

void CMover::CheckAnimationEnd()
{
    if (!m_animEnded) return;
    // Lowered before the handler runs, so that an end raised inside the handler is not lost.
    m_animEnded = false;
    OnAnimationEnd();
}

bool CMover::TakeSequenceLooped()
{
    return std::exchange(m_animLooped, false);
}

// A positive time replaces the animation's own length, and the speed divides it: length 2 at speed
// 2 lasts 1. A speed of zero or less leaves the length undivided.
void CMover::BlendInUpperBodyAnimation(float time, int32_t key, int32_t, float speed, float)
{
    m_iUpperBodyAnim = key;
    const float length = time > 0.0f ? time : GetAnimLength(key);
    m_fUpperBodyTime = speed > 0.0f ? length / speed : length;
}

void CMover::BlendOutUpperBodyAnimation()
{
    m_fUpperBodyTime = 0.0f;
}

void CMover::SetMovePosition(float x, float y)
{
    const hkvVec3& position = GetPosition();
    m_vMoveDest = MovePoint{x, y};
    // The body's side of the destination: once the body is on the other side on both axes it has passed it.
    m_vMoveDirSign = MovePoint{position.x - x, position.y - y};
    m_vMoveDir.set(x - position.x, y - position.y, 0.0f);
    m_vMoveDir.normalizeIfNotZero();
    m_vPredictPos = position;
}

void CMover::SetDirectionTo(const hkvVec3& point)
{
    const hkvVec3 toPoint(point.x - GetPosition().x, point.y - GetPosition().y, 0.0f);
    // A point straight above or below gives no direction, so the facing stays.
    if (toPoint.isZero()) return;
    SetOrientationYaw(GetYawFromVector(toPoint));
}

// Leaves the path list and the move direction alone, so CheckMoveTick still returns true while
// path points remain; MoveingValueClear drops those too.
void CMover::StopMoving()
{
    m_vMoveDest = MovePoint{};
    m_vMoveDirSign = MovePoint{};
    m_moving = false;
}

void CMover::MoveingValueClear()
{
    // The qualified name runs this class's version even where a derived class has its own.
    CMover::StopMoving();
    m_vMoveDir.setZero();
    m_vPredictPos.setZero();
    m_pathList.clear();
}

bool CMover::CheckMoveTick(int32_t) const
{
    return m_vMoveDest.IsSet() || m_moving || !m_pathList.empty();
}

// Yaw 0 faces negative y and 90 faces positive x: (0, -1) gives 0, (1, 0) gives 90. GetTargetPos
// uses the same convention in reverse.
float CMover::GetYawFromVector(const hkvVec3& v)
{
    return std::atan2(v.x, -v.y) * 180.0f / 3.14159265358979f;
}

void CMover::SetPosition_ForLua(const hkvVec3& position)
{
    SetPosition(position);
    if (m_controller) m_controller->SetPosition(position);
}

void CMover::SetExtraMoving(float x, float y, float speed, int32_t)
{
    m_vExtraDest = MovePoint{x, y};
    m_fExtraSpeed = speed;
    m_bExtraMoving = speed > 0.0f;
}

// Moves in a straight line at the current height. With 100 to go and steps of 40, it moves 40
// twice and then lands exactly on the destination, as the last 20 fit in one step; only that
// landing clears m_byDamageMove.
void CMover::ProcessExtraMoving(float dt)
{
    if (!m_bExtraMoving) return;
    const hkvVec3& position = GetPosition();
    hkvVec3 toDest(m_vExtraDest.x - position.x, m_vExtraDest.y - position.y, 0.0f);
    const float remaining = toDest.getLength();
    const float step = m_fExtraSpeed * dt;
    if (remaining <= step)
    {
        SetPosition_ForLua(hkvVec3(m_vExtraDest.x, m_vExtraDest.y, position.z));
        m_bExtraMoving = false;
        m_byDamageMove = 0;
        return;
    }
    toDest.normalizeIfNotZero();
    SetPosition_ForLua(position + toDest * step);
}

// Kind 1 accepts the character itself, 3 another nation, 4 anyone else, 5 anyone, 6 others of the
// same nation. Kinds not listed act like 3, and a null target is refused.
int32_t CMover::CheckReactionTarget(int32_t kind, const CMover* other, bool) const
{
    if (!other) return 0;
    const bool self = other == this;
    const bool hostile = !self && other->GetNation() != GetNation();
    switch (kind)
    {
    case 1: return self ? 1 : 0;
    case 3: return hostile ? 1 : 0;
    case 4: return self ? 0 : 1;
    case 5: return 1;
    case 6: return !self && !hostile ? 1 : 0;
    default: return hostile ? 1 : 0;
    }
}

namespace
{
constexpr uint8_t kBodyPart = 0;
constexpr float kRadiansPerDegree = 0.017453292f;

// Whether a point lies in the area's ground shape, widened by a radius.
bool IsInShape(const tagATTACK_AREA& area, const hkvVec3& position, float radius)
{
    const float dx = position.x - area.centreX;
    const float dy = position.y - area.centreY;
    // The offset is split along and across the facing, which must have unit length for the sizes
    // to hold.
    const float forward = dx * area.facingX + dy * area.facingY;
    if (area.shape == tagATTACK_AREA::kBox)
    {
        const float side = dx * area.facingY - dy * area.facingX;
        // The box is centred on the area's centre: width 4 and length 10 with radius 1 reach 3 to
        // each side and 6 forward and back.
        return std::fabs(side) <= area.width * 0.5f + radius && std::fabs(forward) <= area.length * 0.5f + radius;
    }
    const float distance = std::sqrt(dx * dx + dy * dy);
    if (distance > area.reach + radius) return false;
    if (area.halfAngle >= 180.0f || distance <= radius) return true;
    // True when the angle off the facing is at most halfAngle: at 60 degrees and distance 10,
    // forward must be at least 5.
    return forward >= distance * std::cos(area.halfAngle * kRadiansPerDegree);
}
} // namespace

// Returns 0 for a hit and 1 for a miss, as IsAttackDecision does. The hit part is written to the
// area on a hit only; a body that just touches the band's edge counts.
int32_t CMover::IsAttackHeight(const tagATTACK_AREA& area, const hkvVec3& position) const
{
    const bool inBand = position.z + GetHavokCapsuleHeight() >= area.base && position.z <= area.top;
    if (!inBand) return 1;
    area.hitPart = kBodyPart;
    return 0;
}

int32_t CMover::IsAttackDecision(const tagATTACK_AREA& area) const
{
    if (!IsInShape(area, GetPosition(), GetHavokCapsuleRadius())) return 1;
    return IsAttackHeight(area, GetPosition());
}

namespace
{
constexpr int32_t kSlotsPerSide = CMover::kTargetSlotCount / 2;
constexpr float kSlotStep = 30.0f;
constexpr float kSlotFirstAngle = 15.0f;

bool IsSlot(int32_t slot)
{
    return slot >= 0 && slot < CMover::kTargetSlotCount;
}

// The slot's angle with its side: right positive, left negative.
float SignedSlotAngle(int32_t slot)
{
    // The first slot of a side stands at 15 degrees from the facing, the next at 45.
    const float angle = kSlotFirstAngle + static_cast<float>(slot % kSlotsPerSide) * kSlotStep;
    return slot < kSlotsPerSide ? angle : -angle;
}

// Brings an angle into -180 to 180, so 350 becomes -10 and gaps are measured the short way round.
float WrapDegrees(float angle)
{
    while (angle > 180.0f) angle -= 360.0f;
    while (angle < -180.0f) angle += 360.0f;
    return angle;
}
} // namespace

// Side 2 takes right slots only, 3 left ones only, any other value both, with the right searched
// first. The limits are compared with the unsigned angle. The slot found is not marked; that is
// for SetTargetPosFlag.
int32_t CMover::FindTargetPos(float minAngle, float maxAngle, int32_t side) const
{
    for (int32_t slot = 0; slot < kTargetSlotCount; ++slot)
    {
        const bool right = slot < kSlotsPerSide;
        if ((side == 2 && !right) || (side == 3 && right) || m_targetSlots[static_cast<size_t>(slot)]) continue;
        const float angle = GetTargetAngle(slot);
        if (angle >= minAngle && angle <= maxAngle) return slot;
    }
    return kNoTargetSlot;
}

int32_t CMover::FindTargetPos(const CMover& attacker) const
{
    const hkvVec3 toAttacker(attacker.GetPosition().x - GetPosition().x, attacker.GetPosition().y - GetPosition().y,
                             0.0f);
    // An attacker on the very same spot has no bearing and is treated as standing in front.
    const float bearing = toAttacker.isZero() ? GetOrientationYaw() : GetYawFromVector(toAttacker);
    int32_t best = kNoTargetSlot;
    // Larger than a wrapped gap can be, so the first free slot is accepted. For an attacker at 10
    // degrees left, the first right slot has a gap of 25 and the first left one 5, so the left one
    // wins.
    float bestGap = 1000.0f;
    for (int32_t slot = 0; slot < kTargetSlotCount; ++slot)
    {
        if (m_targetSlots[static_cast<size_t>(slot)]) continue;
        const float gap = std::fabs(WrapDegrees(GetOrientationYaw() + SignedSlotAngle(slot) - bearing));
        if (gap < bestGap)
        {
            bestGap = gap;
            best = slot;
        }
    }
    return best;
}

void CMover::SetTargetPosFlag(int32_t slot)
{
    if (IsSlot(slot)) m_targetSlots[static_cast<size_t>(slot)] = true;
}

void CMover::ClearTargetPosFlag(int32_t slot)
{
    if (IsSlot(slot)) m_targetSlots[static_cast<size_t>(slot)] = false;
}

bool CMover::IsTargetPosFlag(int32_t slot) const
{
    return IsSlot(slot) && m_targetSlots[static_cast<size_t>(slot)];
}

float CMover::GetTargetAngle(int32_t slot) const
{
    return IsSlot(slot) ? std::fabs(SignedSlotAngle(slot)) : 0.0f;
}

// Gives an offset from the body, not a world position. At yaw 0, slot 0 and distance 100 it is
// about (25.9, -96.6).
hkvVec3 CMover::GetTargetPos(int32_t slot, float distance) const
{
    if (!IsSlot(slot)) return hkvVec3();
    const float yaw = (GetOrientationYaw() + SignedSlotAngle(slot)) * hkvMath::kDegreesToRadians;
    return hkvVec3(std::sin(yaw) * distance, -std::cos(yaw) * distance, 0.0f);
}

int32_t CMover::GetAttackerCount() const
{
    return static_cast<int32_t>(std::count(m_targetSlots.begin(), m_targetSlots.end(), true));
}

// Reads the bone from the mesh rather than from m_boneOffsets, and joins the bone's own rotation
// to the body's. Without a mesh or the bone, both outputs stay untouched.
bool CMover::GetBoneWorldSpaceTransformation2(const char* bone, hkvVec3& position, hkvQuat& rotation, bool) const
{
    const VDynamicMesh* mesh = GetMesh();
    const VDynamicMesh::Bone* found = mesh && bone ? mesh->FindBone(bone) : nullptr;
    if (!found) return false;
    hkvQuat body;
    body.setFromMat3(GetRotationMatrix());
    position = GetPosition() + GetRotationMatrix() * found->position;
    rotation = body * found->rotation;
    return true;
}

// Made on first use; later calls return the same equipment.
CEquipItem& CMover::CreateEquip()
{
    if (!m_equip) m_equip = std::make_unique<CEquipItem>();
    return *m_equip;
}

void CMover::SetMeshData(const std::string& modelPath, const std::string& animPath, int32_t useAnimation)
{
    SetMesh(modelPath.c_str());
    m_meshAnimPath = animPath;
    m_meshUsesAnimation = useAnimation;
}

void CMover::SetupAnimation(const std::string& meshFile, const std::string& animationFile, bool useAnimation)
{
    SetMeshData(meshFile, animationFile, useAnimation ? 1 : 0);
}

bool CMover::GetBackgroundDark() const
{
    return VGamePlugInSceneManager::GetInstance().IsBossDeathDirectionShown();
}
