#pragma once
// The camera offset of the running animation's action data: the seconds it has left, and how the camera runs
// back when they have passed. The player's action data starts it; the frame runs it down.
#include <cstdint>

struct tagACTION_BUFFER;

class LocalPlayerCameraOffset
{
public:
    void StartCameraOffset(const tagACTION_BUFFER& entry);
    void EndCameraOffset() const;
    float GetCameraOffsetTime() const { return m_cameraOffsetTime; }
    // The frame's share of the offset's time; true when it has now run out.
    bool RunDown(float dt);

private:
    float m_cameraOffsetTime = 0.0f;
    int32_t m_cameraOffsetKind = 0;
};
