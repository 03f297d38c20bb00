/*
 * Converts three radian angles into a matrix or a quaternion for the same rotation, and reads the
 * angles back out of a matrix. Every conversion uses the one order, x first and z last, whatever
 * mode is passed.
 */
#include "Platform/Engine/hkvEulerUtil.h"

#include "Platform/Engine/hkvMat3.h"
#include "Platform/Engine/hkvQuat.h"

#include <algorithm>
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

void hkvEulerUtil::ConvertMat3ToEuler_Rad(const hkvMat3& m, float& roll, float& pitch, float& yaw, hkvEulerMode::Enum)
{
    // Element (2, 0) holds -sin(pitch). Rounding can push it just past 1, where asin would return
    // NaN.
    const float sinPitch = std::clamp(-m.getElement(2, 0), -1.0f, 1.0f);
    pitch = std::asin(sinPitch);
    if (std::fabs(sinPitch) < 0.99999f)
    {
        roll = std::atan2(m.getElement(2, 1), m.getElement(2, 2));
        yaw = std::atan2(m.getElement(1, 0), m.getElement(0, 0));
        return;
    }
    // Here only the difference of yaw and roll can be recovered, so yaw takes all of it: at pitch
    // 90 degrees, roll 30 and yaw 50 come back as roll 0 and yaw 20.
    roll = 0.0f;
    yaw = std::atan2(-m.getElement(0, 1), m.getElement(1, 1));
}
