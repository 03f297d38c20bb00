/*
 * Builds, compares and multiplies 3x3 matrices stored by column, while the nine-value constructor
 * takes them by row. The column accessors carry most of the work: the matrix product, the
 * comparison and the look-in-direction setup all go through them. The single-axis setters replace
 * the whole matrix, so turns are combined with the product operator.
 */
#include "Platform/Engine/hkvMat3.h"

#include "Platform/Engine/hkvMathConstants.h"

#include <cmath>
#include <utility>

namespace
{
struct SinCos
{
    float s;
    float c;
};

SinCos SinCosOfDegrees(float degrees)
{
    const float radians = degrees * hkvMath::kDegreesToRadians;
    return {std::sin(radians), std::cos(radians)};
}
} // namespace

// The arguments arrive by row and are regrouped by column here: r0c1, the second argument, lands
// in m_column[1][0].
hkvMat3::hkvMat3(float r0c0, float r0c1, float r0c2, float r1c0, float r1c1, float r1c2, float r2c0, float r2c1,
                 float r2c2)
    : m_column{{r0c0, r1c0, r2c0}, {r0c1, r1c1, r2c1}, {r0c2, r1c2, r2c2}}
{
}

hkvMat3 hkvMat3::ZeroMatrix()
{
    return {0, 0, 0, 0, 0, 0, 0, 0, 0};
}

hkvVec3 hkvMat3::getColumn(int column) const
{
    return {m_column[column][0], m_column[column][1], m_column[column][2]};
}

void hkvMat3::setColumn(int column, const hkvVec3& v)
{
    m_column[column][0] = v.x;
    m_column[column][1] = v.y;
    m_column[column][2] = v.z;
}

hkvVec3 hkvMat3::getRow(int row) const
{
    return {m_column[0][row], m_column[1][row], m_column[2][row]};
}

void hkvMat3::setRotationMatrixX(float degrees)
{
    const auto [s, c] = SinCosOfDegrees(degrees);
    *this = hkvMat3(1, 0, 0, 0, c, -s, 0, s, c);
}

// The minus sign sits below the diagonal, unlike in X and Z, because a positive turn about y takes
// +z to +x.
void hkvMat3::setRotationMatrixY(float degrees)
{
    const auto [s, c] = SinCosOfDegrees(degrees);
    *this = hkvMat3(c, 0, s, 0, 1, 0, -s, 0, c);
}

void hkvMat3::setRotationMatrixZ(float degrees)
{
    const auto [s, c] = SinCosOfDegrees(degrees);
    *this = hkvMat3(c, -s, 0, s, c, 0, 0, 0, 1);
}

bool hkvMat3::setLookInDirectionMatrix(const hkvVec3& direction, const hkvVec3& up)
{
    // Both checks run before the first setColumn, which is what keeps the matrix intact on
    // failure.
    hkvVec3 forward = direction;
    if (!forward.normalizeIfNotZero()) return false;
    hkvVec3 side = forward.cross(up);
    if (!side.normalizeIfNotZero()) return false;
    setColumn(0, side);
    setColumn(1, forward);
    // Side and forward are already unit length and perpendicular, so their cross product needs no
    // normalising.
    setColumn(2, side.cross(forward));
    return true;
}

void hkvMat3::transpose()
{
    std::swap(m_column[0][1], m_column[1][0]);
    std::swap(m_column[0][2], m_column[2][0]);
    std::swap(m_column[1][2], m_column[2][1]);
}

hkvMat3 hkvMat3::getTransposed() const
{
    hkvMat3 copy = *this;
    copy.transpose();
    return copy;
}

// With epsilon 0 the comparison is exact, and a matrix holding a NaN is not identical even to
// itself.
bool hkvMat3::isIdentical(const hkvMat3& other) const
{
    return isEqual(other, 0.0f);
}

bool hkvMat3::isEqual(const hkvMat3& other, float epsilon) const
{
    for (int column = 0; column < 3; ++column)
        if (!getColumn(column).isEqual(other.getColumn(column), epsilon)) return false;
    return true;
}

hkvMat3 operator*(const hkvMat3& a, const hkvMat3& b)
{
    hkvMat3 product;
    // Column i of the product is a applied to column i of b, so b acts first on a vector.
    for (int column = 0; column < 3; ++column)
        product.setColumn(column, a * b.getColumn(column));
    return product;
}

hkvVec3 operator*(const hkvMat3& m, const hkvVec3& v)
{
    return m.getColumn(0) * v.x + m.getColumn(1) * v.y + m.getColumn(2) * v.z;
}
