#pragma once
// A position compared axis by axis, so that a failure names the axis that is off.
#include "Platform/Engine/hkvVec3.h"

#include <gtest/gtest.h>

namespace Testing
{
inline void ExpectNear(const hkvVec3& actual, const hkvVec3& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
} // namespace Testing
