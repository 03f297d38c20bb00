/*
 * Evaluates the path's smooth curve by finding the stretch that t falls in and blending the four
 * nodes around it.
 */
#include "Platform/Engine/VisPath_cl.h"

#include <algorithm>
#include <cmath>

// A Catmull-Rom curve: it passes through every node, and the end nodes stand in for their missing neighbours.
hkvVec3 VisPath_cl::EvalPointSmooth(float t) const
{
    if (m_nodes.empty()) return hkvVec3();
    const int last = GetPathNodeCount() - 1;
    if (last == 0) return m_nodes.front();
    const float position = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(last);
    // The cap at last - 1 keeps t = 1 inside the final stretch: with 4 nodes, position 3 gives
    // segment 2 and u = 1, which lands on node 3.
    const int segment = std::min(static_cast<int>(std::floor(position)), last - 1);
    const float u = position - static_cast<float>(segment);
    const hkvVec3& p0 = GetPathNode(std::max(segment - 1, 0));
    const hkvVec3& p1 = GetPathNode(segment);
    const hkvVec3& p2 = GetPathNode(segment + 1);
    const hkvVec3& p3 = GetPathNode(std::min(segment + 2, last));
    const float u2 = u * u;
    const float u3 = u2 * u;
    return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}
