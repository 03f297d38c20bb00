#pragma once
// The developer capture of the local player's animation: the next frame to picture (-1 while none runs), the
// animation time between two frames and the file prefix. The player pauses its animation, writes the pictures
// and sets the animation time the capture gives.
#include <cstdint>
#include <string>

class CMyPlayer;

class LocalPlayerAnimationCapture
{
public:
    explicit LocalPlayerAnimationCapture(CMyPlayer& owner) : m_owner(owner) {}

    // The frame that ends a capture: the animation's end is pictured under this number.
    static constexpr int32_t kEndFrame = 9999;
    // A rate at or below 0 takes this step (20 frames a second).
    static constexpr float kDefaultStep = 0.05f;

    // From frame 0, one step of 1 / rate seconds a frame.
    void Start(const std::string& prefix, float framesPerSecond);
    void Stop() { m_frame = -1; }
    bool IsRunning() const { return m_frame >= 0; }
    int32_t GetFrame() const { return m_frame; }
    // "<folder>/<prefix>_%04d.png" of the current frame.
    std::string FrameFile(const std::string& folder) const;
    bool IsAtEnd() const { return m_frame >= kEndFrame; }
    // The next frame's animation time, held at the animation's length, where the last frame is taken.
    float Advance(float length);

    bool StartAnimationCapture(const char* prefix, float framesPerSecond);
    void StopAnimationCapture();
    void StepAnimationCapture();

private:
    // The player that owns this part by value, so the reference holds exactly as long as the part.
    CMyPlayer& m_owner;
    int32_t m_frame = -1;
    float m_step = kDefaultStep;
    std::string m_prefix;
};
