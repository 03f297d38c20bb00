/*
 * Orbits the camera around a followed object, with input, zoom, scripted distances, view blends
 * and a first-person fallback. SetFollowTarget picks the object and can load the class's
 * distances, heights and pitch limits; after that Update does the work each frame. The steps in
 * Update hand on their results through m_vEye and m_vTarget, each changing what the one before
 * left, so their order matters. Transitions are only armed by their Start, Set or Return calls and
 * advance inside Update, which does nothing while the camera is inactive or has no target.
 */
#include "GameClient/Camera/CameraLookAtInputModifier.h"

#include <algorithm>

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/System/SceneEnvironment.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisInputMap.h"
#include "Platform/Engine/VisPath_cl.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisionApp.h"
#include "Platform/Engine/hkvEulerUtil.h"
#include "Platform/GamePlugin/CMover.h"

namespace
{
// The ten camera values of a class row, in the order the row stores them.
enum ClassCameraField : size_t
{
    // These names are indices into cameraSettings, so their order must match the row's.
    kRowHeightAtMaxDistance,
    kRowHeightAtMinDistance,
    kRowSideOffset,
    kRowDefaultDistance,
    kRowMinDistance,
    kRowMaxDistance,
    kRowInitialPitch, // stored positive, applied negated
    kRowPitchUp,
    kRowPitchDown // stored positive, applied negated
};

float CameraValue(const tb_Character_Info& row, ClassCameraField field)
{
    return static_cast<float>(row.cameraSettings[field]);
}

const tb_Character_Info* FindClassRow(int32_t rowId)
{
    // The key is cut to 16 bits, so a row id must stay below 65536 to find its own row.
    return GameTableManager::GetInstance()->FindCharacterInfo(static_cast<uint16_t>(rowId));
}

int32_t AltCameraMode()
{
    const CGeneral* general = CGeneral::GetInstance();
    return general ? general->m_byAltCameraMode : 0;
}

float MainViewFov()
{
    return VisRenderContext_cl::GetMainRenderContext()->GetFOVX();
}

void SetMainViewFov(float fov)
{
    VisRenderContext_cl::GetMainRenderContext()->SetFOV(fov, 0.0f);
}

// The orbit's height: the class height, plus the local player's own camera height offset.
float OrbitHeight(float height)
{
    const SceneEnvironment& environment = GetSceneEnvironment();
    if (LocalPlayerView::Exists()) height += environment.localPlayerCameraHeightOffset();
    return height;
}

// The eye of an orbit with that rotation around the followed point.
hkvVec3 OrbitEye(const hkvVec3& followed, const hkvMat3& rotation, float distance, float side, float height)
{
    // Column 1 points along the view and column 0 to the side. With no rotation, a followed point
    // at the origin, distance 300, side 40 and height 150, the eye is at (40, -300, 150).
    return followed - rotation.getColumn(1) * distance + rotation.getColumn(0) * side + hkvVec3(0.0f, 0.0f, height);
}
} // namespace

bool CameraLookAtInputModifier::LocalPlayerWithoutFurniture()
{
    const CPlayer* player = LocalPlayerView::Player();
    return player && player->FurnitureUse().GetUsedRoomItemId() == PlayerFurnitureUse::kNoRoomItem;
}

CameraLookAtInputModifier::CameraLookAtInputModifier(CLogicCamera_cl* camera)
    : CameraModifierBase_cl(camera), m_pReturnPath(new VisPath_cl)
{
    ResetToDefaults();
    m_iType = CAMERA_MODIFIER_LOOKAT_INPUT;
    m_iPriority = CAMERA_MODIFIER_LOOKAT_INPUT;
}

CameraLookAtInputModifier::~CameraLookAtInputModifier()
{
    CancelQueuedRaycast();
}

void CameraLookAtInputModifier::Init()
{
    CameraModifierBase_cl::Init();
    m_vLastEye.setZero();
    m_fLastDistance = 0.0f;
    m_fDesiredDistance = 0.0f;
    OnScreenResize();
    m_pInputMap = std::make_unique<VInputMap>(kInputTriggers, kInputAlternatives);
    BuildInputMap();
}

void CameraLookAtInputModifier::DeInit()
{
    CancelQueuedRaycast();
    m_pInputMap.reset();
}

void CameraLookAtInputModifier::OnObjectsCleared()
{
    // Without a target Update returns early, so the camera stands still until SetFollowTarget is
    // called again.
    m_iFollowTargetId = kNoTarget;
    m_FadedMeshes.clear();
    m_FadedEntities.clear();
    m_bCollisionActive = false;
    CancelQueuedRaycast();
    m_vCollisionEye.setZero();
    m_uFlags &= ~(LOOKAT_DISTANCE_TRANSITION | LOOKAT_PULL_IN);
    m_fFovFrom = MainViewFov();
    // The field of view in force at this moment becomes the one RestoreFov goes back to.
    m_fDefaultFov = m_fFovFrom;
}

void CameraLookAtInputModifier::OnScreenResize()
{
    m_fScreenCenterX = static_cast<float>(Vision::Video::GetXRes()) * 0.5f;
    m_fScreenCenterY = static_cast<float>(Vision::Video::GetYRes()) * 0.5f;
}

void CameraLookAtInputModifier::ResetToDefaults()
{
    // Assigns the whole set, so a running view blend or field of view transition and a
    // switched-off input end here as well.
    m_uFlags = LOOKAT_COLLISION;
    m_fDefaultDistance = kDefaultDistance;
    m_fDistance = kDefaultDistance;
    m_fMinDistance = kDefaultMinDistance;
    m_fMaxDistance = kDefaultMaxDistance;
    m_fZoomAdjust = 0.0f;
    m_fHeight = kDefaultHeight;
    m_fCurrentHeightOffset = 0.0f;
    m_fHeightOffset = 0.0f;
    m_fSideOffset = kDefaultSideOffset;
    m_fMouseSpeed = kDefaultMouseSpeed;
    m_fMouseSpeedLimit = 0.0f;
    m_fSavedMouseSpeed = 0.0f;
    m_fPitchMin = kDefaultPitchMin;
    m_fPitchMax = kDefaultPitchMax;
    m_bScriptDistanceRunning = false;
    m_fScriptDistanceTime = 0.0f;
}

void CameraLookAtInputModifier::ApplyHeightForDistance()
{
    const float t = ApplyZoomHeight();
    // A negative t leaves the current offset alone. Otherwise the offset scales with it: t 0.5 and
    // an offset of 40 give 20.
    if (t >= 0.0f && m_fHeightOffset > 0.0f) m_fCurrentHeightOffset = t * m_fHeightOffset;
}

CMover* CameraLookAtInputModifier::GetFollowTarget() const
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects && m_iFollowTargetId != kNoTarget ? objects->GetMoverObject(m_iFollowTargetId) : nullptr;
}

void CameraLookAtInputModifier::SetFollowTarget(CMover* target, int32_t classId, bool loadClassSettings)
{
    // The target is kept as an id and looked up on each use, so no pointer to an object that has
    // since been removed is held.
    m_iFollowTargetId = target ? static_cast<int32_t>(target->GetID()) : kNoTarget;
    if (!loadClassSettings) return;
    // This test also protects ApplyClassRow, which dereferences the row without a check of its
    // own.
    if (classId == 0 || !FindClassRow(classId * tb_Character_Info::kClassRowStep))
    {
        ResetToDefaults();
        return;
    }
    ApplyClassRow(classId);
}

void CameraLookAtInputModifier::ApplyClassRow(int32_t classId)
{
    const tb_Character_Info& row = *FindClassRow(classId * tb_Character_Info::kClassRowStep);
    const int32_t altMode = AltCameraMode();
    const tb_Character_Info* altRow =
        altMode != 0 ? FindClassRow(classId * tb_Character_Info::kClassRowStep + kAltCameraRowOffset) : nullptr;
    m_fMinDistance = CameraValue(row, kRowMinDistance);
    m_fMaxDistance = CameraValue(row, kRowMaxDistance);
    m_fDefaultDistance = CameraValue(row, kRowDefaultDistance);
    m_fDistance = m_fDefaultDistance;
    m_fZoomAdjust = 0.0f;
    // The limits are signed here: a stored 60 down and 45 up give a range of -60 to 45.
    m_fPitchMin = -CameraValue(row, kRowPitchDown);
    m_fPitchMax = CameraValue(row, kRowPitchUp);
    m_fHeightAtMaxDistance = CameraValue(row, kRowHeightAtMaxDistance);
    m_fHeightAtMinDistance = CameraValue(row, kRowHeightAtMinDistance);
    m_fHeight = m_fHeightAtMaxDistance;
    ApplyHeightForDistance();
    // Mode 1 and the other alternative modes read different fields of the same row: the first
    // height and minimum distance, or the second height and maximum distance. Both zoom heights
    // are set equal, so zooming no longer changes the height. Without such a row the class's own
    // crosshair and side offsets apply.
    if (altRow)
    {
        m_pCamera->SetCrossHairOffset(0.0f);
        m_fSideOffset = 0.0f;
        const bool first = altMode == 1;
        m_fHeight = CameraValue(*altRow, first ? kRowHeightAtMaxDistance : kRowHeightAtMinDistance);
        m_fMinDistance = CameraValue(*altRow, first ? kRowMinDistance : kRowMaxDistance);
        m_fHeightAtMaxDistance = m_fHeight;
        m_fHeightAtMinDistance = m_fHeight;
        m_fDefaultDistance = m_fMinDistance;
        m_fDistance = m_fMinDistance;
    }
    else
    {
        m_pCamera->SetCrossHairOffset(static_cast<float>(row.cameraSettingSigned));
        m_fSideOffset = CameraValue(row, kRowSideOffset);
    }
    // In the logic camera's orientation x is the yaw and z the pitch; only the pitch is replaced.
    const hkvVec3& orientation = m_pCamera->GetOrientation();
    m_pCamera->SetOrientation(orientation.x, orientation.y, -CameraValue(row, kRowInitialPitch));
}

void CameraLookAtInputModifier::SetFixedView(float distance, float height, float sideOffset, float pitchMin,
                                             float pitchMax, float pitch)
{
    // Equal default, minimum and maximum distances leave no room to zoom, and equal heights keep
    // the height the same at any distance. The pitch limits are taken as given, but the pitch is
    // negated: 20 becomes -20.
    m_fDefaultDistance = distance;
    m_fDistance = distance;
    m_fMinDistance = distance;
    m_fMaxDistance = distance;
    m_fZoomAdjust = 0.0f;
    m_fHeight = height;
    m_fHeightAtMaxDistance = height;
    m_fHeightAtMinDistance = height;
    m_fCurrentHeightOffset = 0.0f;
    m_fHeightOffset = 0.0f;
    m_fSideOffset = sideOffset;
    m_fPitchMin = pitchMin;
    m_fPitchMax = pitchMax;
    const hkvVec3& orientation = m_pCamera->GetOrientation();
    m_pCamera->SetOrientation(orientation.x, orientation.y, -pitch);
}

void CameraLookAtInputModifier::ResetZoom()
{
    m_fZoomAdjust = 0.0f;
    m_fDistance = m_fDefaultDistance;
    ApplyHeightForDistance();
}

void CameraLookAtInputModifier::SetCameraDistance(float distance)
{
    // The maximum distance doubles as the goal of the scripted move. Asking again for the same
    // distance does not restart a move under way.
    if (distance != m_fMaxDistance)
    {
        m_bScriptDistanceRunning = true;
        m_fScriptDistanceTime = 0.0f;
    }
    m_fMaxDistance = distance;
    // With a default of 300, a distance of 500 gives an adjustment of -200.
    m_fZoomAdjust = m_fDefaultDistance - distance;
}

void CameraLookAtInputModifier::SetCameraHeightOffset(float offset)
{
    if (offset != m_fHeightOffset)
    {
        // Distance and height offset share one clock, so a change to either restarts both from the
        // beginning.
        m_bScriptDistanceRunning = true;
        m_fScriptDistanceTime = 0.0f;
    }
    m_fHeightOffset = offset;
}

void CameraLookAtInputModifier::ResetCameraDistance()
{
    SetCameraDistance(m_fDefaultDistance);
    SetCameraHeightOffset(0.0f);
}

void CameraLookAtInputModifier::StartViewBlend(float duration)
{
    m_fBlendDuration = duration;
    m_fBlendTime = 0.0f;
    // The blend starts from the view as last placed, so call this before changing what the camera
    // looks at.
    m_vBlendFromEye = m_vEye;
    m_vBlendFromTarget = m_vTarget;
    m_uFlags |= LOOKAT_VIEW_BLEND;
}

void CameraLookAtInputModifier::StartFovTransition(float fov, float duration)
{
    m_fFovFrom = MainViewFov();
    m_fFovTo = fov;
    m_fFovDuration = duration > 0.0f ? duration : kShortestFovDuration;
    m_fFovTime = 0.0f;
    m_uFlags |= LOOKAT_FOV_TRANSITION;
}

void CameraLookAtInputModifier::RestoreFov()
{
    m_fFovFrom = MainViewFov();
    m_fFovTo = m_fDefaultFov;
    // The duration is left as the last StartFovTransition set it.
    m_fFovTime = 0.0f;
    m_uFlags |= LOOKAT_FOV_TRANSITION;
}

void CameraLookAtInputModifier::SetYaw(float yaw)
{
    const hkvVec3& orientation = m_pCamera->GetOrientation();
    m_pCamera->SetOrientation(yaw, orientation.y, orientation.z);
    // Applies the new yaw at once instead of on the next frame; a dt of zero adds no time to the
    // running transitions.
    Update(0.0f);
}

// One frame: input, the running transitions, the orbit (or the swing behind), the view kept clear of
// obstacles, the blend and the field of view, the first-person fallback, then the logic camera's eye and target.
void CameraLookAtInputModifier::Update(float dt)
{
    // An inactive camera is treated like one without a target, so it never writes to the logic
    // camera from here.
    const CMover* target = m_bActive ? GetFollowTarget() : nullptr;
    if (!target) return;
    const hkvVec3 followed = target->GetPosition();
    if (!(m_uFlags & LOOKAT_INPUT_OFF)) ProcessInput(dt);
    RecentreMouse();
    StepDistanceTransition(dt);
    StepScriptDistance(dt);
    const float height = OrbitHeight(m_fHeight);
    // The order counts: a swing behind overwrites the orbit's eye, while the target is placed
    // afterwards in either case.
    PlaceEye(followed);
    StepReturnBehind(dt);
    PlaceTarget(followed);
    RestoreFadedMeshes();
    RestoreFadedEntities();
    // Taken before the collision, pull and blend steps, so PlaceFirstPerson gets the direction of
    // the orbit itself.
    hkvVec3 viewDir = m_vTarget - m_vEye;
    m_fDesiredDistance = viewDir.getLength();
    viewDir.normalizeIfNotZero();
    float hitDistance = 0.0f;
    if (m_uFlags & LOOKAT_COLLISION)
        StepCollision(CollisionOrigin(followed, height), followed, hitDistance);
    const float pulledDistance = StepPull(dt);
    StepViewBlend(dt);
    StepFov(dt);
    PlaceFirstPerson(viewDir, pulledDistance);
    WriteToCamera();
}

void CameraLookAtInputModifier::StepScriptDistance(float dt)
{
    if (!m_bScriptDistanceRunning) return;
    m_fScriptDistanceTime += dt;
    if (m_fScriptDistanceTime > kScriptDistanceDuration)
    {
        // The last step sets the exact goals, however far the frame overshot the duration.
        m_fDistance = m_fMaxDistance;
        m_fCurrentHeightOffset = m_fHeightOffset;
        m_bScriptDistanceRunning = false;
        m_fScriptDistanceTime = 0.0f;
        return;
    }
    const float t = m_fScriptDistanceTime / kScriptDistanceDuration;
    // Starts from the default distance, not the current one: halfway from 300 to 500 gives 400,
    // and a height offset of 40 gives 20.
    m_fDistance = m_fDefaultDistance + (m_fMaxDistance - m_fDefaultDistance) * t;
    m_fCurrentHeightOffset = m_fHeightOffset * t;
}

void CameraLookAtInputModifier::PlaceEye(const hkvVec3& followed)
{
    m_vEye = OrbitEye(followed, m_pCamera->GetRotationMatrix(), m_fDistance, m_fSideOffset,
                      OrbitHeight(m_fHeight));
}

void CameraLookAtInputModifier::PlaceTarget(const hkvVec3& followed)
{
    m_vTarget = followed;
    // Otherwise the camera looks at the followed point itself.
    if (!LocalPlayerWithoutFurniture()) return;
    const hkvVec3 side = m_pCamera->GetRotationMatrix().getColumn(0);
    // The side and orbit height match those of the eye, so the view runs parallel to the orbit's
    // axis; the extra height offset raises only the target and tilts the view up.
    m_vTarget += side * m_fSideOffset + hkvVec3(0.0f, 0.0f, OrbitHeight(m_fHeight) + m_fCurrentHeightOffset);
}

void CameraLookAtInputModifier::ReturnCameraBehind()
{
    const CMover* target = GetFollowTarget();
    // A request during a swing is ignored, so the path under way is not replaced.
    if (m_bReturningBehind || !target) return;
    m_bReturningBehind = true;
    m_pReturnPath->DeleteAllPathNodes();
    constexpr float kRadiansPerDegree = 3.14159265f / 180.0f;
    float roll = 0.0f;
    float pitch = 0.0f;
    float yaw = 0.0f;
    hkvEulerUtil::ConvertMat3ToEuler_Rad(m_pCamera->GetRotationMatrix(), roll, pitch, yaw);
    // Turns to the opposite yaw and wraps it once: 90 becomes 270, and 200 becomes 380 and then
    // 20.
    float behind = yaw / kRadiansPerDegree + 180.0f;
    if (behind > 360.0f) behind -= 360.0f;
    m_fReturnYaw = behind;
    const hkvMat3 rotation = hkvEulerUtil::ConvertEulerToMat3_Rad(roll, pitch, behind * kRadiansPerDegree);
    const hkvVec3 end = OrbitEye(target->GetPosition(), rotation, m_fDistance, m_fSideOffset, m_fHeight);
    // The swing bows out sideways on its way round the followed point.
    const hkvVec3 bow = rotation.getColumn(0) * (8.0f * m_fSideOffset);
    // Without the bow the inner points lie halfway from eye to target and from target to end. With
    // the eye at y -300, the target at 0 and the end at 300, they are at -150 and 150. A side
    // offset of 40 moves both 320 sideways.
    m_pReturnPath->AddPathNode(m_vEye);
    m_pReturnPath->AddPathNode((m_vEye + m_vTarget) * 0.5f + bow);
    m_pReturnPath->AddPathNode((m_vTarget + end) * 0.5f + bow);
    m_pReturnPath->AddPathNode(end);
}

void CameraLookAtInputModifier::StepReturnBehind(float dt)
{
    if (!m_bReturningBehind) return;
    m_fReturnTime += dt;
    // The cap keeps a long frame from running past the end of the path.
    m_vEye = m_pReturnPath->EvalPointSmooth(std::min(m_fReturnTime / kReturnBehindDuration, 1.0f));
    if (m_fReturnTime < kReturnBehindDuration) return;
    // Must be cleared before SetYaw, which calls Update and so comes back into this method; with
    // the flag still set and the time used up, it would call itself without end.
    m_bReturningBehind = false;
    m_fReturnTime = 0.0f;
    if (!LocalPlayerView::Exists()) return;
    SetYaw(m_fReturnYaw);
    // The local player's character turns the same way, in the turning mode of a camera return.
    if (CPlayer* character = CObjectMng::GetInstance()->GetPlayer(LocalPlayerView::ObjectId()))
        character->TurnToYaw(m_fReturnYaw, kReturnTurnMode);
}

void CameraLookAtInputModifier::PlaceFirstPerson(const hkvVec3& viewDir, float distance)
{
    // Two thresholds keep the mode from flickering: it starts below one distance and ends only
    // above the other, and in between the current mode stays.
    if (m_bFirstPerson ? distance > kFirstPersonLeave : !(distance < kFirstPersonEnter))
    {
        m_bFirstPerson = false;
        return;
    }
    m_bFirstPerson = true;
    // Both points are measured from the old target, so the eye has to be set before the target is
    // overwritten.
    m_vEye = m_vTarget + viewDir * kFirstPersonEnter;
    m_vTarget = m_vTarget + viewDir * kFirstPersonLeave;
}

// Each step removes the fraction 2 dt / duration of the time still to go, so the blend eases out.
void CameraLookAtInputModifier::StepViewBlend(float dt)
{
    if (!(m_uFlags & LOOKAT_VIEW_BLEND)) return;
    float rate = 1.0f;
    // With a duration of 1 and a dt of 0.1 the rate starts at 2 and the time goes 0.2, 0.36,
    // 0.488. A duration of zero skips this division and ends the blend in its first step.
    if (m_fBlendTime < m_fBlendDuration) rate = 2.0f * (m_fBlendDuration - m_fBlendTime) / m_fBlendDuration;
    m_fBlendTime += dt * rate;
    if (m_fBlendTime >= m_fBlendDuration)
    {
        m_fBlendTime = 0.0f;
        m_fBlendDuration = 0.0f;
        m_uFlags &= ~LOOKAT_VIEW_BLEND;
        // The eye and target already hold the orbit's view, which is where the blend ends.
        return;
    }
    const float t = m_fBlendTime / m_fBlendDuration;
    // The goal is this frame's view, so the blend keeps up with a moving target.
    m_vEye = hkvLerp(m_vBlendFromEye, m_vEye, t);
    m_vTarget = hkvLerp(m_vBlendFromTarget, m_vTarget, t);
}

void CameraLookAtInputModifier::StepFov(float dt)
{
    if (!(m_uFlags & LOOKAT_FOV_TRANSITION)) return;
    m_fFovTime += dt;
    if (m_fFovTime < m_fFovDuration)
    {
        // Linear: from 60 to 90, half the duration gives 75.
        SetMainViewFov(m_fFovFrom + (m_fFovTo - m_fFovFrom) * m_fFovTime / m_fFovDuration);
        return;
    }
    m_fFovTime = 0.0f;
    m_uFlags &= ~LOOKAT_FOV_TRANSITION;
    SetMainViewFov(m_fFovTo);
}

void CameraLookAtInputModifier::WriteToCamera()
{
    hkvVec3 direction = m_vTarget - m_vEye;
    // When eye and target coincide there is no direction, and the last valid one is kept.
    if (direction.normalizeIfNotZero()) m_vViewDir = direction;
    m_pCamera->m_vEyePos = m_vEye;
    m_pCamera->m_vTargetPos = m_vTarget;
    m_vLastEye = m_vEye;
    m_fLastDistance = m_vEye.getDistanceTo(m_vTarget);
}
