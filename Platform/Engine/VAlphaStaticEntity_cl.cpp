/*
 * Copies the orientation from a prefab instance record and notes that the entity was set from one.
 */
#include "Platform/Engine/VAlphaStaticEntity_cl.h"

#include "Platform/Engine/VActionManager.h"
#include "Platform/Engine/VPrefab.h"

V_IMPLEMENT_DYNCREATE(VAlphaStaticEntity_cl, VisBaseEntity_cl, &Vision::GetEngineModule())

void VAlphaStaticEntity_cl::SetFrom(const VPrefabInstanceInfo& info)
{
    SetOrientation(info.m_vInstanceEuler);
    m_setFromInstance = true;
}
