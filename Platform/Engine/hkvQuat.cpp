/*
 * Builds rotation quaternions from an axis and angle or from a matrix, and applies, combines and
 * converts them back. The conversions and transform assume unit length and do not check it. The
 * two setters deliver it, and normalize restores it after drift. Input that gives no usable
 * direction or length ends as the identity.
 */
#include "Platform/Engine/hkvQuat.h"

#include "Platform/Engine/hkvMat3.h"

#include <cmath>

void hkvQuat::setFromAxisAndAngle(const hkvVec3& axis, float radians)
{
    hkvVec3 unit = axis;
    // Epsilon 0 lets a very short axis such as 0.0000001 still count. An axis with a NaN or
    // infinite component also ends as the identity.
    if (!unit.normalizeIfNotZero(0.0f))
    {
        setIdentity();
        return;
    }
    // A quaternion stores half the angle: 90 degrees about z gives s = 0.7071 and the result (0,
    // 0, 0.7071, 0.7071).
    const float s = std::sin(radians * 0.5f);
    *this = hkvQuat(unit.x * s, unit.y * s, unit.z * s, std::cos(radians * 0.5f));
}

void hkvQuat::setFromMat3(const hkvMat3& m)
{
    const auto e = [&m](int row, int column) { return m.getElement(row, column); };
    const float trace = e(0, 0) + e(1, 1) + e(2, 2);
    // Each branch divides by s, four times the component it takes from the diagonal, so the case
    // is chosen to keep that component well away from 0. A half turn about x has the diagonal 1,
    // -1, -1 and trace -1; the second branch then gets s = 4, x = 1 and w = 0.
    if (trace > 0.0f)
    {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        *this = hkvQuat((e(2, 1) - e(1, 2)) / s, (e(0, 2) - e(2, 0)) / s, (e(1, 0) - e(0, 1)) / s, 0.25f * s);
    }
    else if (e(0, 0) > e(1, 1) && e(0, 0) > e(2, 2))
    {
        const float s = std::sqrt(1.0f + e(0, 0) - e(1, 1) - e(2, 2)) * 2.0f;
        *this = hkvQuat(0.25f * s, (e(0, 1) + e(1, 0)) / s, (e(0, 2) + e(2, 0)) / s, (e(2, 1) - e(1, 2)) / s);
    }
    else if (e(1, 1) > e(2, 2))
    {
        const float s = std::sqrt(1.0f + e(1, 1) - e(0, 0) - e(2, 2)) * 2.0f;
        *this = hkvQuat((e(0, 1) + e(1, 0)) / s, 0.25f * s, (e(1, 2) + e(2, 1)) / s, (e(0, 2) - e(2, 0)) / s);
    }
    else
    {
        const float s = std::sqrt(1.0f + e(2, 2) - e(0, 0) - e(1, 1)) * 2.0f;
        *this = hkvQuat((e(0, 2) + e(2, 0)) / s, (e(1, 2) + e(2, 1)) / s, 0.25f * s, (e(1, 0) - e(0, 1)) / s);
    }
    // Takes out the length error left by a matrix that is not exactly orthonormal.
    normalize();
}

hkvMat3 hkvQuat::getAsMat3() const
{
    const float xx = x * x, yy = y * y, zz = z * z;
    const float xy = x * y, xz = x * z, yz = y * z;
    const float wx = w * x, wy = w * y, wz = w * z;
    return {1 - 2 * (yy + zz), 2 * (xy - wz),     2 * (xz + wy), //
            2 * (xy + wz),     1 - 2 * (xx + zz), 2 * (yz - wx), //
            2 * (xz - wy),     2 * (yz + wx),     1 - 2 * (xx + yy)};
}

void hkvQuat::normalize()
{
    const float length = std::sqrt(x * x + y * y + z * z + w * w);
    if (length == 0.0f || !std::isfinite(length))
    {
        setIdentity();
        return;
    }
    x /= length, y /= length, z /= length, w /= length;
}

hkvVec3 hkvQuat::transform(const hkvVec3& v) const
{
    // v + 2w (u x v) + 2 u x (u x v), with u the vector part.
    const hkvVec3 u(x, y, z);
    // Holds 2 (u x v), which both remaining terms of the formula share.
    const hkvVec3 t = u.cross(v) * 2.0f;
    return v + t * w + u.cross(t);
}

// Compares components, not rotations: q and -q turn a vector the same way but are not equal here.
bool hkvQuat::isEqual(const hkvQuat& other, float epsilon) const
{
    return std::fabs(x - other.x) <= epsilon && std::fabs(y - other.y) <= epsilon &&
           std::fabs(z - other.z) <= epsilon && std::fabs(w - other.w) <= epsilon;
}

// The order matters, as the cross terms change sign when a and b are swapped. The result is not
// normalised, so rounding builds up over long chains.
hkvQuat operator*(const hkvQuat& a, const hkvQuat& b)
{
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, //
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x, //
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, //
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
