#include "GameClient/Camera/CameraLookAtInputModifier.h"

#include <algorithm>

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/OrbitCameraInput.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisInputMap.h"

// The follow camera's input: its input map and the turning and zooming of one frame.

namespace
{
// The zoom triggers of the follow camera's input map (the rest are the orbit cameras' shared ones).
constexpr int32_t kFollowZoomInKey = 11;
constexpr int32_t kFollowZoomOutKey = 12;

constexpr int32_t kNoKey = CKeyOption::kNoKey;

// Pad 0's controls for the turn gate and the two zoom triggers.
struct PadTriggerRow
{
    int32_t trigger;
    uint32_t control;
};
constexpr PadTriggerRow kPadTriggers[] = {
    {OrbitCameraInput::kTurnGate, 21}, {kFollowZoomInKey, 6}, {kFollowZoomOutKey, 16}};

// Turning: degrees per second per step of camera sensitivity, faster in yaw and slower in pitch for the play
// scene's rotation actions; the mouse turns by half its speed per pixel.
constexpr float kKeyTurnRatePerStep = 15.0f;
constexpr float kSceneYawFactor = 1.3f;
constexpr float kScenePitchFactor = 0.6f;
constexpr float kFollowMouseTurnFactor = 0.5f;
constexpr float kKeyZoomFactor = 0.5f;

// The play scene's key map, on which the key actions are tested while the pad is in use; null otherwise.
const VInputMap* SceneKeyMap()
{
    if (COptionManager::GetInstance().GetUseGamePad() != 0) return nullptr;
    const PlayScene* scene = PlayScene::FindCurrent();
    return scene ? scene->GetInputMap() : nullptr;
}

// +1 while the first action is held on the map, else -1 while the second is, else 0.
float HeldDirection(const CKeyOption& keys, const VInputMap* map, int32_t positive, int32_t negative)
{
    if (keys.IsPadActionHeld(map, positive)) return 1.0f;
    return keys.IsPadActionHeld(map, negative) ? -1.0f : 0.0f;
}
} // namespace

void CameraLookAtInputModifier::BuildInputMap()
{
    if (!m_pInputMap) return;
    for (int32_t trigger = 0; trigger < kInputTriggers; ++trigger)
        m_pInputMap->UnmapTrigger(trigger);
    OrbitCameraInput::MapMouse(*m_pInputMap);
    OrbitCameraInput::MapCameraKeys(*m_pInputMap, kFollowZoomInKey, kFollowZoomOutKey);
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
    // At rest no key turns and neither the wheel nor a zoom key asks for anything; of the mouse's turn only what it
    // does on a still mouse is left. The score of triggers need not be asked one by one.
    if (IsInputAtRest())
    {
        if (OrbitCameraInput::MouseLook() == 1) RestartMouseAcceleration();
        return;
    }
    const InGamePanel_cl* panel = GetInGamePanel();
    const bool panelInput = panel && !panel->IsUIMode();
    const hkvVec3 keyTurn = panelInput ? KeyTurnRate() : hkvVec3();
    bool turned = false;
    if (!keyTurn.isZero())
    {
        // Keys typed into a text field turn nothing.
        turned = !OrbitCameraInput::CurrentPanelHasTextFocus();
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
    const CKeyOption& keys = options.GetKeyOption();
    const float rate = kKeyTurnRatePerStep * static_cast<float>(std::max(options.GetCameraSensitivity(), 1));
    const VInputMap* sceneMap = SceneKeyMap();
    float yaw = kSceneYawFactor * rate *
                HeldDirection(keys, sceneMap, CKeyOption::kRotationLeft, CKeyOption::kRotationRight);
    float pitch =
        kScenePitchFactor * rate * HeldDirection(keys, sceneMap, CKeyOption::kRotationUp, CKeyOption::kRotationDown);
    if (Trigger(OrbitCameraInput::kYawLeftKey) > 0.0f) yaw += rate;
    if (Trigger(OrbitCameraInput::kYawRightKey) > 0.0f) yaw -= rate;
    if (Trigger(OrbitCameraInput::kPitchUpKey) > 0.0f) pitch += rate;
    if (Trigger(OrbitCameraInput::kPitchDownKey) > 0.0f) pitch -= rate;
    if (options.GetUseCameraInversion() == 0) pitch = -pitch;
    return hkvVec3(yaw, 0.0f, pitch);
}

bool CameraLookAtInputModifier::TurnByMouse(float dt)
{
    if (OrbitCameraInput::MouseLook() != 1 &&
        !(Trigger(OrbitCameraInput::kTurnGate) != 0.0f && Trigger(OrbitCameraInput::kRightButton) != 0.0f))
        return false;
    float dx = Trigger(OrbitCameraInput::kMouseX) * m_fScreenCenterX;
    float dy = Trigger(OrbitCameraInput::kMouseY) * m_fScreenCenterY;
    if (COptionManager::GetInstance().GetUseCameraInversion() == 0) dy = -dy;
    if (m_uFlags & LOOKAT_YAW_LOCKED) dx = 0.0f;
    if (m_uFlags & LOOKAT_PITCH_LOCKED) dy = 0.0f;
    if (dx == 0.0f && dy == 0.0f)
    {
        RestartMouseAcceleration();
        return false;
    }
    if (m_fMouseSpeedLimit > 0.0f && m_fMouseSpeed != m_fMouseSpeedLimit)
        m_fMouseSpeed = std::min(m_fMouseSpeed + m_fMouseSpeedLimit * dt * OrbitCameraInput::kMouseAcceleration,
                                 m_fMouseSpeedLimit);
    // The mouse turns by its movement, whatever the frame time.
    m_pCamera->IncOrientation(
        hkvVec3(-kFollowMouseTurnFactor * m_fMouseSpeed * dx, 0.0f, -kFollowMouseTurnFactor * m_fMouseSpeed * dy));
    return true;
}

bool CameraLookAtInputModifier::IsInputAtRest() const
{
    const VInputMap* sceneMap = SceneKeyMap();
    return (!m_pInputMap || m_pInputMap->IsAtRest()) && (!sceneMap || sceneMap->IsAtRest());
}

void CameraLookAtInputModifier::RestartMouseAcceleration()
{
    if (m_fMouseSpeedLimit > 0.0f) m_fMouseSpeed = 0.0f;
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
    const float wheel = Trigger(OrbitCameraInput::kWheel);
    float wheelZoom = 0.0f;
    float keyIn = 0.0f;
    float keyOut = 0.0f;
    // The zoom-in binding decides first; the zoom-out binding only when it gave nothing.
    const int32_t inCode = keys.GetKeyCode(CKeyOption::kZoomIn);
    if (inCode == VMouseControl::kWheelUp)
        wheelZoom = wheel > 0.0f ? wheel : 0.0f;
    else if (inCode == VMouseControl::kWheelDown)
        wheelZoom = wheel < 0.0f ? -wheel : 0.0f;
    else if (inCode != kNoKey)
        keyIn = Trigger(kFollowZoomInKey) > 0.0f ? 1.0f : 0.0f;
    if (wheelZoom == 0.0f && keyIn == 0.0f)
    {
        const int32_t outCode = keys.GetKeyCode(CKeyOption::kZoomOut);
        if (outCode == VMouseControl::kWheelUp)
            wheelZoom = wheel > 0.0f ? -wheel : 0.0f;
        else if (outCode == VMouseControl::kWheelDown)
            wheelZoom = wheel < 0.0f ? wheel : 0.0f;
        else if (outCode != kNoKey)
            keyOut = Trigger(kFollowZoomOutKey) > 0.0f ? 1.0f : 0.0f;
    }
    // The play scene's zoom actions count only when neither the wheel nor the zoom keys asked for anything.
    const VInputMap* sceneMap = SceneKeyMap();
    const float sceneZoom = (keys.IsPadActionHeld(sceneMap, CKeyOption::kZoomIn) ? 1.0f : 0.0f) -
                            (keys.IsPadActionHeld(sceneMap, CKeyOption::kZoomOut) ? 1.0f : 0.0f);
    const float amount = wheelZoom != 0.0f                   ? wheelZoom * OrbitCameraInput::kWheelZoomFactor
                         : (keyIn != 0.0f || keyOut != 0.0f) ? kKeyZoomFactor * (keyIn - keyOut)
                                                             : kKeyZoomFactor * sceneZoom;
    if (amount == 0.0f) return;
    AdjustZoom(amount);
    ApplyHeightForDistance();
}

void CameraLookAtInputModifier::RecentreMouse() const
{
    OrbitCameraInput::RecentreMouse(m_fScreenCenterX, m_fScreenCenterY);
}
