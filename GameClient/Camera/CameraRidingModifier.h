#pragma once
// The camera while the local player rides a public-transport vehicle: anchored to the vehicle's place and
// turning along its route, at the distance, height and side offset of the vehicle's row, with a limited look
// around by mouse. The rider is kept by its object id and found through the object manager every frame.
#include <cstdint>
#include <memory>

#include "GameClient/Camera/CameraModifierBase_cl.h"
#include "GameClient/Camera/CameraZoomState.h"
#include "Platform/Engine/hkvVec3.h"

class CMover;
class VInputMap;

// The vehicle's camera values as the local player builds them from its transport row, in this order.
struct RideCameraRecord
{
    int16_t height = 0;
    int16_t distance = 0;
    int16_t sideOffset = 0;
    int16_t initialPitch = 0;
    int16_t pitchBoundA = 0;
    int16_t pitchBoundB = 0;
    uint8_t reversed = 0;
    uint8_t mouseSpeed = 0;
    bool operator==(const RideCameraRecord&) const = default;
};

class CameraRidingModifier : public CameraModifierBase_cl, public CameraZoomState
{
public:
    static constexpr uint32_t RIDING_INPUT_OFF = 0x04;
    static constexpr uint32_t RIDING_YAW_LOCKED = 0x08;
    static constexpr uint32_t RIDING_PITCH_LOCKED = 0x10;
    static constexpr int32_t kInputTriggers = 14;
    static constexpr int32_t kInputAlternatives = 3;
    static constexpr int32_t kNoRider = -1;

    explicit CameraRidingModifier(CLogicCamera_cl* camera);
    ~CameraRidingModifier() override;

    void Init() override;
    void DeInit() override;
    void Update(float dt) override;
    void OnObjectsCleared() override;
    void OnScreenResize() override;
    // Either way the camera's up direction goes back to straight up.
    void SetActive(bool active) override;

    void ResetToDefaults();
    void ApplyRideSettings(const RideCameraRecord& record);
    void SetRider(CMover* rider);
    CMover* GetRider() const;

    void BuildInputMap();
    void ProcessInput(float dt);

    VInputMap* GetInputMap() const { return m_pInputMap.get(); }

    float m_fSideOffset = 50.0f;
    hkvVec3 m_vEye;
    hkvVec3 m_vTarget;
    hkvVec3 m_vViewDir;
    float m_fScreenCenterX = 0.0f;
    float m_fScreenCenterY = 0.0f;
    float m_fMouseSpeedLimit = 0.0f;
    float m_fMouseSpeed = 0.3f;
    float m_fYaw = 0.0f;
    float m_fPitch = 0.0f;
    float m_fYawLimit = 45.0f;
    float m_fPitchBoundA = 0.0f;
    float m_fPitchBoundB = 45.0f;
    bool m_bReversed = false;

private:
    float Trigger(int32_t trigger) const;
    void TurnByKeys(float dt) const;
    void LookAround(float dt);
    void Zoom();
    void PlaceView(const CMover& rider);

    int32_t m_iRiderId = kNoRider;
    std::unique_ptr<VInputMap> m_pInputMap;
};
