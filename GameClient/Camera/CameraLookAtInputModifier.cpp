#include "GameClient/Camera/CameraLookAtInputModifier.h"

#include <algorithm>
#include <cmath>

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/System/CGeneral.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/System/SceneEnvironment.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"
#include "Platform/Engine/VAlphaStaticEntity_cl.h"
#include "Platform/Engine/VDynamicMesh.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisInputMap.h"
#include "Platform/Engine/VisPath_cl.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisionApp.h"
#include "Platform/Engine/hkvEulerUtil.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/VGateEntity_cl.h"
#include "Platform/OS/Window.h"
#include "Platform/Physics/vHavokPhysicsModule.h"

namespace
{
// The ten camera values of a class row, in the order the row stores them.
enum ClassCameraField : size_t
{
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

// The triggers of the camera's input map.
enum InputTrigger : int32_t
{
    kTurnGate = 0, // with kRightButton: the mouse turns the camera
    kWheel = 1,
    kMouseX = 2,
    kMouseY = 3,
    kRightButton = 4,
    kPitchUpKey = 5,
    kPitchDownKey = 6,
    kYawLeftKey = 7,
    kYawRightKey = 8,
    kZoomInKey = 11,
    kZoomOutKey = 12
};

// Mouse controls and the key codes the zoom keys may be bound to.
constexpr uint32_t kRightClick = 102;
constexpr uint32_t kWheelUp = 103;
constexpr uint32_t kWheelDown = 104;
constexpr uint32_t kMouseRight = 108;
constexpr uint32_t kMouseLeft = 109;
constexpr uint32_t kMouseDown = 110;
constexpr uint32_t kMouseUp = 111;
constexpr int32_t kNoKey = CKeyOption::kNoKey;
constexpr float kButtonThreshold = 0.2f;

// The key of each key action that drives a trigger, mapped only when it is a keyboard key.
struct KeyTriggerRow
{
    int32_t trigger;
    int32_t action;
};
constexpr KeyTriggerRow kKeyTriggers[] = {
    {kPitchUpKey, CKeyOption::kRotationUp},   {kPitchDownKey, CKeyOption::kRotationDown},
    {kYawLeftKey, CKeyOption::kRotationLeft}, {kYawRightKey, CKeyOption::kRotationRight},
    {kZoomInKey, CKeyOption::kZoomIn},        {kZoomOutKey, CKeyOption::kZoomOut},
};

// Pad 0's controls for the turn gate and the two zoom triggers.
struct PadTriggerRow
{
    int32_t trigger;
    uint32_t control;
};
constexpr PadTriggerRow kPadTriggers[] = {{kTurnGate, 21}, {kZoomInKey, 6}, {kZoomOutKey, 16}};

// Turning: degrees per second per step of camera sensitivity; the mouse turns by half its speed per pixel.
constexpr float kKeyTurnRatePerStep = 15.0f;
constexpr float kMouseTurnFactor = 0.5f;
constexpr float kMouseAcceleration = 5.0f;
// Zooming: world units per step; the wheel counts a thousand steps per unit it reads.
constexpr float kZoomStep = 30.0f;
constexpr float kWheelZoomFactor = 1000.0f;
constexpr float kKeyZoomFactor = 0.5f;

bool IsKeyboardKey(int32_t code)
{
    return code > kNoKey;
}

bool CurrentPanelHasTextFocus()
{
    const QuillmarshPanelBase_cl* panel = GetCurrentPanel();
    return panel && panel->IsTextFocus();
}

int32_t MouseLook()
{
    const CGeneral* general = CGeneral::GetInstance();
    return general ? general->m_iMouseLook : 0;
}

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

bool InPersonalRoom()
{
    return GameWorldManager::GetInstance().GetCurrentMazeType() == CameraLookAtInputModifier::kPersonalRoomMazeType;
}

// The orbit's height: the class height, plus the local player's own camera height offset.
float OrbitHeight(float height)
{
    const SceneEnvironment& environment = GetSceneEnvironment();
    if (environment.HasLocalPlayer() && environment.localPlayerCameraHeightOffset)
        height += environment.localPlayerCameraHeightOffset();
    return height;
}

bool LocalPlayerWithoutFurniture()
{
    const SceneEnvironment& environment = GetSceneEnvironment();
    const bool usesFurniture = environment.localPlayerUsesFurniture && environment.localPlayerUsesFurniture();
    return environment.HasLocalPlayer() && !usesFurniture;
}

// The eye of an orbit with that rotation around the followed point.
hkvVec3 OrbitEye(const hkvVec3& followed, const hkvMat3& rotation, float distance, float side, float height)
{
    return followed - rotation.getColumn(1) * distance + rotation.getColumn(0) * side + hkvVec3(0.0f, 0.0f, height);
}
} // namespace

CameraLookAtInputModifier::CameraLookAtInputModifier(CLogicCamera_cl* camera)
    : CameraModifierBase_cl(camera), m_pReturnPath(new VisPath_cl)
{
    m_iType = CAMERA_MODIFIER_LOOKAT_INPUT;
    m_iPriority = CAMERA_MODIFIER_LOOKAT_INPUT;
}

CameraLookAtInputModifier::~CameraLookAtInputModifier()
{
    CancelQueuedRaycast();
}

void CameraLookAtInputModifier::CancelQueuedRaycast()
{
    vHavokPhysicsModule::GetInstance().CancelRaycast(&m_Raycast);
    m_bRaycastPending = false;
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
    m_FadedMeshes.clear();
    m_FadedEntities.clear();
    m_bCollisionActive = false;
    CancelQueuedRaycast();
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
    m_fMinDistance = CameraValue(row, kRowMinDistance);
    m_fMaxDistance = CameraValue(row, kRowMaxDistance);
    m_fDefaultDistance = CameraValue(row, kRowDefaultDistance);
    m_fDistance = m_fDefaultDistance;
    m_fZoomAdjust = 0.0f;
    m_fPitchMin = -CameraValue(row, kRowPitchDown);
    m_fPitchMax = CameraValue(row, kRowPitchUp);
    m_fHeightAtMaxDistance = CameraValue(row, kRowHeightAtMaxDistance);
    m_fHeightAtMinDistance = CameraValue(row, kRowHeightAtMinDistance);
    m_fHeight = m_fHeightAtMaxDistance;
    ApplyHeightForDistance();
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
    const hkvVec3& orientation = m_pCamera->GetOrientation();
    m_pCamera->SetOrientation(orientation.x, orientation.y, -CameraValue(row, kRowInitialPitch));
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

void CameraLookAtInputModifier::RestoreDistance(int32_t kind)
{
    switch (kind)
    {
    case 0:
    case 1:
        if (RunDistanceTransitionTo(m_fTransFromDistance, m_fTransFromHeight) && kind == 0)
            m_fTransDuration = kQuickRestoreDuration;
        return;
    case 2:
        m_fTransToHeight = m_fTransFromHeight;
        m_fHeight = m_fTransFromHeight;
        return;
    case 3:
    {
        const float distance = m_fDefaultDistance - m_fZoomAdjust;
        // With one fixed distance there is no ratio between the zoom ends: the height stays.
        float height = m_fHeight;
        if (m_fMaxDistance != m_fMinDistance)
        {
            const float t = (distance - m_fMinDistance) / (m_fMaxDistance - m_fMinDistance);
            height = t * m_fHeightAtMaxDistance + (1.0f - t) * m_fHeightAtMinDistance;
        }
        RunDistanceTransitionTo(distance, height);
        return;
    }
    default:
        return;
    }
}

bool CameraLookAtInputModifier::RunDistanceTransitionTo(float distance, float height)
{
    if (distance == m_fDistance && height == m_fHeight) return false;
    m_fTransFromDistance = m_fDistance;
    m_fTransToDistance = distance;
    m_fTransFromHeight = m_fHeight;
    m_fTransToHeight = height;
    m_fTransTime = 0.0f;
    m_uFlags |= LOOKAT_DISTANCE_TRANSITION;
    return true;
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

void CameraLookAtInputModifier::BuildInputMap()
{
    if (!m_pInputMap) return;
    for (int32_t trigger = 0; trigger < kInputTriggers; ++trigger)
        m_pInputMap->UnmapTrigger(trigger);
    VMousePC& mouse = VInputManagerPC::GetMouse();
    // The right button stands for the engine's own turn gate control as well: both must be held to turn.
    m_pInputMap->MapInputDeviceControlValue(kTurnGate, -1, mouse, kRightClick, kButtonThreshold);
    m_pInputMap->MapInputDeviceControlAxis(kWheel, -1, mouse, kWheelDown, kWheelUp, 0.0f);
    m_pInputMap->MapInputDeviceControlAxis(kMouseX, -1, mouse, kMouseLeft, kMouseRight, 0.0f);
    m_pInputMap->MapInputDeviceControlAxis(kMouseY, -1, mouse, kMouseUp, kMouseDown, 0.0f);
    m_pInputMap->MapInputDeviceControlValue(kRightButton, -1, mouse, kRightClick, kButtonThreshold);
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    VKeyboardPC& keyboard = VInputManagerPC::GetKeyboard();
    for (const KeyTriggerRow& row : kKeyTriggers)
    {
        const int32_t code = keys.GetKeyCode(row.action);
        if (IsKeyboardKey(code))
            m_pInputMap->MapInputDeviceControlValue(row.trigger, 0, keyboard, static_cast<uint32_t>(code),
                                                    kButtonThreshold);
    }
    VJoypad& pad = VInputManagerPC::GetPad(0);
    if (!pad.IsActive()) return;
    for (const PadTriggerRow& row : kPadTriggers)
        m_pInputMap->MapInputDeviceControl(row.trigger, pad, row.control);
}

float CameraLookAtInputModifier::Trigger(int32_t trigger) const
{
    return m_pInputMap ? m_pInputMap->GetTrigger(trigger) : 0.0f;
}

void CameraLookAtInputModifier::ProcessInput(float dt)
{
    const SceneEnvironment& environment = GetSceneEnvironment();
    const bool uiMode = environment.isInGameUIMode && environment.isInGameUIMode();
    const bool panelInput = environment.HasInGamePanel() && !uiMode;
    const hkvVec3 keyTurn = panelInput ? KeyTurnRate() : hkvVec3();
    bool turned = false;
    if (!keyTurn.isZero())
    {
        // Keys typed into a text field turn nothing.
        turned = !CurrentPanelHasTextFocus();
        if (turned) m_pCamera->IncOrientation(keyTurn * dt);
    }
    else
    {
        turned = TurnByMouse(dt);
    }
    if (turned) ClampPitch();
    if (panelInput) ZoomByInput();
}

hkvVec3 CameraLookAtInputModifier::KeyTurnRate() const
{
    const COptionManager& options = COptionManager::GetInstance();
    const float rate = kKeyTurnRatePerStep * static_cast<float>(std::max(options.GetCameraSensitivity(), 1));
    float yaw = 0.0f;
    float pitch = 0.0f;
    if (Trigger(kYawLeftKey) > 0.0f) yaw += rate;
    if (Trigger(kYawRightKey) > 0.0f) yaw -= rate;
    if (Trigger(kPitchUpKey) > 0.0f) pitch += rate;
    if (Trigger(kPitchDownKey) > 0.0f) pitch -= rate;
    if (options.GetUseCameraInversion() == 0) pitch = -pitch;
    return hkvVec3(yaw, 0.0f, pitch);
}

bool CameraLookAtInputModifier::TurnByMouse(float dt)
{
    if (MouseLook() != 1 && !(Trigger(kTurnGate) != 0.0f && Trigger(kRightButton) != 0.0f)) return false;
    float dx = Trigger(kMouseX) * m_fScreenCenterX;
    float dy = Trigger(kMouseY) * m_fScreenCenterY;
    if (COptionManager::GetInstance().GetUseCameraInversion() == 0) dy = -dy;
    if (m_uFlags & LOOKAT_YAW_LOCKED) dx = 0.0f;
    if (m_uFlags & LOOKAT_PITCH_LOCKED) dy = 0.0f;
    if (dx == 0.0f && dy == 0.0f)
    {
        // The acceleration starts again with the next movement.
        if (m_fMouseSpeedLimit > 0.0f) m_fMouseSpeed = 0.0f;
        return false;
    }
    if (m_fMouseSpeedLimit > 0.0f && m_fMouseSpeed != m_fMouseSpeedLimit)
        m_fMouseSpeed = std::min(m_fMouseSpeed + m_fMouseSpeedLimit * dt * kMouseAcceleration, m_fMouseSpeedLimit);
    // The mouse turns by its movement, whatever the frame time.
    m_pCamera->IncOrientation(
        hkvVec3(-kMouseTurnFactor * m_fMouseSpeed * dx, 0.0f, -kMouseTurnFactor * m_fMouseSpeed * dy));
    return true;
}

void CameraLookAtInputModifier::ClampPitch()
{
    const hkvVec3& orientation = m_pCamera->GetOrientation();
    float pitch = orientation.z;
    if (pitch < m_fPitchMin) pitch = m_fPitchMin;
    if (pitch > m_fPitchMax) pitch = m_fPitchMax;
    if (pitch != orientation.z) m_pCamera->SetOrientation(orientation.x, orientation.y, pitch);
}

void CameraLookAtInputModifier::ZoomByInput()
{
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    const float wheel = Trigger(kWheel);
    float wheelZoom = 0.0f;
    float keyIn = 0.0f;
    float keyOut = 0.0f;
    // The zoom-in binding decides first; the zoom-out binding only when it gave nothing.
    const int32_t inCode = keys.GetKeyCode(CKeyOption::kZoomIn);
    if (inCode == static_cast<int32_t>(kWheelUp))
        wheelZoom = wheel > 0.0f ? wheel : 0.0f;
    else if (inCode == static_cast<int32_t>(kWheelDown))
        wheelZoom = wheel < 0.0f ? -wheel : 0.0f;
    else if (inCode != kNoKey)
        keyIn = Trigger(kZoomInKey) > 0.0f ? 1.0f : 0.0f;
    if (wheelZoom == 0.0f && keyIn == 0.0f)
    {
        const int32_t outCode = keys.GetKeyCode(CKeyOption::kZoomOut);
        if (outCode == static_cast<int32_t>(kWheelUp))
            wheelZoom = wheel > 0.0f ? -wheel : 0.0f;
        else if (outCode == static_cast<int32_t>(kWheelDown))
            wheelZoom = wheel < 0.0f ? wheel : 0.0f;
        else if (outCode != kNoKey)
            keyOut = Trigger(kZoomOutKey) > 0.0f ? 1.0f : 0.0f;
    }
    const float amount = wheelZoom != 0.0f ? wheelZoom * kWheelZoomFactor : kKeyZoomFactor * (keyIn - keyOut);
    if (amount == 0.0f) return;
    m_fZoomAdjust += amount * kZoomStep;
    if (m_fDefaultDistance - m_fZoomAdjust < m_fMinDistance) m_fZoomAdjust = m_fDefaultDistance - m_fMinDistance;
    if (m_fDefaultDistance - m_fZoomAdjust > m_fMaxDistance) m_fZoomAdjust = m_fDefaultDistance - m_fMaxDistance;
    m_fDistance = m_fDefaultDistance - m_fZoomAdjust;
    ApplyHeightForDistance();
}

// While the mouse looks around, the cursor is held at the window's centre.
void CameraLookAtInputModifier::RecentreMouse() const
{
    if (MouseLook() != 1 || !OS::HasWindowFocus()) return;
    VMousePC& mouse = VInputManagerPC::GetMouse();
    const auto x = static_cast<int32_t>(m_fScreenCenterX);
    const auto y = static_cast<int32_t>(m_fScreenCenterY);
    if (mouse.GetX() != x || mouse.GetY() != y) mouse.SetPosition(x, y);
}

void CameraLookAtInputModifier::Update(float dt)
{
    if (!m_bActive || !m_pFollowTarget) return;
    if (!(m_uFlags & LOOKAT_INPUT_OFF)) ProcessInput(dt);
    RecentreMouse();
    StepDistanceTransition(dt);
    StepScriptDistance(dt);
    const float height = OrbitHeight(m_fHeight);
    PlaceEye();
    StepReturnBehind(dt);
    PlaceTarget();
    RestoreFadedMeshes();
    RestoreFadedEntities();
    hkvVec3 viewDir = m_vTarget - m_vEye;
    m_fDesiredDistance = viewDir.getLength();
    viewDir.normalizeIfNotZero();
    float hitDistance = 0.0f;
    if (m_uFlags & LOOKAT_COLLISION)
        StepCollision(CollisionOrigin(height), m_pFollowTarget->GetPosition(), hitDistance);
    const float pulledDistance = StepPull(dt);
    StepViewBlend(dt);
    StepFov(dt);
    PlaceFirstPerson(viewDir, pulledDistance);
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

void CameraLookAtInputModifier::PlaceEye()
{
    m_vEye = OrbitEye(m_pFollowTarget->GetPosition(), m_pCamera->GetRotationMatrix(), m_fDistance, m_fSideOffset,
                      OrbitHeight(m_fHeight));
}

void CameraLookAtInputModifier::PlaceTarget()
{
    m_vTarget = m_pFollowTarget->GetPosition();
    if (!LocalPlayerWithoutFurniture()) return;
    const hkvVec3 side = m_pCamera->GetRotationMatrix().getColumn(0);
    m_vTarget += side * m_fSideOffset + hkvVec3(0.0f, 0.0f, OrbitHeight(m_fHeight) + m_fCurrentHeightOffset);
}

void CameraLookAtInputModifier::ReturnCameraBehind()
{
    if (m_bReturningBehind || !m_pFollowTarget) return;
    m_bReturningBehind = true;
    m_pReturnPath->DeleteAllPathNodes();
    constexpr float kRadiansPerDegree = 3.14159265f / 180.0f;
    float roll = 0.0f;
    float pitch = 0.0f;
    float yaw = 0.0f;
    hkvEulerUtil::ConvertMat3ToEuler_Rad(m_pCamera->GetRotationMatrix(), roll, pitch, yaw);
    float behind = yaw / kRadiansPerDegree + 180.0f;
    if (behind > 360.0f) behind -= 360.0f;
    m_fReturnYaw = behind;
    const hkvMat3 rotation = hkvEulerUtil::ConvertEulerToMat3_Rad(roll, pitch, behind * kRadiansPerDegree);
    const hkvVec3 end = OrbitEye(m_pFollowTarget->GetPosition(), rotation, m_fDistance, m_fSideOffset, m_fHeight);
    // The swing bows out sideways on its way round the followed point.
    const hkvVec3 bow = rotation.getColumn(0) * (8.0f * m_fSideOffset);
    m_pReturnPath->AddPathNode(m_vEye);
    m_pReturnPath->AddPathNode((m_vEye + m_vTarget) * 0.5f + bow);
    m_pReturnPath->AddPathNode((m_vTarget + end) * 0.5f + bow);
    m_pReturnPath->AddPathNode(end);
}

void CameraLookAtInputModifier::StepReturnBehind(float dt)
{
    if (!m_bReturningBehind) return;
    m_fReturnTime += dt;
    m_vEye = m_pReturnPath->EvalPointSmooth(std::min(m_fReturnTime / kReturnBehindDuration, 1.0f));
    if (m_fReturnTime < kReturnBehindDuration) return;
    m_bReturningBehind = false;
    m_fReturnTime = 0.0f;
    const SceneEnvironment& environment = GetSceneEnvironment();
    if (!environment.HasLocalPlayer()) return;
    SetYaw(m_fReturnYaw);
    SceneEnvironment::Call(environment.turnLocalPlayer, m_fReturnYaw);
}

namespace
{
// Every collision bit but those of characters, triggers and effects.
constexpr uint32_t kTraceFilter = ~(0x02u | 0x04u | 0x08u | 0x10u | 0x80u);

bool SegmentHitsBox(const hkvVec3& from, const hkvVec3& to, const hkvAlignedBBox& box)
{
    float fraction = 0.0f;
    return box.getRayIntersection(from, to - from, &fraction) && fraction <= 1.0f;
}

hkvVec3 NormalizedIfPossible(hkvVec3 v)
{
    v.normalizeIfNotZero();
    return v;
}

// The points of two lines (through a along u, through b along v, both of unit length) closest to each other;
// false for parallel lines.
bool ClosestPointOnSecondLine(const hkvVec3& a, const hkvVec3& u, const hkvVec3& b, const hkvVec3& v, hkvVec3& onSecond)
{
    const float along = u.dot(v);
    const float denominator = 1.0f - along * along;
    if (!(std::fabs(denominator) > 1e-6f)) return false;
    const hkvVec3 between = a - b;
    const float t = (v.dot(between) - along * u.dot(between)) / denominator;
    onSecond = b + v * t;
    return true;
}
} // namespace

hkvVec3 CameraLookAtInputModifier::CollisionOrigin(float height) const
{
    hkvVec3 origin = m_pFollowTarget->GetPosition();
    const SceneEnvironment& environment = GetSceneEnvironment();
    if (!environment.HasLocalPlayer()) return origin;
    const bool usesFurniture = environment.localPlayerUsesFurniture && environment.localPlayerUsesFurniture();
    if (!usesFurniture)
        origin.z += height;
    else if (environment.localPlayerFurnitureCameraHeight)
        origin.z += environment.localPlayerFurnitureCameraHeight();
    return origin;
}

void CameraLookAtInputModifier::StepCollision(const hkvVec3& origin, const hkvVec3& followPos, float& hitDistance)
{
    if (m_bCollisionActive)
    {
        const bool traced = TraceCollision(origin, followPos, hitDistance);
        if (CheckGateOcclusion(origin, hitDistance) || traced) return;
        EndCollisionPull();
        m_bCollisionActive = false;
        const SceneEnvironment& environment = GetSceneEnvironment();
        if (environment.HasLocalPlayer()) SceneEnvironment::Call(environment.setLocalPlayerTransparency, 1.0f);
        return;
    }
    if (!m_bRaycastPending)
    {
        m_Raycast.Reset();
        m_Raycast.m_vStart = origin;
        m_Raycast.m_vEnd = m_vEye;
        m_Raycast.m_iCollisionFilter = 0xFFFFFFFFu;
        vHavokPhysicsModule::GetInstance().EnqueueRaycast(&m_Raycast);
        m_bRaycastPending = true;
        CheckGateOcclusion(origin, hitDistance);
        return;
    }
    if (!m_Raycast.m_bDone) return;
    m_bRaycastPending = false;
    if (!ScanQueuedHits()) return;
    TraceCollision(origin, followPos, hitDistance);
    CheckGateOcclusion(origin, hitDistance);
}

bool CameraLookAtInputModifier::CheckGateOcclusion(const hkvVec3& origin, float hitDistance)
{
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    hkvVec3 hitPoint;
    VisBaseEntity_cl* gate = scene.CollisionGateEntity(origin, m_vEye, hitPoint);
    VisBaseEntity_cl* previous = scene.GetTargetGate();
    if (!gate)
    {
        if (previous) previous->SetAlpha(1.0f);
        scene.SetTargetGate(nullptr);
        return false;
    }
    const bool opened =
        gate->IsOfType(VGateEntity_cl::GetClassTypeId()) && static_cast<const VGateEntity_cl*>(gate)->IsOpened();
    bool pulled = false;
    const VDynamicMesh* model = gate->GetMesh();
    const bool stopsCamera = model && (model->GetMeshFlags() & kGateStopsCameraFlag);
    if (!opened && stopsCamera && (hitDistance == 0.0f || hitPoint.getDistanceTo(m_vTarget) < hitDistance))
    {
        StartCollisionPull(hitPoint + NormalizedIfPossible(m_vTarget - m_vEye) * kPullStep);
        pulled = true;
    }
    if (previous && previous != gate) previous->SetAlpha(1.0f);
    if (gate != previous) gate->SetAlpha(opened ? kOpenedGateAlpha : kClosedGateAlpha);
    scene.SetTargetGate(gate);
    return pulled;
}

bool CameraLookAtInputModifier::ScanQueuedHits()
{
    bool blocked = false;
    for (int32_t i = 0; i < m_Raycast.GetStoredHitCount(); ++i)
    {
        const vHavokRaycast::Hit& hit = m_Raycast.m_hits[static_cast<size_t>(i)];
        if (hit.kind == vHavokRaycast::kHitEntity) blocked = true;
        if (hit.kind != vHavokRaycast::kHitStaticMesh || !hit.mesh) continue;
        const uint32_t bits = hit.mesh->GetCollisionBitmask();
        if (!(bits & kSeeThroughBit)) return true;
        if (bits & kFadedBit) continue;
        FadeStaticMesh(hit.mesh);
        hit.mesh->SetCollisionBitmask2(bits | kFadedBit);
    }
    return blocked;
}

// A see-through mesh is faded (and blocks nothing); a solid mesh or any other object but a character pulls
// the eye in front of it.
bool CameraLookAtInputModifier::TraceCollision(const hkvVec3& origin, const hkvVec3& followPos, float& hitDistance)
{
    vHavokRaycast ray;
    ray.m_vStart = origin;
    ray.m_vEnd = m_vEye;
    ray.m_iCollisionFilter = kTraceFilter;
    const int32_t count = vHavokPhysicsModule::GetInstance().PerformRaycast(ray);
    bool handled = false;
    if (count == 0 || count > vHavokRaycast::kMaxHits) return handled;
    for (int32_t i = 0; i < count; ++i)
    {
        const vHavokRaycast::Hit& hit = ray.m_hits[static_cast<size_t>(i)];
        if (hit.kind == vHavokRaycast::kHitStaticMesh && hit.mesh)
        {
            const uint32_t bits = hit.mesh->GetCollisionBitmask();
            if (bits & kSeeThroughBit)
            {
                // One this camera made see-through already is passed over: it no longer blocks the view.
                if (IsFadedMesh(hit.mesh)) continue;
                handled = true;
                if (bits & kFadedBit) continue;
                FadeStaticMesh(hit.mesh);
                hit.mesh->SetCollisionBitmask2(bits | kFadedBit);
                continue;
            }
            PullInAt(hit.point, followPos, hitDistance);
            return true;
        }
        if (hit.kind != vHavokRaycast::kHitEntity || !hit.entity) continue;
        // Furniture of the personal room turns half see-through instead of blocking.
        if (InPersonalRoom() && hit.entity->IsOfType(VAlphaStaticEntity_cl::GetClassTypeId()))
        {
            auto* furniture = static_cast<VAlphaStaticEntity_cl*>(hit.entity);
            const uint32_t layer = furniture->GetCollisionLayer();
            if (!IsEntityFaded(furniture) && !(layer & kFadedBit))
            {
                FadeEntity(furniture);
                furniture->SetCollisionLayer(layer | kFadedBit);
            }
            handled = true;
            continue;
        }
        if (hit.entity->IsOfType(CMover::GetClassTypeId())) continue;
        PullInAt(hit.point, followPos, hitDistance);
        return true;
    }
    return handled;
}

void CameraLookAtInputModifier::PullInAt(const hkvVec3& hitPoint, const hkvVec3& followPos, float& hitDistance)
{
    const hkvVec3 viewStep = NormalizedIfPossible(m_vTarget - m_vEye) * kPullStep;
    hitDistance = hitPoint.getDistanceTo(m_vTarget);
    const hkvVec3 newEye = hitPoint + viewStep;
    CorrectTargetForCollision(newEye, viewStep, followPos);
    StartCollisionPull(newEye);
}

// Keeps the framing in front of an obstacle: the look-at point moves onto the line from the raised player to
// the old look-at point, where that line passes nearest the pulled-in view.
void CameraLookAtInputModifier::CorrectTargetForCollision(const hkvVec3& newEye, const hkvVec3& viewStep,
                                                          const hkvVec3& followPos)
{
    hkvVec3 raised = followPos;
    if (LocalPlayerWithoutFurniture()) raised.z += m_fHeight;
    hkvVec3 nearest;
    if (!ClosestPointOnSecondLine(newEye, NormalizedIfPossible(viewStep), raised,
                                  NormalizedIfPossible(m_vTarget - raised), nearest))
    {
        CDebugLog::GetInstance()->ShowLog(1, "=== Cannot find ResultTargetPos from collision point !!");
        return;
    }
    if (nearest.getDistanceTo(raised) > 1.0f) m_vTarget = nearest;
}

void CameraLookAtInputModifier::StartCollisionPull(const hkvVec3& newEye)
{
    m_bCollisionActive = true;
    if ((m_uFlags & LOOKAT_DISTANCE_TRANSITION) && m_fTransToDistance >= m_fDistance)
        m_uFlags &= ~LOOKAT_DISTANCE_TRANSITION;
    if (newEye == m_vCollisionEye) return;
    m_uFlags |= LOOKAT_PULL_IN;
    m_fPullTime = 0.0f;
    m_fPullFrom = m_fLastDistance;
    m_fPullTo = newEye.getDistanceTo(m_vTarget);
    m_vCollisionEye = newEye;
}

void CameraLookAtInputModifier::EndCollisionPull()
{
    m_uFlags &= ~LOOKAT_PULL_IN;
    m_fPullTime = 0.0f;
    m_fPullFrom = m_fLastDistance;
    m_fPullTo = m_fDesiredDistance;
}

float CameraLookAtInputModifier::StepPull(float dt)
{
    if (m_uFlags & LOOKAT_PULL_IN)
    {
        m_fPullTime += dt;
        if (m_fPullTime < kPullDuration)
        {
            const float pulled = m_fPullFrom + (m_fPullTo - m_fPullFrom) * m_fPullTime / kPullDuration;
            m_vEye = m_vTarget + NormalizedIfPossible(m_vCollisionEye - m_vTarget) * pulled;
            // Within a unit of the held eye, an axis snaps to it.
            if (std::fabs(m_vEye.x - m_vCollisionEye.x) < 1.0f) m_vEye.x = m_vCollisionEye.x;
            if (std::fabs(m_vEye.y - m_vCollisionEye.y) < 1.0f) m_vEye.y = m_vCollisionEye.y;
            if (std::fabs(m_vEye.z - m_vCollisionEye.z) < 1.0f) m_vEye.z = m_vCollisionEye.z;
        }
        else
        {
            m_vEye = m_vCollisionEye;
            m_fPullTime = 0.0f;
            m_uFlags &= ~LOOKAT_PULL_IN;
        }
        return m_vTarget.getDistanceTo(m_vCollisionEye);
    }
    if (m_bCollisionActive)
    {
        m_vEye = m_vCollisionEye;
        return m_vTarget.getDistanceTo(m_vCollisionEye);
    }
    if (m_fPullTo > 0.0f)
    {
        m_fPullTime += dt;
        if (m_fPullTime < kPullDuration)
        {
            const float pulled = m_fPullFrom + (m_fPullTo - m_fPullFrom) * m_fPullTime / kPullDuration;
            m_vEye = m_vTarget + NormalizedIfPossible(m_vEye - m_vTarget) * pulled;
        }
        else
        {
            m_fPullTime = 0.0f;
            m_fPullTo = 0.0f;
            m_fPullFrom = 0.0f;
        }
    }
    return m_vTarget.getDistanceTo(m_vEye);
}

void CameraLookAtInputModifier::FadeStaticMesh(VisStaticMeshInstance_cl* mesh)
{
    if (IsFadedMesh(mesh)) return;
    FadedMesh faded{mesh, {}};
    for (int32_t i = 0; i < mesh->GetSubmeshCount(); ++i)
    {
        faded.savedLooks.push_back(mesh->GetSurfaceLook(i));
        mesh->SetSurfaceLook(i, VisStaticMeshInstance_cl::SurfaceLook{2, {}});
    }
    m_FadedMeshes.push_back(std::move(faded));
}

bool CameraLookAtInputModifier::IsFadedMesh(const VisStaticMeshInstance_cl* mesh) const
{
    return std::any_of(m_FadedMeshes.begin(), m_FadedMeshes.end(),
                       [mesh](const FadedMesh& faded) { return faded.mesh == mesh; });
}

bool CameraLookAtInputModifier::IsMeshStillHit(const VisStaticMeshInstance_cl* mesh) const
{
    if (m_bRaycastPending && !m_Raycast.m_bDone) return true;
    for (int32_t i = 0; i < m_Raycast.GetStoredHitCount(); ++i)
        if (m_Raycast.m_hits[static_cast<size_t>(i)].mesh == mesh)
            return (mesh->GetCollisionBitmask() & kSeeThroughBit) != 0;
    return false;
}

void CameraLookAtInputModifier::RestoreFadedMeshes()
{
    for (size_t i = m_FadedMeshes.size(); i-- > 0;)
    {
        FadedMesh& faded = m_FadedMeshes[i];
        if (IsMeshStillHit(faded.mesh) || SegmentHitsBox(m_vEye, m_vTarget, faded.mesh->GetBoundingBox())) continue;
        for (size_t submesh = 0; submesh < faded.savedLooks.size(); ++submesh)
            faded.mesh->SetSurfaceLook(static_cast<int32_t>(submesh), faded.savedLooks[submesh]);
        faded.mesh->SetCollisionBitmask2(faded.mesh->GetCollisionBitmask() & ~kFadedBit);
        m_FadedMeshes.erase(m_FadedMeshes.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void CameraLookAtInputModifier::FadeEntity(VAlphaStaticEntity_cl* entity)
{
    entity->SetAlpha(kFadedFurnitureAlpha);
    entity->SetActive(true);
    if (!IsEntityFaded(entity)) m_FadedEntities.push_back(entity);
}

bool CameraLookAtInputModifier::IsEntityFaded(const VAlphaStaticEntity_cl* entity) const
{
    return std::find(m_FadedEntities.begin(), m_FadedEntities.end(), entity) != m_FadedEntities.end();
}

bool CameraLookAtInputModifier::IsEntityStillHit(const VAlphaStaticEntity_cl* entity) const
{
    if (m_bRaycastPending && !m_Raycast.m_bDone) return true;
    if (!InPersonalRoom()) return false;
    for (int32_t i = 0; i < m_Raycast.GetStoredHitCount(); ++i)
        if (m_Raycast.m_hits[static_cast<size_t>(i)].entity == entity) return true;
    return false;
}

// Every faded piece of furniture that no cast hits any more is restored in the same pass.
void CameraLookAtInputModifier::RestoreFadedEntities()
{
    std::erase_if(m_FadedEntities,
                  [this](VAlphaStaticEntity_cl* entity)
                  {
                      if (IsEntityStillHit(entity)) return false;
                      entity->SetAlpha(1.0f);
                      entity->SetActive(false);
                      entity->SetCollisionLayer(entity->GetCollisionLayer() & ~kFadedBit);
                      return true;
                  });
}

void CameraLookAtInputModifier::PlaceFirstPerson(const hkvVec3& viewDir, float distance)
{
    if (m_bFirstPerson ? distance > kFirstPersonLeave : !(distance < kFirstPersonEnter))
    {
        m_bFirstPerson = false;
        return;
    }
    m_bFirstPerson = true;
    m_vEye = m_vTarget + viewDir * kFirstPersonEnter;
    m_vTarget = m_vTarget + viewDir * kFirstPersonLeave;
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
