#pragma once
// The engine's 3x3 float matrix, mostly rotations. A matrix maps a column vector: m * v. Rotations are
// right-handed (setRotationMatrixZ(90) turns +x into +y). In an orientation built by setLookInDirectionMatrix,
// as in the cameras, the columns are the side axis, the viewing axis and the up axis, so the identity looks
// along +y with +z up.
#include "Platform/Engine/hkvVec3.h"

class hkvMat3
{
public:
    // Identity.
    hkvMat3() = default;
    // Row by row, as written on paper.
    hkvMat3(float r0c0, float r0c1, float r0c2, float r1c0, float r1c1, float r1c2, float r2c0, float r2c1, float r2c2);

    static hkvMat3 IdentityMatrix() { return {}; }
    static hkvMat3 ZeroMatrix();

    void setIdentity() { *this = hkvMat3(); }
    void setZero() { *this = ZeroMatrix(); }

    float getElement(int row, int column) const { return m_column[column][row]; }
    void setElement(int row, int column, float value) { m_column[column][row] = value; }
    hkvVec3 getColumn(int column) const;
    void setColumn(int column, const hkvVec3& v);
    hkvVec3 getRow(int row) const;

    // The angle is in degrees.
    void setRotationMatrixX(float degrees);
    void setRotationMatrixY(float degrees);
    void setRotationMatrixZ(float degrees);
    // Columns: side = direction x up, the direction, and the up axis made orthogonal to both; all normalised.
    // False (and the matrix unchanged) when the direction is zero or parallel to up.
    bool setLookInDirectionMatrix(const hkvVec3& direction, const hkvVec3& up = hkvVec3(0.0f, 0.0f, 1.0f));

    void transpose();
    hkvMat3 getTransposed() const;

    bool isIdentical(const hkvMat3& other) const;
    bool isEqual(const hkvMat3& other, float epsilon) const;
    bool operator==(const hkvMat3& other) const { return isIdentical(other); }

private:
    float m_column[3][3] = {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
};

hkvMat3 operator*(const hkvMat3& a, const hkvMat3& b);
hkvVec3 operator*(const hkvMat3& m, const hkvVec3& v);
