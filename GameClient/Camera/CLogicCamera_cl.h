#pragma once
// The one logic camera ("MainCamera"): the camera state every camera behaviour writes (eye, target, up, mode)
// and the modifiers that implement those behaviours. Once per frame it updates the active modifiers in
// ascending priority and hands the result to the engine's main camera. Nobody else moves the engine camera.
#include <array>
#include <initializer_list>
#include <cstdint>
#include <memory>
#include <vector>

#include "GameClient/Camera/CameraModifierBase_cl.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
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

class CMover;
class CameraLookAtInputModifier;
class CameraRidingModifier;
struct RideCameraRecord;

class CLogicCamera_cl : public VisBaseEntity_cl
{
    V_DECLARE_DYNCREATE(CLogicCamera_cl)

public:
    static constexpr const char* kEntityKey = "MainCamera";
    // The pitch the camera takes behind the player when it is turned back to follow.
    static constexpr float kFollowPitch = -19.34f;

    CLogicCamera_cl();
    ~CLogicCamera_cl() override;

    // Creates a new camera entity at the origin and makes it the main camera (replacing the one held before).
    static CLogicCamera_cl* CreateMainCamera();
    // The entity "MainCamera" when the game has one (it becomes the main camera), else a new one.
    static CLogicCamera_cl* FindOrCreate();
    // Null before the first camera exists and after it is removed.
    static CLogicCamera_cl* GetMainCamera();
    // Takes the main camera out of the game: its modifiers are de-initialised and deleted.
    static void RemoveMainCamera();
    // Lets the process's hold on the main camera go, at shutdown while the engine still runs; the game's own
    // hold goes with the game's entities.
    static void ReleaseMainCamera();

    void InitFunction() override;
    void DeInitFunction() override;
    void ThinkFunction() override;

    // The modifier at the slot of that type, else the first modifier of the update list of that type.
    CameraModifierBase_cl* GetModifier(int32_t type) const;
    template <class Modifier> Modifier* GetModifierAs(int32_t type) const
    {
        return static_cast<Modifier*>(GetModifier(type));
    }

    void UpdateModifiers();
    void ApplyToEngineCamera();
    void NotifyObjectsCleared();
    // Each modifier in a slot takes the new screen size (after a screen-mode change).
    void RefreshModifiers();

    // Every camera-animation modifier of the update list forgets the files it has cached; a scene that
    // activates starts with none.
    void ClearCameraAnimationCache();
    // Plays a ".CAM" animation on the animation modifier (then the follow-up file when given); the three
    // numbers are the start yaw, the speed and a time offset. False when it does not start.
    bool PlayCameraAnimation(const char* file, const hkvVec3& anchor, float yaw, float speed, float offset,
                             const char* followUp, int32_t mode);

    // Back to the follow camera; with turnBehindPlayer the camera faces the way the local player faces.
    void ResetModifiers(bool turnBehindPlayer);
    // The fixed shot from the eye at the target.
    void SetStaticCamera(const hkvVec3& eye, const hkvVec3& target);
    // The free filming camera, started above and behind the local player (at the eye without one).
    void StartFilmingCamera();
    // The riding camera anchored to the rider's vehicle with the vehicle's camera values; the mode is riding
    // even without the riding modifier.
    void StartRidingCamera(CMover* rider, const RideCameraRecord& record);
    // The room-editing camera, started high above the room's centre looking down, kept within the bounds.
    void StartBatchCamera(const hkvVec3& centre, const hkvVec3& boundsMin, const hkvVec3& boundsMax, float value);

    // The follow camera's view direction, or the riding camera's while it rides and the follow camera is
    // off; (0, 1, 0) without either.
    hkvVec3 GetViewDirection() const;

    // The follow camera follows the character; with loadClassSettings it takes the class's camera settings.
    void SetFollowTarget(CMover* target, int32_t classId, bool loadClassSettings);
    // The main camera (found or created) follows the local player's character entity with its class (nothing
    // without a local player); false when there is no camera.
    static bool FollowLocalPlayer(bool loadClassSettings);
    // The main view's field of view in the worlds is the one start-up gave it (the wide-screen one or the
    // engine's), kept here once it is set. The lobby's camera sees at a field of view of its own; a world entered
    // after it gives the view and the follow camera's default the kept one back (nothing before one is kept).
    static void KeepWorldFieldOfView();
    void ApplyWorldFieldOfView();
    // Where the local player stands: its character in the world, or the player itself while it has none;
    // false without a local player.
    static bool FindLocalPlayerPosition(hkvVec3& position);
    void ResetCameraZoom();
    // The follow camera moves its distance and height by the deltas over the duration.
    void ChangeCameraDistance(float deltaDistance, float deltaHeight, float duration);
    // Switches between the follow camera (enable) and the camera animation, which is stopped either way.
    void SetInputCameraEnabled(bool enable);
    // In the follow mode, the follow camera swings round behind the followed character.
    void ReturnCameraBehind();
    // The follow camera maps its input again after a key or pad option changed.
    void ResetInputMaps();
    // The follow camera runs back after a distance change (kinds as CameraLookAtInputModifier::RestoreDistance).
    void RestoreCameraDistance(int32_t kind);
    // Switches the follow camera's input on or off.
    void EnableCameraInput(bool enable);
    // Allows or locks the mouse's yaw and pitch turning; allowing yaw alone also levels the camera.
    void SetCameraRotationLocks(bool allowYaw, bool allowPitch);
    // The aiming point's height above the screen centre, in pixels; also sets the angle between the view ray
    // through the centre and the ray through the aiming point.
    void SetCrossHairOffset(float offset);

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
    // The process-wide mouse-look switch: 1 while the cursor is hidden and the mouse turns the camera, 0 in the
    // cursor (UI) mode. The player, the in-game panel and the revival dialog write it; the follow and riding
    // cameras read it every frame.
    static inline int32_t m_iMouseLook = 0;

private:
    void CreateModifiers();
    void AddModifier(std::unique_ptr<CameraModifierBase_cl> modifier, int32_t slot);
    void ForEachModifierSlot(void (CameraModifierBase_cl::*notify)());
    CameraLookAtInputModifier* GetLookAt() const;
    CameraRidingModifier* GetRiding() const;
    // Switches off each modifier of the slots that exists.
    void Deactivate(std::initializer_list<int32_t> slots);

    std::vector<std::unique_ptr<CameraModifierBase_cl>> m_ownedModifiers;
    std::vector<CameraModifierBase_cl*> m_vecModifiers;
    std::array<CameraModifierBase_cl*, CAMERA_MODIFIER_SLOT_COUNT> m_apModifiers{};
    // The look (target less eye) and the up direction m_mRotation was last made from: the rotation depends on
    // nothing else, so a camera whose look stands keeps it without making it again.
    hkvVec3 m_vRotationLook;
    hkvVec3 m_vRotationUp;
    bool m_bRotationMade = false;
};
