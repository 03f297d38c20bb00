/*
 * Pins down the conventions of the vector, matrix, quaternion, Euler and bounding box types:
 * right-handed rotations, column vectors, and angles applied as roll, pitch, yaw. Single-axis
 * rotations are checked against the plain axes first, and the later tests build their expected
 * values from them. A failure in the first tests therefore tends to bring down the Euler and
 * quaternion ones as well. Matrix setters for one axis take degrees, the Euler helpers radians.
 */
#include "Platform/Engine/hkvAlignedBBox.h"
#include "Platform/Engine/hkvEulerUtil.h"
#include "Platform/Engine/hkvMat3.h"
#include "Platform/Engine/hkvQuat.h"
#include "Platform/Engine/hkvVec3.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <ostream>

// Stands outside the unnamed namespace, next to the type's own global scope, so that argument
// lookup finds it from within the test library as well.
inline std::ostream& operator<<(std::ostream& out, const hkvVec3& v)
{
    return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

namespace
{
constexpr float kEpsilon = 1e-5f;
// Turns degrees into radians when multiplied: 90 * kDegrees is about 1.5708.
constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

const hkvVec3 kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);

// The second use of the actual value is evaluated only when the check fails and the message is
// built.
#define EXPECT_VEC_NEAR(actual, expected) EXPECT_TRUE((actual).isEqual((expected), kEpsilon)) << (actual)

// Any letter other than x or y means z.
hkvMat3 Rotation(char axis, float degrees)
{
    hkvMat3 m;
    if (axis == 'x')
        m.setRotationMatrixX(degrees);
    else if (axis == 'y')
        m.setRotationMatrixY(degrees);
    else
        m.setRotationMatrixZ(degrees);
    return m;
}

TEST(hkvMathTest, SingleAxisRotationsAreRightHanded)
{
    struct Case
    {
        char axis;
        hkvVec3 from, to;
    };
    // A quarter turn about z takes x to y and y to -x; the other axes follow by cyclic order.
    // Turning back by -90 must restore the start.
    const Case cases[] = {{'z', kX, kY}, {'z', kY, -kX}, {'x', kY, kZ}, {'x', kZ, -kY}, {'y', kZ, kX}, {'y', kX, -kZ}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.axis);
        EXPECT_VEC_NEAR(Rotation(c.axis, 90.0f) * c.from, c.to);
        EXPECT_VEC_NEAR(Rotation(c.axis, -90.0f) * c.to, c.from);
    }
    EXPECT_VEC_NEAR(kX.cross(kY), kZ);
    EXPECT_VEC_NEAR(kY.cross(kX), -kZ);
}

TEST(hkvMathTest, MatrixProductsApplyTheRightFactorFirst)
{
    // Rz(90) * Rx(90): x turns y into z, then z stays; the other order sends y to -x first.
    EXPECT_VEC_NEAR((Rotation('z', 90) * Rotation('x', 90)) * kY, kZ);
    EXPECT_VEC_NEAR((Rotation('x', 90) * Rotation('z', 90)) * kY, -kX);
    // Three different axes and uneven angles, so a swapped factor cannot give the same result by
    // symmetry.
    const hkvMat3 m = Rotation('z', 30) * Rotation('x', 40) * Rotation('y', 50);
    const hkvVec3 v(0.3f, -2.0f, 5.0f);
    EXPECT_VEC_NEAR(m * v, Rotation('z', 30) * (Rotation('x', 40) * (Rotation('y', 50) * v)));
    // A rotation's transpose is its inverse.
    EXPECT_TRUE((m * m.getTransposed()).isEqual(hkvMat3::IdentityMatrix(), kEpsilon));
}

TEST(hkvMathTest, RowConstructorAndColumnsAgree)
{
    // The constructor reads row by row: the first row is 1, 2, 3 and the first column 1, 4, 7.
    const hkvMat3 m(1, 2, 3, 4, 5, 6, 7, 8, 9);
    EXPECT_EQ(m.getElement(0, 1), 2.0f);
    EXPECT_EQ(m.getElement(1, 0), 4.0f);
    EXPECT_EQ(m.getColumn(0), hkvVec3(1, 4, 7));
    EXPECT_EQ(m.getRow(0), hkvVec3(1, 2, 3));
    EXPECT_EQ(m * kX, hkvVec3(1, 4, 7));
    // Multiplying x by the matrix picks the first column, by the transposed matrix the first row.
    // Small whole numbers are exact in floats, so plain equality will do.
    EXPECT_EQ(kX.MultiplyWithTransposedMatrix(m), hkvVec3(1, 2, 3));
}

TEST(hkvMathTest, TransposedMultiplicationUndoesARotation)
{
    const hkvMat3 m = hkvEulerUtil::ConvertEulerToMat3_Rad(0, 0, 35 * kDegrees);
    const hkvVec3 v(2, -1, 0.5f);
    EXPECT_VEC_NEAR((m * v).MultiplyWithTransposedMatrix(m), v);
    // Turning by -35 degrees about z.
    EXPECT_VEC_NEAR(v.MultiplyWithTransposedMatrix(m), Rotation('z', -35) * v);
}

TEST(hkvMathTest, EulerAnglesRollFirstAndYawLast)
{
    EXPECT_TRUE(hkvEulerUtil::ConvertEulerToMat3_Rad(0, 0, 90 * kDegrees).isEqual(Rotation('z', 90), kEpsilon));
    struct Case
    {
        float roll, pitch, yaw;
    };
    // Single angles first, then mixed ones, with the last case going beyond a quarter turn in roll
    // and yaw.
    const Case cases[] = {{10, 0, 0}, {0, 20, 0}, {30, 45, 60}, {-170, 80, -100}};
    const hkvVec3 v(0.5f, -1.5f, 2.0f);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.roll << " " << c.pitch << " " << c.yaw);
        // The rightmost factor acts first: roll about x, then pitch about y, then yaw about z.
        const hkvMat3 expected = Rotation('z', c.yaw) * Rotation('y', c.pitch) * Rotation('x', c.roll);
        const hkvMat3 m = hkvEulerUtil::ConvertEulerToMat3_Rad(c.roll * kDegrees, c.pitch * kDegrees, c.yaw * kDegrees);
        EXPECT_TRUE(m.isEqual(expected, kEpsilon));
        const hkvQuat q =
            hkvEulerUtil::ConvertEulerToQuaternion_Rad(c.roll * kDegrees, c.pitch * kDegrees, c.yaw * kDegrees);
        // Matrix and quaternion must agree with the same product, so the two conversions cannot
        // drift apart.
        EXPECT_TRUE(q.getAsMat3().isEqual(expected, kEpsilon));
        EXPECT_VEC_NEAR(q * v, expected * v);
    }
}

TEST(hkvMathTest, MatricesGiveBackTheirEulerAngles)
{
    struct Case
    {
        float roll, pitch, yaw;
    };
    // At a pitch of 90 or -90, roll and yaw turn about the same axis and only their combination
    // can be recovered. The conversion puts all of it into yaw: {0, 90, 40} must come back with
    // roll 0 and yaw 40.
    const Case cases[] = {{0, 0, 0}, {0, 0, 135}, {30, -45, 60}, {-170, 80, -100}, {0, 90, 40}, {0, -90, -20}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.roll << " " << c.pitch << " " << c.yaw);
        const hkvMat3 m = hkvEulerUtil::ConvertEulerToMat3_Rad(c.roll * kDegrees, c.pitch * kDegrees, c.yaw * kDegrees);
        // Starting at -1 makes an output that was never written fail even where 0 is expected.
        float roll = -1, pitch = -1, yaw = -1;
        hkvEulerUtil::ConvertMat3ToEuler_Rad(m, roll, pitch, yaw);
        EXPECT_NEAR(roll / kDegrees, c.roll, 0.01f);
        EXPECT_NEAR(pitch / kDegrees, c.pitch, 0.01f);
        EXPECT_NEAR(yaw / kDegrees, c.yaw, 0.01f);
    }
}

TEST(hkvMathTest, QuaternionsComposeLikeMatricesAndSurviveAMatrixRoundTrip)
{
    const hkvQuat a = hkvEulerUtil::ConvertEulerToQuaternion_Rad(0.3f, -0.7f, 1.1f);
    const hkvQuat b = hkvEulerUtil::ConvertEulerToQuaternion_Rad(-2.0f, 0.4f, 0.2f);
    EXPECT_TRUE((a * b).getAsMat3().isEqual(a.getAsMat3() * b.getAsMat3(), kEpsilon));
    EXPECT_VEC_NEAR(a.getInverse() * (a * kY), kY);
    // A default quaternion is the identity, with w as the last component.
    EXPECT_EQ(hkvQuat(), hkvQuat(0, 0, 0, 1));

    // Half turns exercise every branch of the matrix conversion.
    const hkvMat3 matrices[] = {Rotation('x', 180), Rotation('y', 180), Rotation('z', 180), a.getAsMat3(),
                                hkvMat3::IdentityMatrix()};
    for (const auto& m : matrices)
    {
        hkvQuat q;
        q.setFromMat3(m);
        // Compared as matrices, because a quaternion and its negative stand for the same rotation.
        EXPECT_TRUE(q.getAsMat3().isEqual(m, kEpsilon));
    }
}

TEST(hkvMathTest, LookInDirectionGivesSideDirectionAndUpColumns)
{
    hkvMat3 m;
    // The input need not have unit length. Looking along +y is the neutral pose, so the result is
    // the identity.
    ASSERT_TRUE(m.setLookInDirectionMatrix(hkvVec3(0, 2, 0)));
    EXPECT_TRUE(m.isEqual(hkvMat3::IdentityMatrix(), kEpsilon));
    ASSERT_TRUE(m.setLookInDirectionMatrix(kX));
    EXPECT_VEC_NEAR(m.getColumn(0), -kY);
    EXPECT_VEC_NEAR(m.getColumn(1), kX);
    EXPECT_VEC_NEAR(m.getColumn(2), kZ);
    // The up column is +z tilted to stay at right angles to the direction: for (1, 0, 1) it is
    // (-1, 0, 1) brought to unit length.
    ASSERT_TRUE(m.setLookInDirectionMatrix(hkvVec3(1, 0, 1)));
    EXPECT_VEC_NEAR(m.getColumn(2), hkvVec3(-1, 0, 1).getNormalized());

    const hkvMat3 before = m;
    // Parallel to +z there is no defined side, and a zero vector has no direction. Both are
    // refused and the matrix keeps its old value.
    EXPECT_FALSE(m.setLookInDirectionMatrix(kZ * 3.0f));
    EXPECT_FALSE(m.setLookInDirectionMatrix(hkvVec3()));
    EXPECT_EQ(m, before);
}

TEST(hkvMathTest, NormalizeIfNotZeroLeavesTinyAndInvalidVectorsAlone)
{
    const hkvVec3 cases[] = {{0, 0, 0}, {1e-7f, 0, 0}, {NAN, 1, 0}, {INFINITY, 0, 0}};
    // The loop takes each vector by value, since the call under test would change it.
    for (hkvVec3 v : cases)
    {
        const hkvVec3 before = v;
        EXPECT_FALSE(v.normalizeIfNotZero());
        // NaN does not compare equal to itself, so that case needs its own check.
        EXPECT_TRUE(v.isIdentical(before) || std::isnan(v.x));
    }
    hkvVec3 v(3, 0, 4);
    EXPECT_TRUE(v.normalizeIfNotZero());
    EXPECT_VEC_NEAR(v, hkvVec3(0.6f, 0, 0.8f));
    EXPECT_FALSE(hkvVec3(NAN, 0, 0).isValid());
    // The difference is (0, 3, 4), hence 5.
    EXPECT_FLOAT_EQ(hkvVec3(1, 2, 3).getDistanceTo(hkvVec3(1, 5, 7)), 5.0f);
}

TEST(hkvAlignedBBoxTest, ANewBoxIsInvalidAndGrowsFromTheFirstPoint)
{
    hkvAlignedBBox box;
    EXPECT_FALSE(box.isValid());
    // The minimum starts at the largest float and the maximum at the lowest, so the first point
    // included replaces both. Until then the box contains no point and does not even overlap
    // itself.
    EXPECT_EQ(box.m_vMin.x, 3.40282347e38f);
    EXPECT_EQ(box.m_vMax.z, -3.40282347e38f);
    EXPECT_FALSE(box.contains(hkvVec3()));
    EXPECT_FALSE(box.overlaps(box));
    box.expandToInclude({1, 2, 3});
    EXPECT_TRUE(box.isValid());
    EXPECT_TRUE(box.contains({1, 2, 3}));
    box.expandToInclude({-1, 4, 3});
    EXPECT_EQ(box, hkvAlignedBBox({-1, 2, 3}, {1, 4, 3}));
    EXPECT_EQ(box.getCenter(), hkvVec3(0, 3, 3));
}

TEST(hkvAlignedBBoxTest, BoundsAreInsideAndTouchingBoxesOverlap)
{
    const hkvAlignedBBox box({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(box.contains({2, 0, 1}));
    EXPECT_FALSE(box.contains({2.001f, 1, 1}));
    // The two boxes share a single corner.
    EXPECT_TRUE(box.overlaps(hkvAlignedBBox({2, 2, 2}, {3, 3, 3})));
    // A thin column passing right through: neither box holds a corner of the other, so a test of
    // corners alone would miss it.
    EXPECT_TRUE(box.overlaps(hkvAlignedBBox({0.5f, 0.5f, -1}, {1, 1, 5})));
    EXPECT_FALSE(box.overlaps(hkvAlignedBBox({2.1f, 0, 0}, {3, 1, 1})));
    // Apart on z only; one separated axis is enough.
    EXPECT_FALSE(box.overlaps(hkvAlignedBBox({0, 0, 3}, {1, 1, 4})));
}

TEST(hkvAlignedBBoxTest, RayIntersectionGivesTheNearestEntry)
{
    const hkvAlignedBBox box({0, 0, 0}, {2, 2, 2});
    struct Case
    {
        const char* name;
        hkvVec3 start, direction;
        bool hit;
        // Counted in lengths of the direction vector: from x = -3 with direction (2, 0, 0) the
        // face at x = 0 is reached after 1.5.
        float distance;
        hkvVec3 point;
    };
    // A start inside hits at distance 0 at the start itself. In the diagonal miss the ray is
    // within the box's y range from 0.5 to 2.5 but enters its x range only at 3, so the two never
    // coincide.
    const Case cases[] = {
        {"from the left", {-3, 1, 1}, {1, 0, 0}, true, 3, {0, 1, 1}},
        {"long direction", {-3, 1, 1}, {2, 0, 0}, true, 1.5f, {0, 1, 1}},
        {"from above, downwards", {1, 1, 10}, {0, 0, -1}, true, 8, {1, 1, 2}},
        {"inside", {1, 1, 1}, {0, 1, 0}, true, 0, {1, 1, 1}},
        {"pointing away", {-3, 1, 1}, {-1, 0, 0}, false, 0, {}},
        {"passing beside", {-3, 3, 1}, {1, 0, 0}, false, 0, {}},
        {"diagonal miss", {-3, 2.5f, 1}, {1, -1, 0}, false, 0, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        float distance = -1;
        hkvVec3 point;
        ASSERT_EQ(box.getRayIntersection(c.start, c.direction, &distance, &point), c.hit);
        // Distance and point are checked only for a hit.
        if (!c.hit) continue;
        EXPECT_FLOAT_EQ(distance, c.distance);
        EXPECT_VEC_NEAR(point, c.point);
    }
    // An empty box is never hit, and both outputs may be left out.
    EXPECT_FALSE(hkvAlignedBBox().getRayIntersection({0, 0, 0}, {1, 0, 0}));
}
} // namespace
