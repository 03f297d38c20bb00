#pragma once
// The follow camera the player sees all game long: it orbits the followed entity (the local player's
// character) at a distance and height taken from the character class's row, zooms between a nearest and a
// farthest distance and runs the timed transitions other code starts (distance changes, script distance and
// height offsets, field-of-view changes, a blend from the previous view). The orbit's rotation is the logic
// camera entity's own orientation: yaw first, pitch third; its first column is the side axis, its second the
// viewing axis. Between the orbit and its output it keeps the view clear: a see-through mesh in the way is
// drawn transparent, anything else solid pulls the eye in front of it, and an eye too close to the player
// looks from the player's own point. Every frame it writes the eye and the look-at point into the logic camera.
#include <cstdint>
#include <memory>
#include <vector>

#include "GameClient/Camera/CameraModifierBase_cl.h"
#include "GameClient/Camera/CameraZoomState.h"
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VisStaticMeshInstance_cl.h"
#include "Platform/Engine/hkvVec3.h"
#include "Platform/Physics/vHavokRaycast.h"

class VAlphaStaticEntity_cl;
class CMover;
class VInputMap;
class VisBaseEntity_cl;
class VisPath_cl;

class CameraLookAtInputModifier : public CameraModifierBase_cl, public CameraZoomState
{
public:
    // Bits of m_uFlags.
    static constexpr uint32_t LOOKAT_DISTANCE_TRANSITION = kDistanceTransitionFlag;
    static constexpr uint32_t LOOKAT_COLLISION = 0x02;
    static constexpr uint32_t LOOKAT_INPUT_OFF = 0x04;
    static constexpr uint32_t LOOKAT_YAW_LOCKED = 0x08;
    static constexpr uint32_t LOOKAT_PITCH_LOCKED = 0x10;
    static constexpr uint32_t LOOKAT_PULL_IN = 0x20;
    static constexpr uint32_t LOOKAT_VIEW_BLEND = 0x40;
    static constexpr uint32_t LOOKAT_FOV_TRANSITION = 0x80;

    // The settings without a class row.
    static constexpr float kDefaultDistance = 350.0f;
    static constexpr float kDefaultMinDistance = 260.0f;
    static constexpr float kDefaultMaxDistance = 400.0f;
    static constexpr float kDefaultHeight = 135.0f;
    static constexpr float kDefaultSideOffset = 50.0f;
    static constexpr float kDefaultMouseSpeed = 0.3f;
    static constexpr float kDefaultPitchMin = -75.0f;
    static constexpr float kDefaultPitchMax = 30.0f;

    static constexpr int32_t kInputTriggers = 16;
    static constexpr int32_t kInputAlternatives = 4;
    // A class's alternative camera row lies 200 past its main row.
    static constexpr int32_t kAltCameraRowOffset = 200;
    static constexpr float kScriptDistanceDuration = 0.5f;
    static constexpr float kShortestFovDuration = 0.01f;
    static constexpr float kReturnBehindDuration = 0.2f;
    // The followed character's turning mode at the end of the return.
    static constexpr uint8_t kReturnTurnMode = 2;
    // Closer than this the camera looks from the followed point itself, until it is farther than the second.
    static constexpr float kFirstPersonEnter = 20.0f;
    static constexpr float kFirstPersonLeave = 40.0f;
    // Collision bits of static meshes: may be made see-through; made see-through by a camera.
    static constexpr uint32_t kSeeThroughBit = 0x20;
    static constexpr uint32_t kFadedBit = 0x40;
    static constexpr float kPullDuration = 0.05f;
    // The eye stops this far in front of an obstacle.
    static constexpr float kPullStep = 25.0f;
    static constexpr float kFadedFurnitureAlpha = 0.5f;
    static constexpr float kClosedGateAlpha = 0.01f;
    static constexpr float kOpenedGateAlpha = 0.3f;
    // The gate model's flag that stops cameras.
    static constexpr uint32_t kGateStopsCameraFlag = 0x80;

    static constexpr int32_t kNoTarget = -1;

    explicit CameraLookAtInputModifier(CLogicCamera_cl* camera);
    ~CameraLookAtInputModifier() override;

    void Init() override;
    void DeInit() override;
    void Update(float dt) override;
    void OnObjectsCleared() override;
    void OnScreenResize() override;

    void ResetToDefaults();
    // Follows the character (null: nothing); with loadClassSettings the class's row sets distances, heights,
    // pitch limits, side and cross-hair offsets (class 0 or a class without a row gives the defaults). The
    // character is kept by its object id and found through the object manager every frame: once it is gone
    // the camera stands still.
    void SetFollowTarget(CMover* target, int32_t classId, bool loadClassSettings);
    // One distance and height at every zoom, with its own pitch limits and start pitch.
    void SetFixedView(float distance, float height, float sideOffset, float pitchMin, float pitchMax, float pitch);
    void ResetZoom();
    // The farthest distance a script asks for, reached over half a second.
    void SetCameraDistance(float distance);
    // The extra look-at height a script asks for, reached over the same half second.
    void SetCameraHeightOffset(float offset);
    void ResetCameraDistance();
    // Eases from the view of the last frame into the live orbit over the duration.
    void StartViewBlend(float duration);
    void StartFovTransition(float fov, float duration);
    // Back to the field of view captured when the objects were last cleared, over the last duration.
    void RestoreFov();
    // Turns the orbit to the yaw and places eye and look-at point there at once.
    void SetYaw(float yaw);

    // Swings the eye to behind the followed entity within 0.2 s, then turns the camera (and the local player)
    // that way; a swing that runs is not started again.
    void ReturnCameraBehind();

    // Maps the input map's triggers to the mouse, the rotation and zoom keys of the key options and pad 0.
    void BuildInputMap();
    // One input step: turning by keys or by the mouse (while it looks around or the right button is held),
    // then zooming by the wheel or the zoom keys between the nearest and the farthest distance.
    void ProcessInput(float dt);

    // The followed character while it exists.
    CMover* GetFollowTarget() const;
    int32_t GetFollowTargetId() const { return m_iFollowTargetId; }
    VInputMap* GetInputMap() const { return m_pInputMap.get(); }
    const VisPath_cl* GetReturnPath() const { return m_pReturnPath.GetPtr(); }

    float m_fCurrentHeightOffset = 0.0f;
    float m_fHeightOffset = 0.0f;
    float m_fSideOffset = kDefaultSideOffset;
    bool m_bScriptDistanceRunning = false;
    float m_fScriptDistanceTime = 0.0f;
    float m_fBlendDuration = 0.0f;
    float m_fBlendTime = 0.0f;
    hkvVec3 m_vBlendFromEye;
    hkvVec3 m_vBlendFromTarget;
    float m_fDefaultFov = 0.0f;
    float m_fFovFrom = 50.0f;
    float m_fFovTo = 50.0f;
    float m_fFovDuration = 0.01f;
    float m_fFovTime = 0.0f;
    hkvVec3 m_vEye;
    hkvVec3 m_vTarget;
    hkvVec3 m_vViewDir;
    hkvVec3 m_vLastEye;
    float m_fLastDistance = 0.0f;
    float m_fDesiredDistance = 0.0f;
    // A mesh made see-through, with the look of its surfaces from before.
    struct FadedMesh
    {
        VisStaticMeshInstance_cl* mesh;
        std::vector<VisStaticMeshInstance_cl::SurfaceLook> savedLooks;
    };
    std::vector<FadedMesh> m_FadedMeshes;
    // Furniture of the personal room made see-through.
    std::vector<VAlphaStaticEntity_cl*> m_FadedEntities;
    float m_fScreenCenterX = 0.0f;
    float m_fScreenCenterY = 0.0f;
    float m_fSavedMouseSpeed = 0.0f;
    float m_fMouseSpeedLimit = 0.0f;
    float m_fMouseSpeed = kDefaultMouseSpeed;
    float m_fPitchMin = kDefaultPitchMin;
    float m_fPitchMax = kDefaultPitchMax;
    // Collision and return-behind state.
    bool m_bCollisionActive = false;
    float m_fPullTo = 0.0f;
    float m_fPullFrom = 0.0f;
    float m_fPullTime = 0.0f;
    hkvVec3 m_vCollisionEye;
    bool m_bFirstPerson = false;
    vHavokRaycast m_Raycast;
    bool m_bRaycastPending = false;
    bool m_bReturningBehind = false;
    float m_fReturnTime = 0.0f;
    float m_fReturnYaw = 0.0f;

private:
    // The height (and the script's extra look-at height) that belongs to the current distance between the two
    // zoom ends.
    void ApplyHeightForDistance();
    void ApplyClassRow(int32_t classId);
    float Trigger(int32_t trigger) const;
    // Degrees per second of yaw and pitch the held rotation keys ask for.
    hkvVec3 KeyTurnRate() const;
    // True when the camera turned.
    bool TurnByMouse(float dt);
    // Nothing is down, pressed, turned or moved on the camera's map nor on the play scene's key map (while it is
    // read): every trigger the input step asks for reads 0.
    bool IsInputAtRest() const;
    // The mouse's acceleration starts again with its next movement.
    void RestartMouseAcceleration();
    void ClampPitch();
    void ZoomByInput();
    void RecentreMouse() const;
    void StepScriptDistance(float dt);
    // A local player exists and uses no furniture: the look-at point is raised beside it.
    static bool LocalPlayerWithoutFurniture();
    void PlaceEye(const hkvVec3& followed);
    void PlaceTarget(const hkvVec3& followed);
    void StepReturnBehind(float dt);
    // Too close to the look-at point, the eye moves to the point itself and looks on along the view direction.
    void PlaceFirstPerson(const hkvVec3& viewDir, float distance);
    hkvVec3 CollisionOrigin(const hkvVec3& followed, float height) const;
    void StepCollision(const hkvVec3& origin, const hkvVec3& followPos, float& hitDistance);
    // Fades the see-through meshes the queued cast found; true when something solid was in the way.
    bool ScanQueuedHits();
    bool TraceCollision(const hkvVec3& origin, const hkvVec3& followPos, float& hitDistance);
    // A closed gate between player and eye is nearly hidden and, when its model stops cameras, pulls the eye
    // in front of it; an opened one is shown faint and lets the eye be. True when the eye was pulled.
    bool CheckGateOcclusion(const hkvVec3& origin, float hitDistance);
    void PullInAt(const hkvVec3& hitPoint, const hkvVec3& followPos, float& hitDistance);
    void CorrectTargetForCollision(const hkvVec3& newEye, const hkvVec3& viewStep, const hkvVec3& followPos);
    void StartCollisionPull(const hkvVec3& newEye);
    void EndCollisionPull();
    // The pull-in and pull-out of the eye; returns the distance from the look-at point that the first-person
    // test uses.
    float StepPull(float dt);
    void FadeStaticMesh(VisStaticMeshInstance_cl* mesh);
    bool IsFadedMesh(const VisStaticMeshInstance_cl* mesh) const;
    bool IsMeshStillHit(const VisStaticMeshInstance_cl* mesh) const;
    void RestoreFadedMeshes();
    void FadeEntity(VAlphaStaticEntity_cl* entity);
    bool IsEntityFaded(const VAlphaStaticEntity_cl* entity) const;
    bool IsEntityStillHit(const VAlphaStaticEntity_cl* entity) const;
    void RestoreFadedEntities();
    void CancelQueuedRaycast();
    void StepViewBlend(float dt);
    void StepFov(float dt);
    void WriteToCamera();

    int32_t m_iFollowTargetId = kNoTarget;
    std::unique_ptr<VInputMap> m_pInputMap;
    VSmartPtr<VisPath_cl> m_pReturnPath;
};
