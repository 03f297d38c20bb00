#include "Platform/Physics/VisCollisionToolkit.h"

#include <algorithm>
#include <cmath>

VisCollisionToolkit_cl& VisCollisionToolkit_cl::GetInstance()
{
    static VisCollisionToolkit_cl instance;
    return instance;
}

bool VisCollisionToolkit_cl::TraceLine(const hkvVec3& start, const hkvVec3& end, int32_t, VisTraceLineInfo_t& hit) const
{
    hit = VisTraceLineInfo_t{};
    float nearest = 0.0f;
    const float low = std::min(start.z, end.z);
    const float high = std::max(start.z, end.z);
    for (const VisGroundSurface& surface : m_surfaces)
    {
        if (surface.height < low || surface.height > high || start.z == end.z) continue;
        const float t = (surface.height - start.z) / (end.z - start.z);
        const hkvVec3 point(start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t, surface.height);
        if (point.x < surface.minX || point.x > surface.maxX || point.y < surface.minY || point.y > surface.maxY)
            continue;
        if (hit.detected && t >= nearest) continue;
        nearest = t;
        hit.detected = true;
        hit.touchPoint = point;
        hit.hitKind = surface.kind;
        hit.surface = &surface;
    }
    return !hit.detected;
}
