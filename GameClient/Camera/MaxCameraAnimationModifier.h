#pragma once
// The camera-animation modifier of the logic camera (slot 3): one ".CAM" animation around an anchor,
// optionally followed by a second one, timed on the engine timer; while it plays the camera is in animation
// mode. The animation files themselves come with the camera paths; an animation lasts its set length
// (kDefaultLength until a file gives one).
#include <cstdint>
#include <string>

#include "GameClient/Camera/CameraModifierBase_cl.h"
#include "Platform/Engine/hkvVec3.h"

class MaxCameraAnimationModifier : public CameraModifierBase_cl
{
public:
    static constexpr float kDefaultLength = 1.0f;

    struct Animation
    {
        std::string file;
        hkvVec3 anchor;
        float yaw = 0.0f;
        float speed = 1.0f;
        float offset = 0.0f;
        std::string followUp;
        int32_t mode = 0;
        bool operator==(const Animation&) const = default;
    };

    explicit MaxCameraAnimationModifier(CLogicCamera_cl* camera);

    void Update(float dt) override;
    void Play(const Animation& animation);
    // Stops the animation and gives the camera back to the follow mode.
    void Stop();
    // Until its length (and the follow-up's) has passed on the engine timer.
    bool IsPlaying() const;
    float GetLength() const { return m_length; }
    void SetLength(float seconds) { m_length = seconds; }
    const Animation& GetAnimation() const { return m_animation; }
    // The file now shown: the follow-up once the first has ended.
    const std::string& GetCurrentFile() const;

private:
    Animation m_animation;
    float m_startTime = 0.0f;
    float m_length = kDefaultLength;
};

// Whether the main logic camera exists and its animation modifier is active and playing.
bool IsCameraAnimationPlaying();
