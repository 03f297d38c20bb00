/*
 * Builds frustum planes from a normal and a point, and rejects a box once one plane has it wholly
 * outside.
 */
#include "Platform/Engine/VisFrustum_cl.h"

void VisFrustum_cl::SetPlane(int index, const hkvVec3& normal, const hkvVec3& pointOnPlane)
{
    Plane& plane = m_planes[static_cast<size_t>(index)];
    plane.normal = normal;
    plane.distance = normal.dot(pointOnPlane);
}

bool VisFrustum_cl::Overlaps(const hkvAlignedBBox& box) const
{
    if (!box.isValid()) return false;
    for (const Plane& plane : m_planes)
    {
        bool allOutside = true;
        for (int corner = 0; corner < 8 && allOutside; ++corner)
        {
            const hkvVec3 point((corner & 1) ? box.m_vMax.x : box.m_vMin.x, (corner & 2) ? box.m_vMax.y : box.m_vMin.y,
                                (corner & 4) ? box.m_vMax.z : box.m_vMin.z);
            allOutside = plane.GetDistanceTo(point) > 0.0f;
        }
        if (allOutside) return false;
    }
    // No single plane excludes the box. One beyond a frustum corner can still get here, so true
    // means possibly visible.
    return true;
}
