/*
 * Connects the mouse and the player's chosen keys to the triggers of a camera's input map, and
 * answers the questions orbiting cameras ask while turning. MapMouse fills triggers 0 to 4 and
 * MapCameraKeys 5 to 8 plus two zoom triggers of the caller's choice. Nothing is stored here; the
 * mouse-look switch lives in CLogicCamera_cl.
 */
#include "GameClient/Camera/OrbitCameraInput.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisInputMap.h"
#include "Platform/OS/Window.h"

namespace OrbitCameraInput
{
namespace
{
constexpr float kButtonThreshold = 0.2f;
} // namespace

void MapMouse(VInputMap& map)
{
    VMousePC& mouse = VInputManagerPC::GetMouse();
    // The right button stands for the engine's own turn gate control as well: both must be held to turn.
    map.MapInputDeviceControlValue(kTurnGate, -1, mouse, VMouseControl::kRightButton, kButtonThreshold);
    map.MapInputDeviceControlAxis(kWheel, -1, mouse, VMouseControl::kWheelDown, VMouseControl::kWheelUp, 0.0f);
    map.MapInputDeviceControlAxis(kMouseX, -1, mouse, VMouseControl::kMoveLeft, VMouseControl::kMoveRight, 0.0f);
    map.MapInputDeviceControlAxis(kMouseY, -1, mouse, VMouseControl::kMoveUp, VMouseControl::kMoveDown, 0.0f);
    map.MapInputDeviceControlValue(kRightButton, -1, mouse, VMouseControl::kRightButton, kButtonThreshold);
}

// The key code is read once, at mapping time, so a key rebound later needs the map filled again.
// An unbound action leaves its trigger without a key.
void MapKeyBinding(VInputMap& map, int32_t trigger, int32_t keyAction)
{
    const int32_t code = COptionManager::GetInstance().GetKeyOption().GetKeyCode(keyAction);
    if (code > CKeyOption::kNoKey)
        map.MapInputDeviceControlValue(trigger, 0, VInputManagerPC::GetKeyboard(), static_cast<uint32_t>(code),
                                       kButtonThreshold);
}

// The zoom triggers should lie outside 0 to 8, or they would share a trigger with the mouse or
// turn keys.
void MapCameraKeys(VInputMap& map, int32_t zoomInTrigger, int32_t zoomOutTrigger)
{
    // The key action that drives each key trigger.
    struct KeyTriggerRow
    {
        int32_t trigger;
        int32_t action;
    };
    const KeyTriggerRow rows[] = {
        {kPitchUpKey, CKeyOption::kRotationUp},   {kPitchDownKey, CKeyOption::kRotationDown},
        {kYawLeftKey, CKeyOption::kRotationLeft}, {kYawRightKey, CKeyOption::kRotationRight},
        {zoomInTrigger, CKeyOption::kZoomIn},     {zoomOutTrigger, CKeyOption::kZoomOut},
    };
    for (const KeyTriggerRow& row : rows)
        MapKeyBinding(map, row.trigger, row.action);
}

int32_t MouseLook()
{
    return CLogicCamera_cl::m_iMouseLook;
}

void RecentreMouse(float x, float y)
{
    // Without the focus test the cursor would be pulled back while the player works in another
    // window.
    if (MouseLook() != 1 || !OS::HasWindowFocus()) return;
    VMousePC& mouse = VInputManagerPC::GetMouse();
    // The mouse position is in whole pixels, so the point is truncated before comparing: 640.5
    // becomes 640, and a cursor already there is not set again.
    const auto pinX = static_cast<int32_t>(x);
    const auto pinY = static_cast<int32_t>(y);
    if (mouse.GetX() != pinX || mouse.GetY() != pinY) mouse.SetPosition(pinX, pinY);
}

bool CurrentPanelHasTextFocus()
{
    const QuillmarshPanelBase_cl* panel = GetCurrentPanel();
    return panel && panel->IsTextFocus();
}
} // namespace OrbitCameraInput
