#pragma once
// The runtime's 2D affine matrix of floats: two rows (a, b, 0, tx) and (c, d, 0, ty) mapping a point p to
// (a p.x + b p.y + tx, c p.x + d p.y + ty). A plain value; composition appends, as the runtime's does: after
// m.Append(n), m maps p to n(m(p)).
#include <cmath>

namespace Scaleform::Render
{
struct Point
{
    float x = 0.0f;
    float y = 0.0f;
    bool operator==(const Point&) const = default;
};

struct Matrix2x4
{
    float m[2][4] = {{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}};

    static Matrix2x4 Translation(float x, float y)
    {
        Matrix2x4 matrix;
        matrix.m[0][3] = x;
        matrix.m[1][3] = y;
        return matrix;
    }
    static Matrix2x4 Scaling(float sx, float sy)
    {
        Matrix2x4 matrix;
        matrix.m[0][0] = sx;
        matrix.m[1][1] = sy;
        return matrix;
    }
    // Rows (cos, -sin) and (sin, cos).
    static Matrix2x4 Rotation(float radians)
    {
        Matrix2x4 matrix;
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        matrix.m[0][0] = c;
        matrix.m[0][1] = -s;
        matrix.m[1][0] = s;
        matrix.m[1][1] = c;
        return matrix;
    }

    Point Transform(const Point& p) const
    {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][3], m[1][0] * p.x + m[1][1] * p.y + m[1][3]};
    }
    // This matrix followed by `next`.
    Matrix2x4& Append(const Matrix2x4& next)
    {
        Matrix2x4 result;
        for (int row = 0; row < 2; ++row)
        {
            for (int column = 0; column < 2; ++column)
                result.m[row][column] = next.m[row][0] * m[0][column] + next.m[row][1] * m[1][column];
            result.m[row][3] = next.m[row][0] * m[0][3] + next.m[row][1] * m[1][3] + next.m[row][3];
        }
        *this = result;
        return *this;
    }
    bool operator==(const Matrix2x4&) const = default;
};
} // namespace Scaleform::Render
