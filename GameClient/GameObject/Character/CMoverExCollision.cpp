// The shapes a character collides with in place of its capsule, on request of its messages: the controller takes
// the character's collision mesh, or the character gets a fixed body, a cylinder or that mesh.
#include "GameClient/GameObject/Character/CMoverEx.h"

#include "Platform/Engine/VDynamicMesh.h"
#include "Platform/Engine/VisStaticMeshInstance_cl.h"
#include "Platform/Physics/vHavokCharacterController.h"
#include "Platform/Physics/vHavokRigidBody.h"

#include <cmath>

namespace
{
constexpr float kMeshLift = 10.0f;
constexpr float kBodyLift = 5.0f;
constexpr int32_t kMotionFixed = 5;
} // namespace

// The controller takes the collision mesh; the mesh's box sets the capsule size.
void CMoverEx::SetupCollisionMesh()
{
    if (!m_collision.NamesMesh()) return;
    vHavokCharacterController* controller = GetPhysicsControl();
    const std::string name = m_collision.GetMeshFile();
    VSmartPtr<VDynamicMesh> mesh(VDynamicMesh::LoadDynamicMesh(name.c_str()));
    m_collision.KeepMesh(mesh.GetPtr());
    if (!mesh)
    {
        if (controller) controller->ChangePhysicsShape(name, 1.0f);
        return;
    }
    const hkvAlignedBBox& box = mesh->GetBoundingBox();
    const hkvVec3 lift(0.0f, 0.0f, kMeshLift);
    const VisStaticMeshInstance_cl instance(hkvAlignedBBox(box.m_vMin + lift, box.m_vMax + lift), 0, {});
    if (controller) controller->ChangePhysicsShape(&instance, name, 1.0f);
    const float halfX = (box.m_vMax.x - box.m_vMin.x) * 0.5f;
    const float halfY = (box.m_vMax.y - box.m_vMin.y) * 0.5f;
    SetHavokCapsule(std::sqrt(halfX * halfX + halfY * halfY), box.m_vMax.z - box.m_vMin.z);
}

// A fixed body is added: a cylinder of the radius and height or, with a collision mesh, that mesh.
void CMoverEx::CreateCollisionBody(float radius, float height)
{
    SetHavokCapsule(radius, height);
    const vHavokRigidBody::InitTemplate fixed{kMotionFixed, 0, 0.0f};
    VSmartPtr<vHavokRigidBody> body(new vHavokRigidBody);
    if (!m_collision.NamesMesh())
        body->InitCylinderRb(hkvVec3(0.0f, 0.0f, height + kBodyLift), hkvVec3(0.0f, 0.0f, kBodyLift),
                             GetHavokCapsuleRadius() > 0.0f ? GetHavokCapsuleRadius() : radius, 1.0f, fixed);
    else
    {
        VSmartPtr<VDynamicMesh> mesh(VDynamicMesh::LoadDynamicMesh(m_collision.GetMeshFile().c_str()));
        if (!body->InitMeshRb(mesh.GetPtr(), hkvVec3(1.0f, 1.0f, 1.0f), fixed)) return;
    }
    body->SetFriction(0.0f);
    body->SetLinearDamping(0.0f);
    body->SetCollisionInfo(static_cast<uint8_t>(GetCollisionLayer()), static_cast<uint8_t>(GetCollisionGroup()), 0, 0);
    AddComponent(body.GetPtr());
    SetCollisionEnable(0);
}
