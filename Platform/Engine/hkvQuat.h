#pragma once
// The engine's rotation quaternion (x, y, z, w); (0, 0, 0, 1) is no rotation. Rotations compose like
// matrices: (a * b) rotates by b first, then by a, and getAsMat3 of a product is the product of the matrices.
#include "Platform/Engine/hkvVec3.h"

class hkvMat3;

class hkvQuat
{
public:
    constexpr hkvQuat() = default;
    constexpr hkvQuat(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr hkvQuat IdentityQuaternion() { return {}; }
    void setIdentity() { *this = hkvQuat(); }

    // The axis need not be normalised; a zero axis gives the identity.
    void setFromAxisAndAngle(const hkvVec3& axis, float radians);
    // From a rotation matrix (orthonormal, determinant 1).
    void setFromMat3(const hkvMat3& rotation);
    hkvMat3 getAsMat3() const;

    void normalize();
    // The opposite rotation (the conjugate of a unit quaternion).
    hkvQuat getInverse() const { return {-x, -y, -z, w}; }
    hkvVec3 transform(const hkvVec3& v) const;

    bool isEqual(const hkvQuat& other, float epsilon) const;
    bool operator==(const hkvQuat& other) const { return x == other.x && y == other.y && z == other.z && w == other.w; }

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;
};

hkvQuat operator*(const hkvQuat& a, const hkvQuat& b);
inline hkvVec3 operator*(const hkvQuat& q, const hkvVec3& v)
{
    return q.transform(v);
}
