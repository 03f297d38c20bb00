/*
 * Keeps an object's Euler angles and rotation matrix in step. Each setter stores its input as
 * given and derives the other form, converting between the degrees kept here and the radians
 * hkvEulerUtil works in.
 */
#include "Platform/Engine/VisObject3D_cl.h"

#include "Platform/Engine/VActionManager.h"
#include "Platform/Engine/hkvEulerUtil.h"
#include "Platform/Engine/hkvMathConstants.h"

V_IMPLEMENT_DYNAMIC(VisObject3D_cl, VisTypedEngineObject_cl, &Vision::GetEngineModule())

void VisObject3D_cl::SetOrientation(const hkvVec3& yawPitchRoll)
{
    m_orientation = yawPitchRoll;
    m_rotation = hkvEulerUtil::ConvertEulerToMat3_Rad(yawPitchRoll.z * hkvMath::kDegreesToRadians,
                                                      yawPitchRoll.y * hkvMath::kDegreesToRadians,
                                                      yawPitchRoll.x * hkvMath::kDegreesToRadians);
}

void VisObject3D_cl::SetRotationMatrix(const hkvMat3& rotation)
{
    m_rotation = rotation;
    float roll = 0.0f;
    float pitch = 0.0f;
    float yaw = 0.0f;
    hkvEulerUtil::ConvertMat3ToEuler_Rad(rotation, roll, pitch, yaw);
    // The conversion hands back roll first, while the stored vector runs yaw, pitch, roll.
    m_orientation.set(yaw / hkvMath::kDegreesToRadians, pitch / hkvMath::kDegreesToRadians,
                      roll / hkvMath::kDegreesToRadians);
}
