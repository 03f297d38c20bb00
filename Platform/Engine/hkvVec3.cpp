/*
 * Holds the vector operations that need a square root, a finiteness test or the matrix type.
 */
#include "Platform/Engine/hkvVec3.h"

#include "Platform/Engine/hkvMat3.h"

#include <cmath>

float hkvVec3::getLength() const
{
    return std::sqrt(getLengthSquared());
}

float hkvVec3::getDistanceTo(const hkvVec3& other) const
{
    return (other - *this).getLength();
}

hkvVec3 hkvVec3::cross(const hkvVec3& o) const
{
    return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
}

// Needs a nonzero length: /= multiplies by 1 / length, which would turn a zero vector into NaNs.
float hkvVec3::normalize()
{
    const float length = getLength();
    *this /= length;
    return length;
}

bool hkvVec3::normalizeIfNotZero(float epsilon)
{
    // Validity has to be tested too, since a NaN fails the comparisons in isZero and would pass as
    // nonzero.
    if (!isValid() || isZero(epsilon)) return false;
    normalize();
    return true;
}

hkvVec3 hkvVec3::getNormalized() const
{
    hkvVec3 copy = *this;
    copy.normalize();
    return copy;
}

// Tests each component, not the length, so a vector slightly longer than epsilon can still count
// as zero.
bool hkvVec3::isZero(float epsilon) const
{
    return std::fabs(x) <= epsilon && std::fabs(y) <= epsilon && std::fabs(z) <= epsilon;
}

bool hkvVec3::isValid() const
{
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(z);
}

bool hkvVec3::isEqual(const hkvVec3& other, float epsilon) const
{
    return std::fabs(x - other.x) <= epsilon && std::fabs(y - other.y) <= epsilon && std::fabs(z - other.z) <= epsilon;
}

hkvVec3 hkvVec3::MultiplyWithTransposedMatrix(const hkvMat3& m) const
{
    return m.getTransposed() * *this;
}
