#pragma once
// An axis-aligned box. A new box is invalid (min at the largest float, max at its negative), so that the
// first expandToInclude makes it the point itself.
#include "Platform/Engine/hkvVec3.h"

#include <cfloat>

class hkvAlignedBBox
{
public:
    hkvAlignedBBox() = default;
    hkvAlignedBBox(const hkvVec3& min, const hkvVec3& max) : m_vMin(min), m_vMax(max) {}

    void set(const hkvVec3& min, const hkvVec3& max) { m_vMin = min, m_vMax = max; }
    void setInvalid() { *this = hkvAlignedBBox(); }
    // Valid when min <= max on every axis.
    bool isValid() const;
    void expandToInclude(const hkvVec3& point);

    hkvVec3 getCenter() const { return (m_vMin + m_vMax) * 0.5f; }
    hkvVec3 getSizes() const { return m_vMax - m_vMin; }

    // Bounds count as inside, and touching boxes overlap. An invalid box contains and overlaps nothing.
    bool contains(const hkvVec3& point) const;
    bool overlaps(const hkvAlignedBBox& other) const;

    // The first point where the ray from `start` along `direction` (any length) meets the box: its distance
    // along the direction in units of the direction's length, and the point. A start inside the box hits at
    // distance 0. Either output may be null.
    bool getRayIntersection(const hkvVec3& start, const hkvVec3& direction, float* hitDistance = nullptr,
                            hkvVec3* hitPoint = nullptr) const;

    // The first point where the segment from `start` to `end` meets the box, as a fraction (0 to 1) of the
    // segment; false when the segment misses or ends before the box.
    bool getLineSegmentIntersection(const hkvVec3& start, const hkvVec3& end, float* fraction = nullptr,
                                    hkvVec3* hitPoint = nullptr) const
    {
        float along = 0.0f;
        if (!getRayIntersection(start, end - start, &along, hitPoint) || along > 1.0f) return false;
        if (fraction) *fraction = along;
        return true;
    }

    bool operator==(const hkvAlignedBBox& other) const { return m_vMin == other.m_vMin && m_vMax == other.m_vMax; }

    hkvVec3 m_vMin{FLT_MAX, FLT_MAX, FLT_MAX};
    hkvVec3 m_vMax{-FLT_MAX, -FLT_MAX, -FLT_MAX};
};
