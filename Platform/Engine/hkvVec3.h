#pragma once
// The engine's 3-component float vector: positions, directions and Euler angle triples (x, y, z).
class hkvMat3;

class hkvVec3
{
public:
    constexpr hkvVec3() = default;
    constexpr hkvVec3(float x, float y, float z) : x(x), y(y), z(z) {}

    static constexpr hkvVec3 ZeroVector() { return {0.0f, 0.0f, 0.0f}; }

    void set(float newX, float newY, float newZ) { x = newX, y = newY, z = newZ; }
    void setZero() { x = y = z = 0.0f; }

    float getLength() const;
    float getLengthSquared() const { return x * x + y * y + z * z; }
    float getDistanceTo(const hkvVec3& other) const;
    float dot(const hkvVec3& other) const { return x * other.x + y * other.y + z * other.z; }
    // Right-handed: (1,0,0) x (0,1,0) = (0,0,1).
    hkvVec3 cross(const hkvVec3& other) const;

    // Scales to length 1 and returns the length it had. Callers that must not divide by a tiny length check
    // isZero or isValid first; normalizeIfNotZero does both.
    float normalize();
    // Leaves the vector unchanged and returns false when it is zero within the epsilon or not finite.
    bool normalizeIfNotZero(float epsilon = 0.000001f);
    hkvVec3 getNormalized() const;

    bool isZero(float epsilon = 0.0f) const;
    // True when every component is finite (no NaN, no infinity).
    bool isValid() const;
    bool isEqual(const hkvVec3& other, float epsilon) const;
    bool isIdentical(const hkvVec3& other) const { return x == other.x && y == other.y && z == other.z; }

    // Transposed(m) * this: with a rotation matrix, the inverse rotation.
    hkvVec3 MultiplyWithTransposedMatrix(const hkvMat3& m) const;

    hkvVec3 operator-() const { return {-x, -y, -z}; }
    hkvVec3& operator+=(const hkvVec3& v) { return x += v.x, y += v.y, z += v.z, *this; }
    hkvVec3& operator-=(const hkvVec3& v) { return x -= v.x, y -= v.y, z -= v.z, *this; }
    hkvVec3& operator*=(float f) { return x *= f, y *= f, z *= f, *this; }
    hkvVec3& operator/=(float f) { return *this *= 1.0f / f; }

    bool operator==(const hkvVec3& other) const { return isIdentical(other); }

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

inline hkvVec3 operator+(hkvVec3 a, const hkvVec3& b)
{
    return a += b;
}
inline hkvVec3 operator-(hkvVec3 a, const hkvVec3& b)
{
    return a -= b;
}
inline hkvVec3 operator*(hkvVec3 v, float f)
{
    return v *= f;
}
inline hkvVec3 operator*(float f, hkvVec3 v)
{
    return v *= f;
}
inline hkvVec3 operator/(hkvVec3 v, float f)
{
    return v /= f;
}
// The point the fraction t of the way from one point to the other.
inline hkvVec3 hkvLerp(const hkvVec3& from, const hkvVec3& to, float t)
{
    return from + (to - from) * t;
}
