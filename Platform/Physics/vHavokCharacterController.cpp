/*
 * Takes the owner's position once, at construction; after that the two positions part until
 * UpdateOwner writes the controller's back.
 */
#include "Platform/Physics/vHavokCharacterController.h"

#include "Platform/Engine/VisObject3D_cl.h"

vHavokCharacterController::vHavokCharacterController(VisObject3D_cl& owner, float radius, float height)
    : m_owner(owner), m_radius(radius), m_height(height), m_position(owner.GetPosition())
{
}

void vHavokCharacterController::UpdateOwner()
{
    // The update flag is not consulted here; the call moves the owner either way.
    m_owner.SetPosition(m_position);
}

void vHavokCharacterController::ChangePhysicsShape(const VisStaticMeshInstance_cl* mesh, const std::string& meshFile,
                                                   float scale)
{
    // A null mesh leaves the former shape name and scale in place.
    if (mesh) ChangePhysicsShape(meshFile, scale);
}

void vHavokCharacterController::ChangePhysicsShape(const std::string& meshFile, float scale)
{
    m_shapeName = meshFile;
    m_shapeScale = scale;
}
