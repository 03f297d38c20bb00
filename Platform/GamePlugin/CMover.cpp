#include "Platform/GamePlugin/CMover.h"

#include "Platform/Engine/VActionManager.h"
#include "Platform/OS/Random.h"
#include "Platform/Physics/VisCollisionToolkit.h"
#include "Platform/Physics/vHavokCharacterController.h"

#include <algorithm>

V_IMPLEMENT_DYNCREATE(CMover, VisBaseEntity_cl, &Vision::GetEngineModule())

bool CMover::m_bOutlineForcedRendering = false;
int32_t CMover::m_sCreateMonsterID = 0;
int32_t CMover::m_sCreateChainID = 0;

CMover::CMover() = default;

CMover::~CMover() = default;

void CMover::InitialObjectInfo(uint32_t objectId, int32_t tableId, const char* name)
{
    SetID(objectId);
    m_tableId = tableId;
    SetName(name);
}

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

void CMover::RegisterHitCollision(const char* bone, float radius, int32_t parts, const hkvVec3& offset)
{
    m_hitSpheres.push_back({bone ? bone : "", radius, parts, offset});
}

void CMover::SetupPhysicsAndBound(float radius, float height, float)
{
    m_controller = std::make_unique<vHavokCharacterController>(*this, radius, height);
}

float CMover::GetHavokCapsuleRadius() const
{
    return m_controller ? m_controller->GetCapsuleRadius() : 0.0f;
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

bool CMover::GetHeight(hkvVec3& position, float length, const VisBaseEntity_cl*, int32_t) const
{
    return TraceGround(position, length, 0.0f);
}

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

void CMover::SetSlowTime(float time, float rate)
{
    m_slowTime = time > 0.0f ? time : 0.0f;
    m_slowRate = time > 0.0f ? rate : 1.0f;
}

void CMover::ProcessBuffStatus(float dt)
{
    for (tagBUFF_STATE& slot : m_buffSlots)
    {
        if (slot.buffId == 0 || slot.remainTime <= 0.0f) continue;
        slot.remainTime -= dt;
        if (slot.remainTime <= 0.0f) slot = tagBUFF_STATE{};
    }
}

bool CMover::AddAttackTarget(uint32_t objectId)
{
    if (m_attackTargets.size() >= kMaxAttackTargets) return false;
    m_attackTargets.push_back(objectId);
    return true;
}

void CMover::Destroy()
{
    m_attackTargets.clear();
    m_buffSlots.fill(tagBUFF_STATE{});
}

void CMover::SceneChanged()
{
    m_flying = false;
    m_moving = false;
}

void CMover::DestroyOnce()
{
    if (m_destroyed) return;
    m_destroyed = true;
    Destroy();
}
