/*
 * Tests and grows axis-aligned boxes by comparing their minimum and maximum on each axis. The ray
 * test narrows one interval along the ray, axis by axis, and the segment test in the header builds
 * on its result.
 */
#include "Platform/Engine/hkvAlignedBBox.h"

#include <algorithm>
#include <cmath>

namespace
{
float Component(const hkvVec3& v, int axis)
{
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}
} // namespace

bool hkvAlignedBBox::isValid() const
{
    // A NaN bound makes its comparison false, so such a box counts as invalid.
    return m_vMin.x <= m_vMax.x && m_vMin.y <= m_vMax.y && m_vMin.z <= m_vMax.z;
}

void hkvAlignedBBox::expandToInclude(const hkvVec3& p)
{
    m_vMin.set(std::min(m_vMin.x, p.x), std::min(m_vMin.y, p.y), std::min(m_vMin.z, p.z));
    m_vMax.set(std::max(m_vMax.x, p.x), std::max(m_vMax.y, p.y), std::max(m_vMax.z, p.z));
}

bool hkvAlignedBBox::contains(const hkvVec3& p) const
{
    return p.x >= m_vMin.x && p.x <= m_vMax.x && p.y >= m_vMin.y && p.y <= m_vMax.y && p.z >= m_vMin.z &&
           p.z <= m_vMax.z;
}

bool hkvAlignedBBox::overlaps(const hkvAlignedBBox& o) const
{
    // The comparisons below do not catch each inverted box: x from 3 to 1 would pass against 0 to
    // 5.
    if (!isValid() || !o.isValid()) return false;
    return m_vMin.x <= o.m_vMax.x && o.m_vMin.x <= m_vMax.x && m_vMin.y <= o.m_vMax.y && o.m_vMin.y <= m_vMax.y &&
           m_vMin.z <= o.m_vMax.z && o.m_vMin.z <= m_vMax.z;
}

bool hkvAlignedBBox::getRayIntersection(const hkvVec3& start, const hkvVec3& direction, float* hitDistance,
                                        hkvVec3* hitPoint) const
{
    if (!isValid() || !start.isValid() || !direction.isValid()) return false;
    // Slabs: the ray is inside the box between the largest entry and the smallest exit over the three axes.
    float entry = 0.0f;
    float exit = INFINITY;
    for (int axis = 0; axis < 3; ++axis)
    {
        const float origin = Component(start, axis);
        const float step = Component(direction, axis);
        const float low = Component(m_vMin, axis);
        const float high = Component(m_vMax, axis);
        if (step == 0.0f)
        {
            // A ray parallel to this slab has no crossing to divide for: it misses if it starts
            // outside and is otherwise not limited by this axis.
            if (origin < low || origin > high) return false;
            continue;
        }
        float near = (low - origin) / step;
        float far = (high - origin) / step;
        // A negative step meets the high side first, so the two crossings are put in order.
        if (near > far) std::swap(near, far);
        entry = std::max(entry, near);
        exit = std::min(exit, far);
        // Since entry starts at 0, a box wholly behind the start has a negative exit and fails
        // here.
        if (entry > exit) return false;
    }
    // For a box from (2,0,0) to (4,2,2), start (0,1,1) and direction (2,0,0), x gives 1 to 2, so
    // the distance is 1 and the point (2,1,1).
    if (hitDistance) *hitDistance = entry;
    if (hitPoint) *hitPoint = start + direction * entry;
    return true;
}
