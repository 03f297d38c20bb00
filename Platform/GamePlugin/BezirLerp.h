#pragma once
// The plug-in's curve that carries a point from where it starts, bent through a second point, to a target that
// may move while it runs (a pick-up flying to the player): a quadratic Bezier walked over a fixed time.
#include "Platform/Engine/hkvVec3.h"

namespace MathHelper
{
class BezirLerp
{
public:
    BezirLerp(const hkvVec3& start, const hkvVec3& bend, float duration);

    // The end point; the curve is aimed anew each time it is given.
    void SetTarget(const hkvVec3& target) { m_target = target; }
    // Advances the curve by dt seconds; true once its time is over (at once for a time of 0 or less).
    bool Step(float dt);
    bool IsFinished() const { return m_elapsed >= m_duration; }
    // The point of the curve at the time reached.
    hkvVec3 Result() const;

private:
    hkvVec3 m_start;
    hkvVec3 m_bend;
    hkvVec3 m_target;
    float m_duration = 0.0f;
    float m_elapsed = 0.0f;
};
} // namespace MathHelper
