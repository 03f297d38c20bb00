#pragma once
// The camera-animation modifier of the logic camera (slot 3): plays ".CAM" files placed in the world at an
// origin and a yaw, at a speed, optionally blending in from the current view and out to the saved one, keeping
// the eye out of walls, and at the end holds, loops, chains to a next file, blends out or stops. Stopping gives
// back the field of view, clip planes and camera mode of before. Loaded files stay cached until ClearCache.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameClient/Camera/CameraModifierBase_cl.h"
#include "Platform/Engine/hkvMat3.h"
#include "Platform/Engine/hkvVec3.h"
#include "Platform/Physics/vHavokRaycast.h"

class MaxCameraAnimation;

enum eCameraAnimFlag : uint32_t
{
    CAMANIM_HOLD_AT_END = 0x01,
    CAMANIM_LOOP = 0x02,
    CAMANIM_BLEND_IN = 0x04,
    CAMANIM_BLEND_OUT = 0x08,
    CAMANIM_REVERSE = 0x10,
    CAMANIM_COLLISION = 0x20,
    CAMANIM_LOOK_AT_ORIGIN = 0x40
};

class MaxCameraAnimationModifier : public CameraModifierBase_cl
{
public:
    static constexpr float kBlendTime = 0.3f;

    explicit MaxCameraAnimationModifier(CLogicCamera_cl* camera);
    ~MaxCameraAnimationModifier() override;

    void Init() override;
    void DeInit() override;
    void SetActive(bool active) override;
    void Update(float dt) override;

    // Finds or loads the file and sets the play up (the modifier is activated by the caller); false when the
    // file is neither cached nor loadable.
    bool Play(const char* fileName, const hkvVec3& origin, float yawDegrees, float speed, float startFraction,
              const char* nextFileName, uint32_t flags);
    // Ends the play at once and gives the camera back to what was in charge before it.
    void Stop();
    void StopImmediately();
    // Cuts the play short: a blend-out with CAMANIM_BLEND_OUT, else a stop.
    void RequestEnd();
    // A file is current and it runs on (chained, looping or before its length); a held end pose does not count.
    bool IsPlaying() const;
    bool PlayPending();
    MaxCameraAnimation* LoadAnimation(int32_t hash, const char* fileName);
    // The cached file of that hash and name: names of one hash are different files.
    MaxCameraAnimation* FindCachedAnimation(int32_t hash, const char* fileName) const;
    static int32_t HashName(const char* name);
    // The animation modifier of the main logic camera; null without a main camera.
    static MaxCameraAnimationModifier* OfMainCamera();
    void ClearCache();

    MaxCameraAnimation* GetCurrent() const { return m_pCurrent; }
    // The name the current file was asked for by, empty without one; its length in seconds, 0 without one.
    const std::string& GetCurrentName() const;
    float GetLength() const;
    size_t GetCacheSize() const { return m_Cache.size(); }

    uint32_t m_uPlayFlags = 0;
    float m_fSpeed = 1.0f;
    float m_fStartFraction = 0.0f;
    hkvMat3 m_mPlacement;
    hkvVec3 m_vOrigin;
    hkvVec3 m_vEyePos;
    hkvVec3 m_vTargetPos;
    float m_fFov = 0.0f;
    hkvVec3 m_vUpDir{0.0f, 0.0f, 1.0f};
    float m_fSavedFovX = 0.0f;
    float m_fSavedFovY = 0.0f;
    int32_t m_iReturnMode = 0;
    hkvVec3 m_vReturnEye;
    hkvVec3 m_vReturnTarget;
    float m_fSavedNearClip = 0.0f;
    float m_fSavedFarClip = 0.0f;
    hkvVec3 m_vBlendStartEye;
    hkvVec3 m_vBlendStartTarget;
    bool m_bHasNext = false;
    std::string m_sNextFile;
    bool m_bBlendingIn = false;
    bool m_bBlendingOut = false;
    float m_fBlendTime = 0.0f;
    bool m_bCollisionHit = false;
    vHavokRaycast m_Raycast;
    bool m_bRaycastPending = false;

private:
    MaxCameraAnimation* FindOrLoad(const char* fileName);
    void SaveViewState();
    void PlaceSample();
    void Apply();
    void BlendIn(float dt);
    bool BlendOut(float dt);
    void PlayNormally(float dt);
    void AtEnd();
    void TestCollision();
    bool MoveEyeToBlockingHit(const vHavokRaycast& ray, int32_t count, const hkvVec3& step);
    bool MoveEyeToGate(const hkvVec3& step);

    MaxCameraAnimation* m_pCurrent = nullptr;
    std::vector<std::unique_ptr<MaxCameraAnimation>> m_Cache;
};

// Whether the main logic camera exists and its animation modifier is playing.
bool IsCameraAnimationPlaying();
