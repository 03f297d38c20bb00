#pragma once
// Event directing: the one piece of directing that runs (a camera-file animation, a directing video in a
// screen rectangle, or the message directing that entity messages switch on while the input camera is off).
// The game scene checks every frame whether the camera animation or the video has ended.
#include <cstdint>
#include <string>

#include "Platform/OS/Cursor.h"

class GameVideo;
class hkvVec3;

class EventDirectionManager
{
public:
    enum State : int32_t
    {
        kIdle = 0,
        kCameraAnimation = 1,
        kVideo = 3,
        kMessageDirection = 4
    };
    // Stop kinds beyond the states: the directed camera of slot 8.
    static constexpr int32_t kStopDirectedCamera = 2;
    static constexpr int32_t kDefaultVideoWidth = 320;
    static constexpr int32_t kDefaultVideoHeight = 180;
    static constexpr size_t kMaxVideoPath = 4095;

    virtual ~EventDirectionManager() = default;

    static EventDirectionManager& GetInstance();

    void PlayCameraDirection(const char* cameraFile, const hkvVec3& position, float a, float b, int32_t value,
                             uint8_t flag);
    // 1 when the video started; 0 while a video directing runs or when the video system refuses the clip
    // (the manager is then idle again).
    int32_t PlayVideo(const char* videoName, int32_t value, const OS::Rect& rect, bool noExtension);
    int32_t PlayVideoDefault(const char* videoName, int32_t value, bool noExtension);
    int32_t SetMessageDirection(int32_t value);
    void SetVideoFlag(bool flag);
    void StopDirection(int32_t kind);
    // The per-frame end check.
    void Update();

    int32_t GetState() const { return m_state; }
    int32_t GetValue() const { return m_value; }
    // The directing video while it is still listed by the video system; null otherwise.
    GameVideo* GetVideo() const;
    // The clip path a directing video of that name plays.
    static std::string VideoPath(const char* videoName, bool noExtension);

private:
    int32_t m_state = kIdle;
    int32_t m_value = 0;
    // The video is kept by its serial and looked up again, so a video the video system has removed is never
    // touched; 0 for none.
    uint32_t m_videoSerial = 0;
};
