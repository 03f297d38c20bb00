#include "Platform/Engine/VisObject3D_cl.h"

#include "Platform/Engine/VActionManager.h"
#include "Platform/Engine/hkvEulerUtil.h"

#include <numbers>

V_IMPLEMENT_DYNAMIC(VisObject3D_cl, VisTypedEngineObject_cl, &Vision::GetEngineModule())

namespace
{
constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;
} // namespace

void VisObject3D_cl::SetOrientation(const hkvVec3& yawPitchRoll)
{
    m_orientation = yawPitchRoll;
    m_rotation = hkvEulerUtil::ConvertEulerToMat3_Rad(
        yawPitchRoll.z * kDegreesToRadians, yawPitchRoll.y * kDegreesToRadians, yawPitchRoll.x * kDegreesToRadians);
}

void VisObject3D_cl::SetRotationMatrix(const hkvMat3& rotation)
{
    m_rotation = rotation;
    float roll = 0.0f;
    float pitch = 0.0f;
    float yaw = 0.0f;
    hkvEulerUtil::ConvertMat3ToEuler_Rad(rotation, roll, pitch, yaw);
    m_orientation.set(yaw / kDegreesToRadians, pitch / kDegreesToRadians, roll / kDegreesToRadians);
}
