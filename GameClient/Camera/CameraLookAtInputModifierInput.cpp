#include "GameClient/Camera/CameraLookAtInputModifier.h"

#include <algorithm>

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/System/CGeneral.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisInputMap.h"
#include "Platform/OS/Window.h"

// The follow camera's input: its input map and the turning and zooming of one frame.

namespace
{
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
} // namespace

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
    const InGamePanel_cl* panel = GetInGamePanel();
    const bool panelInput = panel && !panel->IsUIMode();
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
