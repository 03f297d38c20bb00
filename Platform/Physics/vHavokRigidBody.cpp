/*
 * Records a shape and its settings, applying the scale on the way in so that the getters return
 * scaled sizes. An Init call writes only the fields its own shape uses, so m_shape tells which of
 * them are current.
 */
#include "Platform/Physics/vHavokRigidBody.h"

#include "Platform/Engine/VDynamicMesh.h"
#include "Platform/Engine/VActionManager.h"

V_IMPLEMENT_DYNAMIC(vHavokRigidBody, IVObjectComponent, &Vision::GetEngineModule())

void vHavokRigidBody::InitCylinderRb(const hkvVec3& from, const hkvVec3& to, float radius, float scale,
                                     const InitTemplate& init)
{
    m_shape = Shape::Cylinder;
    m_from = from * scale;
    m_to = to * scale;
    m_radius = radius * scale;
    m_init = init;
}

bool vHavokRigidBody::InitMeshRb(const VDynamicMesh* mesh, const hkvVec3& scale, const InitTemplate& init)
{
    // A failed call leaves an earlier shape and template untouched.
    if (!mesh) return false;
    m_shape = Shape::Mesh;
    m_meshFile = mesh->GetFilename();
    m_meshBox = mesh->GetBoundingBox();
    m_meshBox.m_vMin = hkvVec3(m_meshBox.m_vMin.x * scale.x, m_meshBox.m_vMin.y * scale.y, m_meshBox.m_vMin.z * scale.z);
    m_meshBox.m_vMax = hkvVec3(m_meshBox.m_vMax.x * scale.x, m_meshBox.m_vMax.y * scale.y, m_meshBox.m_vMax.z * scale.z);
    m_init = init;
    return true;
}

void vHavokRigidBody::InitBoxRb(const hkvVec3& size, const InitTemplate& init)
{
    m_shape = Shape::Box;
    // The scale comes from the template: size (100, 50, 20) with scale (2, 1, 1) is kept as (200,
    // 50, 20). The stored template still carries that scale, so it must not be applied again.
    m_boxSize = hkvVec3(size.x * init.scale.x, size.y * init.scale.y, size.z * init.scale.z);
    m_init = init;
}

void vHavokRigidBody::SetCollisionInfo(uint8_t layer, uint8_t group, int32_t, int32_t)
{
    m_layer = layer;
    m_group = group;
}
