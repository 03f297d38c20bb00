#include "Platform/GamePlugin/CMover.h"

#include "Platform/Engine/VActionManager.h"

V_IMPLEMENT_DYNCREATE(CMover, VisBaseEntity_cl, &Vision::GetEngineModule())

bool CMover::m_bOutlineForcedRendering = false;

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
