/*
 * Adds yaw control, head height and registration with the interaction manager to the plug-in's
 * character. The kind must not change between InitFunction and DeInitFunction, because the removal
 * passes the kind held at that moment.
 */
#include "GameClient/GameObject/CMoverEx.h"

#include "GameClient/Manager/InterActionManager.h"

#include "Platform/Engine/VActionManager.h"

#include <cmath>
#include <numbers>

V_IMPLEMENT_DYNCREATE(CMoverEx, CMover, &Vision::GetEngineModule())

void CMoverEx::InitFunction()
{
    CMover::InitFunction();
    if (m_interactionKind >= 0) InterActionManager::GetInstance().AddEntity(this, m_interactionKind);
}

void CMoverEx::DeInitFunction()
{
    CMover::DeInitFunction();
    if (m_interactionKind >= 0) InterActionManager::GetInstance().RemoveEntity(this, m_interactionKind);
}

void CMoverEx::SetYaw(float yaw)
{
    SetOrientationYaw(yaw);
}

void CMoverEx::SetDestYawMode(float yaw, uint8_t mode)
{
    // The destination is stored in every mode, also when the turn happens at once.
    m_fDestYaw = yaw;
    if (mode == 1)
        SetOrientationYaw(yaw);
    else if (m_bInstantTurn && mode != 3)
        SetYaw(yaw);
}

float CMoverEx::GetOverheadHeight() const
{
    const VDynamicMesh* mesh = GetMesh();
    if (!mesh || !mesh->GetBoundingBox().isValid()) return 0.0f;
    const hkvAlignedBBox& box = mesh->GetBoundingBox();
    // With the position at height 100 and a box from -10 to 170 the result is 280.
    return GetPosition().z + (box.m_vMax.z - box.m_vMin.z);
}

hkvVec3 CMoverEx::GetYawDirection(const CMover& mover)
{
    const float radians = mover.GetOrientationYaw() * std::numbers::pi_v<float> / 180.0f;
    // Yaw 0 gives (0, -1, 0) and yaw 90 gives (1, 0, 0).
    return hkvVec3(std::sin(radians), -std::cos(radians), 0.0f);
}
