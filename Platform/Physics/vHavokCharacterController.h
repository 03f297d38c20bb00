#pragma once
// The physics plug-in's character controller: the capsule that carries a character over the ground. It keeps
// its own position; while it updates its owner, UpdateOwner moves the owner there. The fly state and the
// gravity factor are what placement code freezes and releases a character with.
#include "Platform/Engine/hkvVec3.h"

#include <cstdint>
#include <string>

class VisObject3D_cl;
class VisStaticMeshInstance_cl;

class vHavokCharacterController
{
public:
    vHavokCharacterController(VisObject3D_cl& owner, float radius, float height);

    float GetCapsuleRadius() const { return m_radius; }
    float GetCapsuleHeight() const { return m_height; }
    void SetCapsuleSize(float radius, float height) { m_radius = radius, m_height = height; }
    // The controller collides with another shape than its capsule: a placed static mesh, or one the physics loads
    // by file name. The stand-in keeps the shape's name ("" for the capsule) and its scale.
    void ChangePhysicsShape(const VisStaticMeshInstance_cl* mesh, const std::string& meshFile, float scale);
    void ChangePhysicsShape(const std::string& meshFile, float scale);
    const std::string& GetShapeName() const { return m_shapeName; }
    float GetShapeScale() const { return m_shapeScale; }

    const hkvVec3& GetPosition() const { return m_position; }
    void SetPosition(const hkvVec3& position) { m_position = position; }

    bool GetUpdateOwner() const { return m_updateOwner; }
    // The controller stops moving its owner (objects that stand where they are put).
    void NoUpdateOwner() { m_updateOwner = false; }
    void SetUpdateOwner(bool update) { m_updateOwner = update; }
    // The owner takes the controller's position.
    void UpdateOwner();

    bool IsFlying() const { return m_flying; }
    void SetFly(bool flying) { m_flying = flying; }
    // 0 while the character hangs frozen in the air, 1 in ordinary gravity.
    float m_fGravityScale = 1.0f;

    // The collision filter the controller's capsule is given; the stand-in keeps the four values as they came.
    struct CollisionInfo
    {
        int32_t layer = 0;
        int32_t group = 0;
        int32_t subsystem = 0;
        int32_t dontCollideWith = 0;
        bool operator==(const CollisionInfo&) const = default;
    };
    void SetCollisionInfo(int32_t layer, int32_t group, int32_t subsystem, int32_t dontCollideWith)
    {
        m_collisionInfo = {layer, group, subsystem, dontCollideWith};
    }
    const CollisionInfo& GetCollisionInfo() const { return m_collisionInfo; }

    bool IsStepEnabled() const { return m_stepEnabled; }
    void StepEnable() { m_stepEnabled = true; }
    void StepDisable() { m_stepEnabled = false; }

private:
    VisObject3D_cl& m_owner;
    float m_radius;
    float m_height;
    hkvVec3 m_position;
    bool m_updateOwner = true;
    bool m_flying = false;
    bool m_stepEnabled = true;
    std::string m_shapeName;
    float m_shapeScale = 1.0f;
    CollisionInfo m_collisionInfo;
};
