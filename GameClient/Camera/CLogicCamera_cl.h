#pragma once
// The one logic camera ("MainCamera"): the camera state every camera behaviour writes (eye, target, up, mode)
// and the modifiers that implement those behaviours. Once per frame it updates the active modifiers in
// ascending priority and hands the result to the engine's main camera. Nobody else moves the engine camera.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameClient/Camera/CameraModifierBase_cl.h"
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VisCallback.h"
#include "Platform/Engine/hkvMat3.h"
#include "Platform/Engine/hkvVec3.h"

enum eCameraMode : int32_t
{
    CAMERA_MODE_FOLLOW = 0,
    CAMERA_MODE_ANIMATION = 1,
    CAMERA_MODE_STATIC = 2,
    CAMERA_MODE_DIRECTED = 3,
    CAMERA_MODE_RIDING = 4
};

// The engine thinks the camera once per scene update (it is on the engine's scene-update list while it is
// the main camera).
class CLogicCamera_cl : public VRefCounter, public IVisCallbackHandler_cl
{
public:
    static constexpr const char* kEntityKey = "MainCamera";
    // The pitch the camera takes behind the player when it is turned back to follow.
    static constexpr float kFollowPitch = -19.34f;

    CLogicCamera_cl();
    ~CLogicCamera_cl() override;

    // Creates a new camera at the origin and makes it the main camera (replacing the one held before).
    static CLogicCamera_cl* CreateMainCamera();
    // Null before the first camera exists and after it is removed.
    static CLogicCamera_cl* GetMainCamera();
    // The engine removes the camera: its modifiers are de-initialised and deleted.
    static void RemoveMainCamera();

    void InitFunction();
    void DeInitFunction();
    void ThinkFunction();
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;

    // The modifier at the slot of that type, else the first modifier of the update list of that type.
    CameraModifierBase_cl* GetModifier(int32_t type) const;
    template <class Modifier> Modifier* GetModifierAs(int32_t type) const
    {
        return static_cast<Modifier*>(GetModifier(type));
    }

    void UpdateModifiers();
    void ApplyToEngineCamera();
    void NotifyObjectsCleared();
    void NotifyScreenResize();

    // Back to the follow camera; with turnBehindPlayer the camera faces the way the local player faces.
    void ResetModifiers(bool turnBehindPlayer);
    // The follow camera's view direction; (0, 1, 0) without one.
    hkvVec3 GetViewDirection() const;

    const std::string& GetEntityKey() const { return m_entityKey; }
    // Yaw, pitch, roll in degrees.
    const hkvVec3& GetOrientation() const { return m_orientation; }
    void SetOrientation(const hkvVec3& orientation) { m_orientation = orientation; }
    const std::vector<CameraModifierBase_cl*>& GetUpdateList() const { return m_vecModifiers; }

    float m_fTimeScale = 1.0f;
    int32_t m_iCameraMode = CAMERA_MODE_FOLLOW;
    float m_fCrossHairOffset = 0.0f;
    float m_fCrossHairAngle = 0.0f;
    hkvVec3 m_vEyePos;
    hkvVec3 m_vTargetPos;
    hkvMat3 m_mRotation;
    hkvVec3 m_vUpDir{0.0f, 0.0f, 1.0f};
    int32_t m_bSuspended = 0;

private:
    void CreateModifiers();
    void AddModifier(std::unique_ptr<CameraModifierBase_cl> modifier, int32_t slot);
    void ForEachModifierSlot(void (CameraModifierBase_cl::*notify)());

    std::string m_entityKey;
    hkvVec3 m_orientation;
    std::vector<std::unique_ptr<CameraModifierBase_cl>> m_ownedModifiers;
    std::vector<CameraModifierBase_cl*> m_vecModifiers;
    std::array<CameraModifierBase_cl*, CAMERA_MODIFIER_SLOT_COUNT> m_apModifiers{};
};
