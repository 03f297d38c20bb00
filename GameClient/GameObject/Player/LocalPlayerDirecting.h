#pragma once
// The camera and directing requests of the local player: the camera-follow switch the frame's camera step
// tests, the intro camera the world entry asks for and the play scene's activation plays, the screen focus the
// play scene's update runs, and the pause a directing puts the player in until it is resumed.
#include <cstdint>

class LocalPlayerDirecting
{
public:
    // While set the camera turns behind the player.
    void SetCameraFollow(uint8_t on) { m_cameraFollow = on; }
    bool IsCameraFollowOn() const { return m_cameraFollow != 0; }
    // The world entry's intro-camera byte, kept until the scene's activation takes it.
    void SetIntroCameraRequest(uint8_t request) { m_introCameraRequest = request; }
    uint8_t GetIntroCameraRequest() const { return m_introCameraRequest; }
    // True when a request (any value but 0) waited; it is taken.
    bool TakeIntroCameraRequest();
    // The screen focus the play scene's next update runs.
    void RequestScreenFocus() { m_screenFocusRequest = 1; }
    // True when a request waited; it is taken.
    bool TakeScreenFocusRequest();
    // How many times the player's screen-focus step ran.
    void RunScreenFocus() { ++m_screenFocusRuns; }
    int32_t GetScreenFocusRunCount() const { return m_screenFocusRuns; }
    // The player paused by a directing, until ResumeAfterDirecting.
    void SetPausedByDirecting(uint8_t paused) { m_pausedByDirecting = paused; }
    bool IsPausedByDirecting() const { return m_pausedByDirecting != 0; }

private:
    uint8_t m_cameraFollow = 0;
    uint8_t m_introCameraRequest = 0;
    uint8_t m_screenFocusRequest = 0;
    uint8_t m_pausedByDirecting = 0;
    int32_t m_screenFocusRuns = 0;
};
