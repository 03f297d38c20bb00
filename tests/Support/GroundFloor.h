#pragma once
// A flat ground surface for the collision toolkit: 20000 wide and deep around the origin unless the x range is
// given, at the height.
#include "Platform/Physics/VisCollisionToolkit.h"

namespace Testing
{
inline VisGroundSurface Floor(float height, float minX = -10000.0f, float maxX = 10000.0f)
{
    VisGroundSurface floor;
    floor.minX = minX;
    floor.maxX = maxX;
    floor.minY = -10000.0f;
    floor.maxY = 10000.0f;
    floor.height = height;
    return floor;
}
} // namespace Testing
