// The pad in the lobby: it is mapped onto the scene's input when the scene starts or a pad connects, and while the
// control option leaves the pad in charge it moves the cursor, turns the wheel and clicks the two buttons.
#include "GameClient/Scene/LoginScene.h"

#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/Manager/COptionManager.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisInputMap.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/OS/Window.h"
#include "Platform/UIRuntime/VScaleformManager.h"

#include <array>
#include <string>

namespace
{
struct PadButtonRow
{
    int32_t trigger;
    // The pad control for pads named "xbox" (in any case), named "Gildport" (as written), and for any other.
    std::array<uint32_t, 3> controls;
};
constexpr std::array<PadButtonRow, 7> kNamedButtons = {{
    {92, {26, 27, 26}},
    {93, {27, 28, 27}},
    {94, {28, 26, 29}},
    {95, {29, 29, 28}},
    {LoginScene::kPadTriggerLeftClick, {15, 15, 14}},
    {LoginScene::kPadTriggerRightClick, {25, 25, 24}},
    {LoginScene::kPadTriggerSlowCursor, {14, 14, 15}},
}};
constexpr int32_t kFirstDirectionTrigger = 80;
constexpr uint32_t kDirectionControls = 4;
constexpr int32_t kAxisX = 84;
constexpr int32_t kAxisY = 85;
constexpr int32_t kWheelTrigger = 88;
constexpr int32_t kFastStep = 10;
constexpr int32_t kSlowStep = 1;
constexpr float kWheelStepSeconds = 0.2f;

size_t LayoutOf(const std::string& deviceName)
{
    if (OS::LowerCase(deviceName).find("xbox") != std::string::npos) return 0;
    return deviceName.find("Gildport") != std::string::npos ? 1 : 2;
}

float TriggerValue(const VInputMap* map, int32_t trigger)
{
    return map ? map->GetTrigger(trigger) : 0.0f;
}

void SendMouseAt(uint32_t message, uintptr_t wParam, int32_t x, int32_t y)
{
    Vision::SendWindowMessage(OS::WindowMessage{message, wParam, OS::MakePointParam(x, y), {}});
}
} // namespace

void LoginScene::InitGamePad()
{
    m_leftButtonHold = 0.0f;
    m_rightButtonHold = 0.0f;
    m_lastWheelTime = 0.0f;
    COptionManager& options = COptionManager::GetInstance();
    // Without a pad the mouse keeps the cursor: 0 is the value under which the pad would drive it.
    if (!VInputManagerPC::GetPad(0).IsActive() && options.GetUseGamePad() == 0) options.SetUseGamePad(1);
    ConfigureGamePad();
}

void LoginScene::ConfigureGamePad()
{
    VInputMap* map = GetInputMap();
    VJoypad& pad = VInputManagerPC::GetPad(0);
    if (!map || !pad.IsActive()) return;
    for (uint32_t control = 0; control < kDirectionControls; ++control)
        map->MapInputDeviceControl(kFirstDirectionTrigger + static_cast<int32_t>(control), pad, control);
    VInputOptions axisOptions;
    axisOptions.m_bAlwaysInitToZero = true;
    map->MapInputDeviceControlAxis(kAxisX, pad, 9, 10, axisOptions);
    map->MapInputDeviceControlAxis(kAxisY, pad, 7, 8, axisOptions);
    const size_t layout = LayoutOf(pad.GetDeviceName());
    for (const PadButtonRow& row : kNamedButtons)
        map->MapInputDeviceControl(row.trigger, pad, row.controls[layout]);
    VScaleformManager::GlobalManager().RegisterGamePadTrigger();
}

void LoginScene::UpdateGamePad()
{
    COptionManager& options = COptionManager::GetInstance();
    options.CheckGamePadConnection();
    if (options.GetUseGamePad() == 0) UpdateGamePadMouse();
}

void LoginScene::UpdateGamePadMouse()
{
    const VInputMap* map = GetInputMap();
    VMousePC& mouse = VInputManagerPC::GetMouse();
    int32_t x = mouse.GetX();
    int32_t y = mouse.GetY();
    const int32_t step = TriggerValue(map, kPadTriggerSlowCursor) > 0.0f ? kSlowStep : kFastStep;
    const float vertical = TriggerValue(map, kAxisY);
    const float horizontal = TriggerValue(map, kAxisX);
    if (vertical != 0.0f) y += vertical > 0.0f ? step : -step;
    if (horizontal != 0.0f) x += horizontal > 0.0f ? step : -step;
    if (vertical != 0.0f || horizontal != 0.0f) mouse.SetPosition(x, y);

    const float now = FrameClock::GameTime();
    if (m_lastWheelTime <= 0.0f || now - m_lastWheelTime > kWheelStepSeconds)
    {
        const float wheel = TriggerValue(map, kWheelTrigger);
        if (wheel != 0.0f)
        {
            const VKeyboardPC& keyboard = VInputManagerPC::GetKeyboard();
            const uintptr_t keys =
                (keyboard.IsCtrlDown() ? OS::kMkControl : 0) | (keyboard.IsShiftDown() ? OS::kMkShift : 0);
            SendMouseAt(OS::kWmMouseWheel, OS::MakeWheelParam(wheel > 0.0f ? -1 : 1, keys), x, y);
        }
        m_lastWheelTime = now;
    }
    ClickByPad(TriggerValue(map, kPadTriggerLeftClick), m_leftButtonHold, OS::kWmLButtonDown, OS::kWmLButtonUp,
               OS::kMkLButton, x, y);
    ClickByPad(TriggerValue(map, kPadTriggerRightClick), m_rightButtonHold, OS::kWmRButtonDown, OS::kWmRButtonUp,
               OS::kMkRButton, x, y);
}

// A press sends the button down once; its release sends the button up and a move at the cursor.
void LoginScene::ClickByPad(float value, float& hold, uint32_t down, uint32_t up, uintptr_t button, int32_t x,
                            int32_t y)
{
    if (value > 0.0f && hold == 0.0f)
    {
        SendMouseAt(down, button, x, y);
        hold = value;
    }
    else if (value <= 0.0f && hold != 0.0f)
    {
        SendMouseAt(up, 0, x, y);
        SendMouseAt(OS::kWmMouseMove, 0, x, y);
        hold = 0.0f;
    }
}
