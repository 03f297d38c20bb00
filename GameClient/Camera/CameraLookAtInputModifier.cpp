#include "GameClient/Camera/CameraLookAtInputModifier.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/System/CGeneral.h"
#include "GameClient/System/SceneEnvironment.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisInputMap.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisionApp.h"

namespace
{
// The ten camera values of a class row, in the order the row stores them.
enum ClassCameraField : size_t
{
    kHeightAtMaxDistance,
    kHeightAtMinDistance,
    kSideOffset,
    kDefaultDistance,
    kMinDistance,
    kMaxDistance,
    kInitialPitch, // stored positive, applied negated
    kPitchUp,
    kPitchDown // stored positive, applied negated
};

float CameraValue(const tb_Character_Info& row, ClassCameraField field)
{
    return static_cast<float>(row.cameraSettings[field]);
}

const tb_Character_Info* FindClassRow(int32_t rowId)
{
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

hkvVec3 Lerp(const hkvVec3& from, const hkvVec3& to, float t)
{
    return from + (to - from) * t;
}
} // namespace

CameraLookAtInputModifier::CameraLookAtInputModifier(CLogicCamera_cl* camera) : CameraModifierBase_cl(camera)
{
    m_iType = CAMERA_MODIFIER_LOOKAT_INPUT;
    m_iPriority = CAMERA_MODIFIER_LOOKAT_INPUT;
}

CameraLookAtInputModifier::~CameraLookAtInputModifier() = default;

void CameraLookAtInputModifier::Init()
{
    CameraModifierBase_cl::Init();
    m_vLastEye.setZero();
    m_fLastDistance = 0.0f;
    m_fDesiredDistance = 0.0f;
    OnScreenResize();
    m_pInputMap = std::make_unique<VInputMap>(kInputTriggers, kInputAlternatives);
}

void CameraLookAtInputModifier::DeInit()
{
    m_pInputMap.reset();
}

void CameraLookAtInputModifier::OnObjectsCleared()
{
    m_FadedMeshes.clear();
    m_FadedEntities.clear();
    m_bCollisionActive = false;
    m_bRaycastPending = false;
    m_vCollisionEye.setZero();
    m_uFlags &= ~(LOOKAT_DISTANCE_TRANSITION | LOOKAT_PULL_IN);
    m_fFovFrom = MainViewFov();
    m_fDefaultFov = m_fFovFrom;
}

void CameraLookAtInputModifier::OnScreenResize()
{
    m_fScreenCenterX = static_cast<float>(Vision::Video::GetXRes()) * 0.5f;
    m_fScreenCenterY = static_cast<float>(Vision::Video::GetYRes()) * 0.5f;
}

void CameraLookAtInputModifier::ResetToDefaults()
{
    m_uFlags = LOOKAT_COLLISION;
    m_fDefaultDistance = 350.0f;
    m_fDistance = 350.0f;
    m_fMinDistance = 260.0f;
    m_fMaxDistance = 400.0f;
    m_fZoomAdjust = 0.0f;
    m_fHeight = 135.0f;
    m_fCurrentHeightOffset = 0.0f;
    m_fHeightOffset = 0.0f;
    m_fSideOffset = 50.0f;
    m_fMouseSpeed = 0.3f;
    m_fMouseSpeedLimit = 0.0f;
    m_fSavedMouseSpeed = 0.0f;
    m_fPitchMin = -75.0f;
    m_fPitchMax = 30.0f;
    m_bScriptDistanceRunning = false;
    m_fScriptDistanceTime = 0.0f;
}

void CameraLookAtInputModifier::ApplyHeightForDistance()
{
    if (!(m_fMaxDistance > m_fMinDistance)) return;
    const float t = (m_fDistance - m_fMinDistance) / (m_fMaxDistance - m_fMinDistance);
    if (m_fHeightAtMinDistance > m_fHeightAtMaxDistance)
        m_fHeight = (1.0f - t) * m_fHeightAtMinDistance + t * m_fHeightAtMaxDistance;
    if (m_fHeightOffset > 0.0f) m_fCurrentHeightOffset = t * m_fHeightOffset;
}

void CameraLookAtInputModifier::SetFollowTarget(VisBaseEntity_cl* entity, int32_t classId, bool loadClassSettings)
{
    m_pFollowTarget = entity;
    if (!loadClassSettings) return;
    if (classId == 0 || !FindClassRow(classId * kClassRowStep))
    {
        ResetToDefaults();
        return;
    }
    ApplyClassRow(classId);
}

void CameraLookAtInputModifier::ApplyClassRow(int32_t classId)
{
    const tb_Character_Info& row = *FindClassRow(classId * kClassRowStep);
    const int32_t altMode = AltCameraMode();
    const tb_Character_Info* altRow =
        altMode != 0 ? FindClassRow(classId * kClassRowStep + kAltCameraRowOffset) : nullptr;
    m_fMinDistance = CameraValue(row, kMinDistance);
    m_fMaxDistance = CameraValue(row, kMaxDistance);
    m_fDefaultDistance = CameraValue(row, kDefaultDistance);
    m_fDistance = m_fDefaultDistance;
    m_fZoomAdjust = 0.0f;
    m_fPitchMin = -CameraValue(row, kPitchDown);
    m_fPitchMax = CameraValue(row, kPitchUp);
    m_fHeightAtMaxDistance = CameraValue(row, kHeightAtMaxDistance);
    m_fHeightAtMinDistance = CameraValue(row, kHeightAtMinDistance);
    m_fHeight = m_fHeightAtMaxDistance;
    ApplyHeightForDistance();
    if (altRow)
    {
        m_pCamera->SetCrossHairOffset(0.0f);
        m_fSideOffset = 0.0f;
        const bool first = altMode == 1;
        m_fHeight = CameraValue(*altRow, first ? kHeightAtMaxDistance : kHeightAtMinDistance);
        m_fMinDistance = CameraValue(*altRow, first ? kMinDistance : kMaxDistance);
        m_fHeightAtMaxDistance = m_fHeight;
        m_fHeightAtMinDistance = m_fHeight;
        m_fDefaultDistance = m_fMinDistance;
        m_fDistance = m_fMinDistance;
    }
    else
    {
        m_pCamera->SetCrossHairOffset(static_cast<float>(row.cameraSettingSigned));
        m_fSideOffset = CameraValue(row, kSideOffset);
    }
    const hkvVec3& orientation = m_pCamera->GetOrientation();
    m_pCamera->SetOrientation(orientation.x, orientation.y, -CameraValue(row, kInitialPitch));
}

void CameraLookAtInputModifier::SetFixedView(float distance, float height, float sideOffset, float pitchMin,
                                             float pitchMax, float pitch)
{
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
    if (distance != m_fMaxDistance)
    {
        m_bScriptDistanceRunning = true;
        m_fScriptDistanceTime = 0.0f;
    }
    m_fMaxDistance = distance;
    m_fZoomAdjust = m_fDefaultDistance - distance;
}

void CameraLookAtInputModifier::SetCameraHeightOffset(float offset)
{
    if (offset != m_fHeightOffset)
    {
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

void CameraLookAtInputModifier::StartDistanceTransition(float deltaDistance, float deltaHeight, float duration)
{
    m_fTransFromDistance = m_fDistance;
    m_fTransToDistance = m_fDistance + deltaDistance;
    m_fTransFromHeight = m_fHeight;
    m_fTransToHeight = m_fHeight + deltaHeight;
    m_fTransTime = 0.0f;
    m_fTransDuration = duration;
    m_uFlags |= LOOKAT_DISTANCE_TRANSITION;
}

void CameraLookAtInputModifier::StartViewBlend(float duration)
{
    m_fBlendDuration = duration;
    m_fBlendTime = 0.0f;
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
    m_fFovTime = 0.0f;
    m_uFlags |= LOOKAT_FOV_TRANSITION;
}

void CameraLookAtInputModifier::SetYaw(float yaw)
{
    const hkvVec3& orientation = m_pCamera->GetOrientation();
    m_pCamera->SetOrientation(yaw, orientation.y, orientation.z);
    Update(0.0f);
}

// Input, collision with the scene, occluder fading, the first-person fallback and the return behind the
// player are not part of the orbit yet; their flags and fields are kept for them.
void CameraLookAtInputModifier::Update(float dt)
{
    if (!m_bActive || !m_pFollowTarget) return;
    StepDistanceTransition(dt);
    StepScriptDistance(dt);
    PlaceOrbit();
    m_fDesiredDistance = (m_vTarget - m_vEye).getLength();
    StepViewBlend(dt);
    StepFov(dt);
    WriteToCamera();
}

void CameraLookAtInputModifier::StepDistanceTransition(float dt)
{
    if (!(m_uFlags & LOOKAT_DISTANCE_TRANSITION)) return;
    m_fTransTime += dt;
    if (m_fTransTime >= m_fTransDuration)
    {
        m_fDistance = m_fTransToDistance;
        m_fHeight = m_fTransToHeight;
        m_uFlags &= ~LOOKAT_DISTANCE_TRANSITION;
        return;
    }
    const float t = m_fTransTime / m_fTransDuration;
    m_fDistance = m_fTransFromDistance + (m_fTransToDistance - m_fTransFromDistance) * t;
    if (m_fTransFromHeight != m_fTransToHeight)
        m_fHeight = m_fTransFromHeight + (m_fTransToHeight - m_fTransFromHeight) * t;
}

void CameraLookAtInputModifier::StepScriptDistance(float dt)
{
    if (!m_bScriptDistanceRunning) return;
    m_fScriptDistanceTime += dt;
    if (m_fScriptDistanceTime > kScriptDistanceDuration)
    {
        m_fDistance = m_fMaxDistance;
        m_fCurrentHeightOffset = m_fHeightOffset;
        m_bScriptDistanceRunning = false;
        m_fScriptDistanceTime = 0.0f;
        return;
    }
    const float t = m_fScriptDistanceTime / kScriptDistanceDuration;
    m_fDistance = m_fDefaultDistance + (m_fMaxDistance - m_fDefaultDistance) * t;
    m_fCurrentHeightOffset = m_fHeightOffset * t;
}

void CameraLookAtInputModifier::PlaceOrbit()
{
    const SceneEnvironment& environment = GetSceneEnvironment();
    const bool hasPlayer = environment.HasLocalPlayer();
    float height = m_fHeight;
    if (hasPlayer && environment.localPlayerCameraHeightOffset) height += environment.localPlayerCameraHeightOffset();

    const hkvVec3& followed = m_pFollowTarget->GetPosition();
    const hkvMat3& rotation = m_pCamera->GetRotationMatrix();
    const hkvVec3 side = rotation.getColumn(0);
    const hkvVec3 view = rotation.getColumn(1);
    const hkvVec3 raise(0.0f, 0.0f, height);

    m_vEye = followed - view * m_fDistance + side * m_fSideOffset + raise;
    m_vTarget = followed;
    const bool usesFurniture = environment.localPlayerUsesFurniture && environment.localPlayerUsesFurniture();
    if (hasPlayer && !usesFurniture)
        m_vTarget += side * m_fSideOffset + raise + hkvVec3(0.0f, 0.0f, m_fCurrentHeightOffset);
}

// Each step removes the fraction 2 dt / duration of the time still to go, so the blend eases out.
void CameraLookAtInputModifier::StepViewBlend(float dt)
{
    if (!(m_uFlags & LOOKAT_VIEW_BLEND)) return;
    float rate = 1.0f;
    if (m_fBlendTime < m_fBlendDuration) rate = 2.0f * (m_fBlendDuration - m_fBlendTime) / m_fBlendDuration;
    m_fBlendTime += dt * rate;
    if (m_fBlendTime >= m_fBlendDuration)
    {
        m_fBlendTime = 0.0f;
        m_fBlendDuration = 0.0f;
        m_uFlags &= ~LOOKAT_VIEW_BLEND;
        return;
    }
    const float t = m_fBlendTime / m_fBlendDuration;
    m_vEye = Lerp(m_vBlendFromEye, m_vEye, t);
    m_vTarget = Lerp(m_vBlendFromTarget, m_vTarget, t);
}

void CameraLookAtInputModifier::StepFov(float dt)
{
    if (!(m_uFlags & LOOKAT_FOV_TRANSITION)) return;
    m_fFovTime += dt;
    if (m_fFovTime < m_fFovDuration)
    {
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
    if (direction.normalizeIfNotZero()) m_vViewDir = direction;
    m_pCamera->m_vEyePos = m_vEye;
    m_pCamera->m_vTargetPos = m_vTarget;
    m_vLastEye = m_vEye;
    m_fLastDistance = m_vEye.getDistanceTo(m_vTarget);
}
