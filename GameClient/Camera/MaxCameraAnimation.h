#pragma once
// One loaded camera-animation file (".CAM"): its cameras, its length and the playback time. Advancing it
// samples the pose of the camera in charge at that time and hands it to the animation modifier that owns it.
#include <cstdint>
#include <string>
#include <vector>

#include "GameClient/Camera/MaxCamera.h"
#include "Platform/Engine/VTypedObject.h"
#include "Platform/Engine/hkvVec3.h"

class MaxCameraAnimationModifier;

class MaxCameraAnimation : public VTypedObject
{
public:
    // What one sample gives: eye, target and field of view always, the up direction only when hasUp.
    struct Pose
    {
        hkvVec3 eye;
        hkvVec3 target;
        float fov = 0.0f;
        hkvVec3 up{0.0f, 0.0f, 1.0f};
        bool hasUp = false;
        float nearClip = MaxCamera::kMinNearClip;
        float farClip = 0.0f;
    };

    MaxCameraAnimation(MaxCameraAnimationModifier* owner, int32_t nameHash, std::string name, std::string filePath);

    // Reads the file at the path; false when it cannot be opened or is damaged (cameras read so far stay).
    bool Load();
    // The time starts at that fraction of the length; the cameras are sampled backwards when reverse.
    void Rewind(float startFraction, bool reverse);
    // Moves the time and samples it into the owner and the main view's clip planes; false once the time
    // reached the length (the end pose is sampled then).
    bool Advance(float dt);
    const Pose& GetPose() const { return m_Pose; }

    MaxCameraAnimationModifier* m_pOwner;
    int32_t m_iNameHash;
    // The name the file was asked for by, which the cache compares besides the hash.
    std::string m_sName;
    std::string m_sFilePath;
    int32_t m_iCameraCount = 0;
    std::vector<MaxCamera> m_pCameras;
    float m_fLength = 0.0f;
    float m_fTime = 0.0f;
    int32_t m_bReverse = 0;

private:
    bool SampleEnd();
    bool SampleSegment();
    bool SampleOutside();
    void Deliver(const MaxCamera& camera);

    Pose m_Pose;
};
