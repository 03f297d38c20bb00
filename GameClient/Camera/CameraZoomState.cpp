/*
 * Holds a camera's distance and height and changes them by immediate zoom steps or by linear
 * transitions over time. Starting a transition stores both ends and sets a bit in m_uFlags;
 * StepDistanceTransition then has to be called each frame until it clears the bit.
 */
#include "GameClient/Camera/CameraZoomState.h"

void CameraZoomState::StartDistanceTransition(float deltaDistance, float deltaHeight, float duration)
{
    m_fTransFromDistance = m_fDistance;
    m_fTransToDistance = m_fDistance + deltaDistance;
    m_fTransFromHeight = m_fHeight;
    m_fTransToHeight = m_fHeight + deltaHeight;
    m_fTransTime = 0.0f;
    m_fTransDuration = duration;
    m_uFlags |= kDistanceTransitionFlag;
}

void CameraZoomState::RestoreDistance(int32_t kind)
{
    switch (kind)
    {
    case 0:
    case 1:
        // The arguments are passed by value, so the call may overwrite these members: a second
        // restore returns to where the first one began. Kind 0 also shortens the duration, but
        // only if a transition started.
        if (RunDistanceTransitionTo(m_fTransFromDistance, m_fTransFromHeight) && kind == 0)
            m_fTransDuration = kQuickRestoreDuration;
        return;
    case 2:
        // With equal ends a running transition leaves the height alone and only moves the
        // distance.
        m_fTransToHeight = m_fTransFromHeight;
        m_fHeight = m_fTransFromHeight;
        return;
    case 3:
    {
        const float distance = m_fDefaultDistance - m_fZoomAdjust;
        // With one fixed distance there is no ratio between the zoom ends: the height stays.
        float height = m_fHeight;
        if (m_fMaxDistance != m_fMinDistance)
        {
            // Halfway between the ends t is 0.5, so heights of 200 near and 100 far give 150.
            const float t = (distance - m_fMinDistance) / (m_fMaxDistance - m_fMinDistance);
            height = t * m_fHeightAtMaxDistance + (1.0f - t) * m_fHeightAtMinDistance;
        }
        RunDistanceTransitionTo(distance, height);
        return;
    }
    default:
        return;
    }
}

bool CameraZoomState::RunDistanceTransitionTo(float distance, float height)
{
    // Already there: nothing starts. Otherwise the duration of the previous transition stays in
    // force unless the caller changes it.
    if (distance == m_fDistance && height == m_fHeight) return false;
    m_fTransFromDistance = m_fDistance;
    m_fTransToDistance = distance;
    m_fTransFromHeight = m_fHeight;
    m_fTransToHeight = height;
    m_fTransTime = 0.0f;
    m_uFlags |= kDistanceTransitionFlag;
    return true;
}

void CameraZoomState::StepDistanceTransition(float dt)
{
    if (!(m_uFlags & kDistanceTransitionFlag)) return;
    m_fTransTime += dt;
    // Also catches a duration of 0, which jumps to the end and never reaches the division below.
    if (m_fTransTime >= m_fTransDuration)
    {
        m_fDistance = m_fTransToDistance;
        m_fHeight = m_fTransToHeight;
        m_uFlags &= ~kDistanceTransitionFlag;
        return;
    }
    const float t = m_fTransTime / m_fTransDuration;
    m_fDistance = m_fTransFromDistance + (m_fTransToDistance - m_fTransFromDistance) * t;
    if (m_fTransFromHeight != m_fTransToHeight)
        m_fHeight = m_fTransFromHeight + (m_fTransToHeight - m_fTransFromHeight) * t;
}

void CameraZoomState::AdjustZoom(float amount)
{
    m_fZoomAdjust += amount * kZoomStep;
    // A positive amount brings the camera nearer. With default 500 and limits 5 and 1000 the
    // adjustment stays between -500 and 495.
    if (m_fDefaultDistance - m_fZoomAdjust < m_fMinDistance) m_fZoomAdjust = m_fDefaultDistance - m_fMinDistance;
    if (m_fDefaultDistance - m_fZoomAdjust > m_fMaxDistance) m_fZoomAdjust = m_fDefaultDistance - m_fMaxDistance;
    m_fDistance = m_fDefaultDistance - m_fZoomAdjust;
}

// Returns the place in the zoom range, 0 nearest and 1 farthest, or -1 if there is no range.
float CameraZoomState::ApplyZoomHeight()
{
    if (!(m_fMaxDistance > m_fMinDistance)) return -1.0f;
    const float t = (m_fDistance - m_fMinDistance) / (m_fMaxDistance - m_fMinDistance);
    if (m_fHeightAtMinDistance > m_fHeightAtMaxDistance)
        m_fHeight = (1.0f - t) * m_fHeightAtMinDistance + t * m_fHeightAtMaxDistance;
    return t;
}
