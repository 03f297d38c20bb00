#pragma once
// A view frustum: the planes that bound what a render context's camera sees. Each plane keeps its normal
// pointing out of the frustum, so a point lies outside a plane when it is on the plane's positive side.
#include "Platform/Engine/hkvAlignedBBox.h"
#include "Platform/Engine/hkvVec3.h"

#include <array>
#include <cstddef>

class VisFrustum_cl
{
public:
    struct Plane
    {
        hkvVec3 normal;
        float distance = 0.0f; // the plane holds the points p with normal . p == distance
        float GetDistanceTo(const hkvVec3& point) const { return normal.dot(point) - distance; }
    };
    static constexpr int kPlaneCount = 6;

    void SetPlane(int index, const hkvVec3& normal, const hkvVec3& pointOnPlane);
    const Plane& GetPlane(int index) const { return m_planes[static_cast<size_t>(index)]; }
    // A box is outside when all eight of its corners lie strictly on the positive side of one plane; an
    // invalid box is never in view.
    bool Overlaps(const hkvAlignedBBox& box) const;

private:
    std::array<Plane, kPlaneCount> m_planes{};
};
