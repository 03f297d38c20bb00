#include "Platform/Engine/hkvEulerUtil.h"

#include "Platform/Engine/hkvMat3.h"
#include "Platform/Engine/hkvQuat.h"

#include <cmath>

hkvMat3 hkvEulerUtil::ConvertEulerToMat3_Rad(float roll, float pitch, float yaw, hkvEulerMode::Enum)
{
    const float sr = std::sin(roll), cr = std::cos(roll);
    const float sp = std::sin(pitch), cp = std::cos(pitch);
    const float sy = std::sin(yaw), cy = std::cos(yaw);
    // Rz(yaw) * Ry(pitch) * Rx(roll), row by row.
    // clang-format off
    return {cy * cp, cy * sp * sr - sy * cr, cy * sp * cr + sy * sr,
            sy * cp, sy * sp * sr + cy * cr, sy * sp * cr - cy * sr,
            -sp,     cp * sr,                cp * cr};
    // clang-format on
}

hkvQuat hkvEulerUtil::ConvertEulerToQuaternion_Rad(float roll, float pitch, float yaw, hkvEulerMode::Enum)
{
    hkvQuat aboutX, aboutY, aboutZ;
    aboutX.setFromAxisAndAngle({1.0f, 0.0f, 0.0f}, roll);
    aboutY.setFromAxisAndAngle({0.0f, 1.0f, 0.0f}, pitch);
    aboutZ.setFromAxisAndAngle({0.0f, 0.0f, 1.0f}, yaw);
    return aboutZ * aboutY * aboutX;
}
