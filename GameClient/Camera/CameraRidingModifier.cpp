/*
 * Places the camera for a ride on a vehicle and lets the player look around and zoom within
 * limits. Each active Update finds the rider by id, turns input into yaw, pitch and zoom,
 * recentres the mouse, steps a running distance transition and last builds eye, target and up
 * direction from the vehicle's path. Yaw and pitch are degrees relative to the vehicle, so the
 * view turns along with it. Init has to create the input map first: without it each trigger reads
 * 0 and BuildInputMap does nothing.
 */
#include "GameClient/Camera/CameraRidingModifier.h"

#include <algorithm>
#include <string>

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/OrbitCameraInput.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisInputMap.h"
#include "Platform/Engine/VisionApp.h"
#include "Platform/Engine/hkvEulerUtil.h"
#include "Platform/Engine/hkvMathConstants.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/GamePlugin/VPublicTransport_cl.h"
#include "Platform/OS/TextConvert.h"

namespace
{
// The zoom triggers of the riding camera's input map (the rest are the orbit cameras' shared ones).
constexpr int32_t kRidingZoomInKey = 9;
constexpr int32_t kRidingZoomOutKey = 10;

// Pad 0: the turn gate, the zoom buttons, and the right stick, whose halves some pads report the other way.
constexpr uint32_t kPadTurnGate = 21;
constexpr uint32_t kPadZoomIn = 6;
constexpr uint32_t kPadZoomOut = 16;
// One stick axis: the trigger it feeds and the pad controls for its negative and positive half.
struct StickRow
{
    int32_t trigger;
    uint32_t negative;
    uint32_t positive;
};
constexpr StickRow kNamedPadStick[] = {{OrbitCameraInput::kMouseX, 19, 20}, {OrbitCameraInput::kMouseY, 18, 17}};
constexpr StickRow kOtherPadStick[] = {{OrbitCameraInput::kMouseY, 19, 20}, {OrbitCameraInput::kMouseX, 17, 18}};

constexpr float kKeyTurnRate = 15.0f;
constexpr float kRidingMouseTurnFactor = 0.01f;
constexpr float kPadZoomFactor = 0.5f;

// The ride's defaults before a vehicle's row is applied.
constexpr float kDefaultDistance = 500.0f;
constexpr float kDefaultMinDistance = 5.0f;
constexpr float kDefaultMaxDistance = 1000.0f;
constexpr float kDefaultHeight = 135.0f;

bool InUiMode()
{
    const InGamePanel_cl* panel = GetInGamePanel();
    return panel && panel->IsUIMode();
}
} // namespace

CameraRidingModifier::CameraRidingModifier(CLogicCamera_cl* camera) : CameraModifierBase_cl(camera)
{
    m_iType = CAMERA_MODIFIER_RIDING;
    m_iPriority = CAMERA_MODIFIER_RIDING;
    ResetToDefaults();
}

// Defined here because the header only forward-declares VInputMap, and unique_ptr needs the
// complete type to delete it.
CameraRidingModifier::~CameraRidingModifier() = default;

void CameraRidingModifier::Init()
{
    // LookAround and RecentreMouse work with the screen centre, so it is set before any input is
    // read.
    OnScreenResize();
    m_pInputMap = std::make_unique<VInputMap>(kInputTriggers, kInputAlternatives);
    BuildInputMap();
}

void CameraRidingModifier::DeInit()
{
    m_pInputMap.reset();
}

void CameraRidingModifier::OnObjectsCleared()
{
    m_uFlags &= ~kDistanceTransitionFlag;
    // Without an id GetRider gives null, and Update leaves the camera alone until SetRider names a
    // rider again.
    m_iRiderId = kNoRider;
}

void CameraRidingModifier::OnScreenResize()
{
    m_fScreenCenterX = static_cast<float>(Vision::Video::GetXRes()) * 0.5f;
    m_fScreenCenterY = static_cast<float>(Vision::Video::GetYRes()) * 0.5f;
}

void CameraRidingModifier::SetActive(bool active)
{
    CameraModifierBase_cl::SetActive(active);
    // PlaceView writes the vehicle's own up axis into the camera; without this reset a tilt from
    // the ride would stay there.
    m_pCamera->m_vUpDir = hkvVec3(0.0f, 0.0f, 1.0f);
}

void CameraRidingModifier::ResetToDefaults()
{
    // Assigns the whole flag word, so the input-off bit and both lock bits are cleared as well.
    m_uFlags = 0x02;
    m_fDefaultDistance = kDefaultDistance;
    m_fDistance = kDefaultDistance;
    m_fZoomAdjust = 0.0f;
    m_fMinDistance = kDefaultMinDistance;
    m_fMaxDistance = kDefaultMaxDistance;
    m_fHeight = kDefaultHeight;
    m_fHeightAtMaxDistance = kDefaultHeight;
    m_fHeightAtMinDistance = kDefaultHeight;
    m_fSideOffset = 50.0f;
    m_fMouseSpeedLimit = 0.0f;
    m_fMouseSpeed = 0.3f;
    m_fYaw = 0.0f;
    m_fPitch = 0.0f;
    m_fYawLimit = 45.0f;
    m_fPitchBoundA = 0.0f;
    m_fPitchBoundB = 45.0f;
    m_bReversed = false;
}

// One distance at every zoom, so the wheel cannot change it.
void CameraRidingModifier::ApplyRideSettings(const RideCameraRecord& record)
{
    m_fDefaultDistance = m_fDistance = m_fMinDistance = m_fMaxDistance = record.distance;
    m_fZoomAdjust = 0.0f;
    m_fHeight = m_fHeightAtMaxDistance = m_fHeightAtMinDistance = record.height;
    // The speed starts at its limit, so the first movement turns at full rate; after a still frame
    // LookAround builds it up from 0. A record value of 0 stops the mouse from turning the view.
    m_fMouseSpeedLimit = m_fMouseSpeed = record.mouseSpeed;
    m_fPitchBoundA = record.pitchBoundA;
    m_fPitchBoundB = record.pitchBoundB;
    m_bReversed = record.reversed != 0;
    m_fSideOffset = record.sideOffset;
    // Taken over unclamped: the pitch bounds apply only when LookAround next handles a movement.
    // The yaw keeps its current value.
    m_fPitch = record.initialPitch;
}

void CameraRidingModifier::SetRider(CMover* rider)
{
    m_iRiderId = rider ? static_cast<int32_t>(rider->GetID()) : kNoRider;
}

CMover* CameraRidingModifier::GetRider() const
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    // The lookup is skipped for kNoRider and before the object manager exists; both give null.
    return objects && m_iRiderId != kNoRider ? objects->GetMoverObject(m_iRiderId) : nullptr;
}

float CameraRidingModifier::Trigger(int32_t trigger) const
{
    return m_pInputMap ? m_pInputMap->GetTrigger(trigger) : 0.0f;
}

void CameraRidingModifier::BuildInputMap()
{
    if (!m_pInputMap) return;
    // Clearing first lets the map be built again without old bindings taking up a trigger's few
    // alternatives.
    for (int32_t trigger = 0; trigger < kInputTriggers; ++trigger)
        m_pInputMap->UnmapTrigger(trigger);
    VJoypad& pad = VInputManagerPC::GetPad(0);
    // Lower-cased because the name search further down is case-sensitive.
    const std::string padName = OS::LowerCase(pad.GetDeviceName());
    OrbitCameraInput::MapMouse(*m_pInputMap);
    OrbitCameraInput::MapCameraKeys(*m_pInputMap, kRidingZoomInKey, kRidingZoomOutKey);
    // Keyboard and mouse are mapped by now, so they work without an active pad.
    if (!pad.IsActive()) return;
    m_pInputMap->MapInputDeviceControl(OrbitCameraInput::kTurnGate, pad, kPadTurnGate);
    m_pInputMap->MapInputDeviceControl(kRidingZoomInKey, pad, kPadZoomIn);
    m_pInputMap->MapInputDeviceControl(kRidingZoomOutKey, pad, kPadZoomOut);
    const bool named = padName.find("xbox") != std::string::npos || padName.find("edge") != std::string::npos;
    VInputOptions stick;
    stick.m_bAlwaysInitToZero = true;
    stick.m_fDeadZone = 0.25f;
    for (const StickRow& row : named ? kNamedPadStick : kOtherPadStick)
        m_pInputMap->MapInputDeviceControlAxis(row.trigger, pad, row.negative, row.positive, stick);
}

// RIDING_INPUT_OFF stops turning, looking and zooming, while Update still goes on placing the
// view.
void CameraRidingModifier::ProcessInput(float dt)
{
    if (m_uFlags & RIDING_INPUT_OFF) return;
    TurnByKeys(dt);
    // A held turn key keeps the mouse from looking around, even while a text field has the focus
    // and TurnByKeys turns nothing.
    if (Trigger(OrbitCameraInput::kYawLeftKey) <= 0.0f && Trigger(OrbitCameraInput::kYawRightKey) <= 0.0f &&
        Trigger(OrbitCameraInput::kPitchUpKey) <= 0.0f && Trigger(OrbitCameraInput::kPitchDownKey) <= 0.0f &&
        (OrbitCameraInput::MouseLook() == 1 ||
         (Trigger(OrbitCameraInput::kTurnGate) != 0.0f && Trigger(OrbitCameraInput::kRightButton) != 0.0f)))
        LookAround(dt);
    // UI mode holds back only the zoom; turning and looking around are handled before this test.
    if (!InUiMode()) Zoom();
}

// The rotation keys turn the follow camera's entity for when the ride ends; the riding view does not read it.
void CameraRidingModifier::TurnByKeys(float dt) const
{
    float yaw = 0.0f;
    float pitch = 0.0f;
    // The later test wins when opposite keys are held: left and right together give +15 degrees
    // per second.
    if (Trigger(OrbitCameraInput::kYawLeftKey) > 0.0f) yaw = -kKeyTurnRate;
    if (Trigger(OrbitCameraInput::kYawRightKey) > 0.0f) yaw = kKeyTurnRate;
    if (Trigger(OrbitCameraInput::kPitchUpKey) > 0.0f) pitch = -kKeyTurnRate;
    if (Trigger(OrbitCameraInput::kPitchDownKey) > 0.0f) pitch = kKeyTurnRate;
    if ((yaw != 0.0f || pitch != 0.0f) && !OrbitCameraInput::CurrentPanelHasTextFocus())
        m_pCamera->IncOrientation(hkvVec3(yaw * dt, 0.0f, pitch * dt));
}

void CameraRidingModifier::LookAround(float dt)
{
    // A locked axis counts as no movement, so with both axes locked the mouse speed restarts as if
    // the mouse were still.
    float dx = (m_uFlags & RIDING_YAW_LOCKED) ? 0.0f : Trigger(OrbitCameraInput::kMouseX) * m_fScreenCenterX;
    float dy = (m_uFlags & RIDING_PITCH_LOCKED) ? 0.0f : Trigger(OrbitCameraInput::kMouseY) * m_fScreenCenterY;
    if (dx == 0.0f && dy == 0.0f)
    {
        // The acceleration starts again with the next movement.
        if (m_fMouseSpeedLimit > 0.0f) m_fMouseSpeed = 0.0f;
        return;
    }
    // Acceleration needs a positive limit. With the default limit of 0 the speed stays at 0.3, and
    // a dx of 100 turns the yaw by 0.01 * 0.3 * 100 = 0.3 degrees.
    if (m_fMouseSpeedLimit > 0.0f && m_fMouseSpeedLimit != m_fMouseSpeed)
        m_fMouseSpeed = std::min(m_fMouseSpeed + m_fMouseSpeedLimit * dt * OrbitCameraInput::kMouseAcceleration,
                                 m_fMouseSpeedLimit);
    dx = -kRidingMouseTurnFactor * m_fMouseSpeed * dx;
    dy = -kRidingMouseTurnFactor * m_fMouseSpeed * dy;
    m_fYaw += dx;
    // The upper limit first, the lower one last.
    if (!m_bReversed)
    {
        // The bounds are negated for the normal view: with the defaults 0 and 45 the pitch stays
        // between -45 and 0.
        m_fPitch = std::max(std::min(m_fPitch - dy, -m_fPitchBoundA), -m_fPitchBoundB);
    }
    else
    {
        // In the reversed view the movement counts the other way and the bounds hold as given, 0
        // to 45 by default.
        m_fPitch = std::max(std::min(m_fPitch + dy, m_fPitchBoundB), m_fPitchBoundA);
    }
    m_fYaw = std::max(std::min(m_fYaw, m_fYawLimit), -m_fYawLimit);
}

// The wheel zooms whatever the zoom keys are bound to; without the wheel the pad's zoom buttons do.
void CameraRidingModifier::Zoom()
{
    const float wheel = Trigger(OrbitCameraInput::kWheel);
    float amount = 0.0f;
    if (wheel != 0.0f)
        amount = wheel * OrbitCameraInput::kWheelZoomFactor;
    else if (COptionManager::GetInstance().GetUseGamePad() == 0)
        amount = kPadZoomFactor * Trigger(kRidingZoomInKey) - kPadZoomFactor * Trigger(kRidingZoomOutKey);
    // Zoom in and zoom out held together cancel to 0 and end here.
    if (amount == 0.0f) return;
    AdjustZoom(amount);
    // The height follows the zoom only if the distance has a range and the near height is the
    // greater one. ApplyRideSettings makes both ends equal, so the height then stays fixed.
    if (m_fMaxDistance > m_fMinDistance && m_fHeightAtMinDistance > m_fHeightAtMaxDistance) ApplyZoomHeight();
}

void CameraRidingModifier::Update(float dt)
{
    // While inactive the rider is not even looked up, and nothing below runs.
    const CMover* rider = m_bActive ? GetRider() : nullptr;
    if (!rider) return;
    ProcessInput(dt);
    OrbitCameraInput::RecentreMouse(m_fScreenCenterX, m_fScreenCenterY);
    // Comes after the input, so a running transition overrides the distance a zoom has just set,
    // and before PlaceView, which uses the result.
    StepDistanceTransition(dt);
    PlaceView(*rider);
}

// The view is the sum of the vehicle's forward axis and the looked-around axis: looking around turns it by half.
void CameraRidingModifier::PlaceView(const CMover& rider)
{
    const VPublicTransport_cl* path = rider.GetPublicTransportPath();
    // Without a path the camera keeps the eye, target and up direction it already has.
    if (!path) return;
    hkvVec3 location;
    hkvMat3 rotation;
    path->GetCurLocation(location);
    path->GetRotateMatrix(rotation);
    const hkvVec3 forward = rotation.getColumn(0);
    const hkvVec3 side = rotation.getColumn(1);
    const hkvVec3 up = rotation.getColumn(2);
    // The look rotation is built in the vehicle's own axes; multiplying by the vehicle's rotation
    // below carries it into the world.
    const hkvMat3 look = hkvEulerUtil::ConvertEulerToMat3_Rad(0.0f, m_fPitch * hkvMath::kDegreesToRadians,
                                                              m_fYaw * hkvMath::kDegreesToRadians);
    // Two vectors of equal length add up to their bisector: at the yaw limit of 45 degrees the
    // view turns by 22.5.
    hkvVec3 direction = forward + rotation * (look * hkvVec3(1.0f, 0.0f, 0.0f));
    direction.normalizeIfNotZero();
    // Added to both eye and target, so offset and height shift the view sideways and up without
    // changing its direction.
    const hkvVec3 raised = side * m_fSideOffset + up * m_fHeight;
    // Normally the eye sits behind the vehicle looking forward; reversed, it sits ahead looking
    // back. Either way it is m_fDistance from the target.
    m_vEye = (m_bReversed ? location + direction * m_fDistance : location - direction * m_fDistance) + raised;
    m_vTarget = location + raised;
    m_pCamera->m_vUpDir = up;
    m_pCamera->m_vEyePos = m_vEye;
    m_pCamera->m_vTargetPos = m_vTarget;
    m_vViewDir = m_vTarget - m_vEye;
    m_vViewDir.normalizeIfNotZero();
}
