#pragma once
// The victory pose's own state: whether the pose runs (from the start that struck it to its end) and the place
// and yaw it was struck at, which the class camera file circles. The player stands itself there, plays the
// motion and the camera, and hides the world's clutter for the shot.
#include <cstdint>
#include <string>

#include "Platform/Engine/hkvVec3.h"

class LocalPlayerWinPose
{
public:
    // The pose struck at the place with the yaw; it runs until it ends.
    void Start(const hkvVec3& position, float yaw);
    void End() { m_running = 0; }
    bool IsRunning() const { return m_running != 0; }
    const hkvVec3& GetPosition() const { return m_position; }
    float GetYaw() const { return m_yaw; }
    // The camera file the pose of the class plays: the second pose has its own.
    static std::string CameraFile(const std::string& classResource, bool secondPose);

private:
    int32_t m_running = 0;
    hkvVec3 m_position;
    float m_yaw = 0.0f;
};
