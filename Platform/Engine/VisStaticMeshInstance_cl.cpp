/*
 * Stores a static mesh's transform, notes whether it is close enough to identity, and takes the
 * mesh out of the physics module on destruction.
 */
#include "Platform/Engine/VisStaticMeshInstance_cl.h"

#include "Platform/Engine/VActionManager.h"
#include "Platform/Physics/vHavokPhysicsModule.h"

#include <cmath>

V_IMPLEMENT_DYNAMIC(VisStaticMeshInstance_cl, VisTypedEngineObject_cl, &Vision::GetEngineModule())

VisStaticMeshInstance_cl::~VisStaticMeshInstance_cl()
{
    vHavokPhysicsModule::GetInstance().RemoveStaticMesh(this);
}

void VisStaticMeshInstance_cl::SetTransform(const hkvMat3& rotation, const hkvVec3& translation, float tolerance)
{
    m_rotation = rotation;
    m_translation = translation;
    // With tolerance 0.01 and no rotation, a translation of (0.005, 0, 0) counts as identity and
    // (0.02, 0, 0) does not. The exact values stay stored either way.
    m_identity = rotation.isEqual(hkvMat3::IdentityMatrix(), tolerance) && std::fabs(translation.x) <= tolerance &&
                 std::fabs(translation.y) <= tolerance && std::fabs(translation.z) <= tolerance;
}
