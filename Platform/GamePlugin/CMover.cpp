#include "Platform/GamePlugin/CMover.h"

#include "Platform/Engine/VActionManager.h"
#include "Platform/OS/Random.h"

V_IMPLEMENT_DYNCREATE(CMover, VisBaseEntity_cl, &Vision::GetEngineModule())

bool CMover::m_bOutlineForcedRendering = false;
int32_t CMover::m_sCreateMonsterID = 0;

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
