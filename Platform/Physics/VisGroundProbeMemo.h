#pragma once
// The answer of one caller's last ground probe, kept while neither the probed point nor the world's ground changed.
// A standing character probes the same point frame after frame; the ground answers the same until a surface is
// added or cleared, which the collision toolkit counts.
#include "Platform/Engine/hkvVec3.h"
#include "Platform/Physics/VisCollisionToolkit.h"

#include <cstdint>

class VisGroundProbeMemo
{
public:
    // True when the last probe remembered was at the point and the ground has not changed since; `found` and
    // `height` are then that probe's answer.
    bool Recall(const hkvVec3& point, bool& found, float& height) const
    {
        if (!m_kept || !(point == m_point) || m_groundChanges != VisCollisionToolkit_cl::GetInstance().GetSurfaceChanges())
            return false;
        found = m_found;
        height = m_height;
        return true;
    }

    void Remember(const hkvVec3& point, bool found, float height)
    {
        m_kept = true;
        m_point = point;
        m_groundChanges = VisCollisionToolkit_cl::GetInstance().GetSurfaceChanges();
        m_found = found;
        m_height = height;
    }

private:
    hkvVec3 m_point;
    uint32_t m_groundChanges = 0;
    float m_height = 0.0f;
    bool m_kept = false;
    bool m_found = false;
};
