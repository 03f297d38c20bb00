/*
 * Answers line traces in two ways: TraceLine looks for the nearest of the stored level surfaces,
 * and TraceLineEntities tests the trace boxes of a list the caller passes in and uses no stored
 * state.
 */
#include "Platform/Physics/VisCollisionToolkit.h"

#include "Platform/Engine/KeptInstance.h"
#include "Platform/Engine/VisBaseEntity_cl.h"

#include <algorithm>
#include <cmath>

VisCollisionToolkit_cl& VisCollisionToolkit_cl::GetInstance()
{
    return KeptInstance<VisCollisionToolkit_cl>::Get();
}

bool VisCollisionToolkit_cl::TraceLine(const hkvVec3& start, const hkvVec3& end, int32_t, VisTraceLineInfo_t& hit) const
{
    hit = VisTraceLineInfo_t{};
    float nearest = 0.0f;
    const float low = std::min(start.z, end.z);
    const float high = std::max(start.z, end.z);
    for (const VisGroundSurface& surface : m_surfaces)
    {
        // A level line is skipped even when it lies in the surface, which also keeps the division
        // below from dividing by zero.
        if (surface.height < low || surface.height > high || start.z == end.z) continue;
        // The share of the way from start to end: from z 10 down to z 0, a surface at height 4
        // gives 0.6.
        const float t = (surface.height - start.z) / (end.z - start.z);
        const hkvVec3 point(start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t, surface.height);
        if (point.x < surface.minX || point.x > surface.maxX || point.y < surface.minY || point.y > surface.maxY)
            continue;
        // On equal distance the surface added earlier stays the hit.
        if (hit.detected && t >= nearest) continue;
        nearest = t;
        hit.detected = true;
        hit.touchPoint = point;
        hit.hitKind = surface.kind == VisGroundSurface::kTerrain ? VisTraceLineInfo_t::kHitTerrain
                                                                 : VisTraceLineInfo_t::kHitStaticGeometry;
        // Points into m_surfaces, so it holds only until a surface is added or the list is
        // cleared.
        hit.surface = &surface;
    }
    return !hit.detected;
}

int32_t VisCollisionToolkit_cl::TraceLineEntities(const hkvVec3& start, const hkvVec3& end,
                                                  const std::vector<VisBaseEntity_cl*>& entities,
                                                  std::vector<VisTraceHit>& hits)
{
    hits.clear();
    const hkvVec3 line = end - start;
    for (VisBaseEntity_cl* entity : entities)
    {
        if (!entity || entity->IsRemoved() || entity->GetVisibleBitmask() == 0) continue;
        const hkvAlignedBBox box = entity->GetTraceBoundingBox();
        float fraction = 0.0f;
        hkvVec3 point;
        if (!box.getLineSegmentIntersection(start, end, &fraction, &point)) continue;
        // The fraction is scaled to a distance: 0.25 on a line of length 20 gives 5.
        hits.push_back(VisTraceHit{entity, fraction * line.getLength(), point});
    }
    return static_cast<int32_t>(hits.size());
}
