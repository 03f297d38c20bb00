#pragma once
// What the follow and the riding camera share: the eye distance between a nearest and a farthest zoom, the
// height that goes with it, and the timed distance transition that other code starts and restores.
#include <cstdint>

struct CameraZoomState
{
    // Bit of the cameras' flag words: a distance transition runs.
    static constexpr uint32_t kDistanceTransitionFlag = 0x01;
    static constexpr float kQuickRestoreDuration = 0.01f;
    // Zooming: world units per step.
    static constexpr float kZoomStep = 30.0f;

    void SetFlag(uint32_t bit, bool on) { m_uFlags = on ? (m_uFlags | bit) : (m_uFlags & ~bit); }

    // Moves distance and height by the deltas over the duration (a height delta of 0 keeps the height).
    void StartDistanceTransition(float deltaDistance, float deltaHeight, float duration);
    // Kind 0 runs back to the start of the last distance change in 0.01 s, kind 1 over its duration; kind 2 puts
    // the height back at once; kind 3 runs back to the zoomed default distance. Other kinds do nothing.
    void RestoreDistance(int32_t kind);
    void StepDistanceTransition(float dt);
    // Zooms in by the amount (out when negative), kept between the nearest and the farthest distance.
    void AdjustZoom(float amount);
    // Between two different zoom ends, the height of the current distance (when the near end is the higher).
    // Returns t, 0 zoomed in and 1 zoomed out, or -1 with one fixed distance.
    float ApplyZoomHeight();

    uint32_t m_uFlags = 0;
    float m_fDefaultDistance = 0.0f;
    float m_fDistance = 0.0f;
    float m_fZoomAdjust = 0.0f;
    float m_fMinDistance = 0.0f;
    float m_fMaxDistance = 0.0f;
    float m_fHeight = 0.0f;
    float m_fHeightAtMaxDistance = 0.0f;
    float m_fHeightAtMinDistance = 0.0f;
    float m_fTransFromDistance = 0.0f;
    float m_fTransToDistance = 0.0f;
    float m_fTransFromHeight = 0.0f;
    float m_fTransToHeight = 0.0f;
    float m_fTransDuration = 0.0f;
    float m_fTransTime = 0.0f;

private:
    // False (nothing started) when the camera is there already.
    bool RunDistanceTransitionTo(float distance, float height);
};
