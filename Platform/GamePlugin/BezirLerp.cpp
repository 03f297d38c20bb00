/*
 * Evaluates a quadratic curve from a clamped clock, so the point never runs past the target.
 */
#include "Platform/GamePlugin/BezirLerp.h"

#include <algorithm>

namespace MathHelper
{
// Until SetTarget is called the curve ends at the bend point.
BezirLerp::BezirLerp(const hkvVec3& start, const hkvVec3& bend, float duration)
    : m_start(start), m_bend(bend), m_target(bend), m_duration(duration)
{
}

bool BezirLerp::Step(float dt)
{
    m_elapsed = std::min(m_elapsed + std::max(dt, 0.0f), std::max(m_duration, 0.0f));
    return IsFinished();
}

hkvVec3 BezirLerp::Result() const
{
    // A duration of 0 counts as finished and avoids the division.
    const float t = m_duration > 0.0f ? m_elapsed / m_duration : 1.0f;
    const float u = 1.0f - t;
    return m_start * (u * u) + m_bend * (2.0f * u * t) + m_target * (t * t);
}
} // namespace MathHelper
