#pragma once
// Euler angles to rotations. Roll turns about x, pitch about y, yaw about z. In the default mode the roll is
// applied first and the yaw last: the matrix is Rz(yaw) * Ry(pitch) * Rx(roll). Callers that need another
// order compose the single-axis matrices of hkvMat3 themselves.
class hkvMat3;
class hkvQuat;

namespace hkvEulerMode
{
enum Enum
{
    Default = 0,
};
} // namespace hkvEulerMode

class hkvEulerUtil
{
public:
    static hkvMat3 ConvertEulerToMat3_Rad(float roll, float pitch, float yaw,
                                          hkvEulerMode::Enum mode = hkvEulerMode::Default);
    static hkvQuat ConvertEulerToQuaternion_Rad(float roll, float pitch, float yaw,
                                                hkvEulerMode::Enum mode = hkvEulerMode::Default);
    // The angles of a rotation matrix, the inverse of ConvertEulerToMat3_Rad: pitch in [-pi/2, pi/2], roll and
    // yaw in [-pi, pi]. At a pitch of +-pi/2 roll and yaw turn about the same axis; the roll is then 0.
    static void ConvertMat3ToEuler_Rad(const hkvMat3& rotation, float& roll, float& pitch, float& yaw,
                                       hkvEulerMode::Enum mode = hkvEulerMode::Default);
};
