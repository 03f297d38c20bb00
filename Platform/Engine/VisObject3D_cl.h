#pragma once
// An engine object placed in the world: a key, a position, an orientation and engine object flags. The
// orientation is kept both as Euler angles in degrees (x yaw about z, y pitch about y, z roll about x) and as
// the rotation matrix Rz(yaw) * Ry(pitch) * Rx(roll); setting either keeps the other in step.
#include "Platform/Engine/VisObjectKey_cl.h"
#include "Platform/Engine/VisPlacementChanges.h"
#include "Platform/Engine/VisTypedEngineObject_cl.h"
#include "Platform/Engine/hkvMat3.h"
#include "Platform/Engine/hkvVec3.h"

#include <cstdint>

class VisObject3D_cl : public VisTypedEngineObject_cl, public VisObjectKey_cl
{
    V_DECLARE_DYNAMIC(VisObject3D_cl)

public:
    const hkvVec3& GetPosition() const { return m_position; }
    virtual void SetPosition(const hkvVec3& position)
    {
        if (!(position == m_position)) VisPlacementChanges::Note();
        m_position = position;
    }
    void IncPosition(const hkvVec3& delta) { SetPosition(m_position + delta); }

    // (yaw, pitch, roll) in degrees.
    const hkvVec3& GetOrientation() const { return m_orientation; }
    void SetOrientation(const hkvVec3& yawPitchRoll);
    void SetOrientation(float yaw, float pitch, float roll) { SetOrientation(hkvVec3(yaw, pitch, roll)); }
    void IncOrientation(const hkvVec3& delta) { SetOrientation(m_orientation + delta); }
    const hkvMat3& GetRotationMatrix() const { return m_rotation; }
    void SetRotationMatrix(const hkvMat3& rotation);
    // The object's forward axis: the rotation's first column ((1, 0, 0) turned by the orientation).
    hkvVec3 GetDirection() const { return m_rotation.getColumn(0); }

    uint32_t GetObjectFlags() const { return m_objectFlags; }
    void SetObjectFlag(uint32_t flags) { m_objectFlags |= flags; }
    void RemoveObjectFlag(uint32_t flags) { m_objectFlags &= ~flags; }

private:
    hkvVec3 m_position;
    hkvVec3 m_orientation;
    hkvMat3 m_rotation;
    uint32_t m_objectFlags = 0;
};
