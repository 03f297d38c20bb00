#pragma once
// The physics plug-in's rigid body, a component of the entity it stands for. The stand-in simulates nothing: it
// keeps the shape it was given (a cylinder between two points, a box, or a mesh's box), its motion settings,
// its collision filter and where its owner put it, for the program to read back.
#include "Platform/Engine/IVObjectComponent.h"
#include "Platform/Engine/hkvAlignedBBox.h"
#include "Platform/Engine/hkvVec3.h"

#include <cstdint>
#include <string>

class VDynamicMesh;

class vHavokRigidBody : public IVObjectComponent
{
    V_DECLARE_DYNAMIC(vHavokRigidBody)

public:
    // How the body is set up: motion type 5 is fixed.
    struct InitTemplate
    {
        int32_t motionType = 0;
        int32_t qualityType = 0;
        float mass = 1.0f;
        // How far bodies may sink into each other; negative lets the physics choose.
        float allowedPenetrationDepth = -1.0f;
        hkvVec3 scale{1.0f, 1.0f, 1.0f};
    };
    enum class Shape : uint8_t
    {
        None,
        Cylinder,
        Mesh,
        Box,
    };

    void InitCylinderRb(const hkvVec3& from, const hkvVec3& to, float radius, float scale, const InitTemplate& init);
    // False (no shape) without a mesh.
    bool InitMeshRb(const VDynamicMesh* mesh, const hkvVec3& scale, const InitTemplate& init);
    // A box of the size (full edge lengths) centred on the owner.
    void InitBoxRb(const hkvVec3& size, const InitTemplate& init);
    void SetFriction(float friction) { m_friction = friction; }
    void SetLinearDamping(float damping) { m_linearDamping = damping; }
    void SetCollisionInfo(uint8_t layer, uint8_t group, int32_t subsystem, int32_t dontCollideWith);
    // An inactive body takes no part in the simulation until it is activated again.
    void SetActive(bool active) { m_active = active; }
    bool IsActive() const { return m_active; }

    // Where the body stands and how it is turned (yaw, pitch, roll in degrees); its owner moves it.
    void SetPosition(const hkvVec3& position) { m_position = position; }
    const hkvVec3& GetPosition() const { return m_position; }
    void SetOrientation(const hkvVec3& yawPitchRoll) { m_orientation = yawPitchRoll; }
    const hkvVec3& GetOrientation() const { return m_orientation; }
    const hkvVec3& GetBoxSize() const { return m_boxSize; }

    Shape GetShape() const { return m_shape; }
    const hkvVec3& GetCylinderFrom() const { return m_from; }
    const hkvVec3& GetCylinderTo() const { return m_to; }
    float GetRadius() const { return m_radius; }
    const std::string& GetMeshFile() const { return m_meshFile; }
    const hkvAlignedBBox& GetMeshBox() const { return m_meshBox; }
    const InitTemplate& GetInitTemplate() const { return m_init; }
    float GetFriction() const { return m_friction; }
    float GetLinearDamping() const { return m_linearDamping; }
    uint8_t GetCollisionLayer() const { return m_layer; }
    uint8_t GetCollisionGroup() const { return m_group; }

private:
    Shape m_shape = Shape::None;
    hkvVec3 m_from;
    hkvVec3 m_to;
    float m_radius = 0.0f;
    hkvVec3 m_boxSize;
    hkvVec3 m_position;
    hkvVec3 m_orientation;
    std::string m_meshFile;
    hkvAlignedBBox m_meshBox;
    InitTemplate m_init;
    float m_friction = 0.5f;
    bool m_active = true;
    float m_linearDamping = 0.0f;
    uint8_t m_layer = 0;
    uint8_t m_group = 0;
};
