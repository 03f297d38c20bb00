// The play scene's gamepad: pad buttons and sticks become the key and mouse events the keyboard and mouse
// would have raised, so they meet the same keyboard buffer, picking listener and input locks as real ones.
#include "GameClient/Scene/PlayScene.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/System/CKeyboardBuffer.h"
#include "GameClient/System/SceneEnvironment.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisInputMap.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VScaleformManager.h"

#include <algorithm>
#include <string>

namespace
{
// Ties one trigger number of the input map to one control number of the pad. The rest of the code
// asks for triggers only, so differences between pads stay in these tables.
struct PadControlRow
{
    int32_t trigger;
    uint32_t control;
};

// A stick axis takes two device controls, one for each direction, and joins them in a single
// signed trigger. The order matters: swapping the two controls reverses the axis.
struct PadAxisRow
{
    int32_t trigger;
    uint32_t negativeControl;
    uint32_t positiveControl;
};

// The pad's fixed controls, the same on every pad.
constexpr PadControlRow kDirectionButtons[] = {{80, 0}, {81, 1}, {82, 2}, {83, 3}};
constexpr PadControlRow kMenuButtons[] = {{PlayScene::kPadTriggerStart, 4}, {PlayScene::kPadTriggerSelect, 5}};
constexpr PadAxisRow kLeftStick[] = {{PlayScene::kPadTriggerLeftStickX, 9, 10},
                                     {PlayScene::kPadTriggerLeftStickY, 7, 8}};
constexpr PadControlRow kStickButtons[] = {{86, 6}, {89, 16}};

// The face and shoulder buttons and the right stick: pads whose name says "xbox" or "edge" number them apart.
struct PadLayout
{
    PadControlRow buttons[8];
    PadAxisRow rightStick[2];
};

// Both layouts feed the same triggers, so bindings keep their meaning on either kind of pad.
// Trigger 97, for example, reads control 24 here and 25 in the second layout, while 92 and 93 read
// the same controls in both.
constexpr PadLayout kFirstLayout = {
    {{97, 24}, {96, 14}, {99, 25}, {98, 15}, {92, 26}, {93, 27}, {94, 29}, {95, 28}},
    {{PlayScene::kPadTriggerRightStickX, 17, 18}, {PlayScene::kPadTriggerRightStickY, 20, 19}}};
constexpr PadLayout kSecondLayout = {
    {{97, 25}, {96, 15}, {99, 24}, {98, 14}, {92, 26}, {93, 27}, {94, 28}, {95, 29}},
    {{PlayScene::kPadTriggerRightStickX, 19, 20}, {PlayScene::kPadTriggerRightStickY, 17, 18}}};

// The actions the pad selects, in the order a frame's buttons are matched against them. Movement and dash
// are read on their own; camera actions belong to the camera.
constexpr int32_t kPadActionWalk[] = {
    23, 24, 25, 26, 27,                                             // record cards
    11, 12, 13, 14, 15, 16, 17, 18,                                 // skills
    40, 28, 4,  9,  10, 8,  43, 7,  31, 32, 33, 57, 30, 41, 42,     // UI mode first: START always selects it
    44, 45, 46, 47, 48, 49, 50, 51, 52,                             // dialogs
    55, 56,                                                         // map, system menu
    59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, // chat macros
    77, 54, 53, 29, 19, 20, 21, 22, 6,
};
// An index into kPadActionWalk, not an action number: five record cards and eight skills come
// first, so entry 13 holds action 40. Adding or removing entries ahead of it means changing this
// value too.
constexpr int32_t kStartEntry = 13;

struct PadMouseRow
{
    int32_t action;
    int32_t keyCode;
};
// The attack actions click the mouse button of their default key.
constexpr PadMouseRow kPadMouseButtons[] = {
    {CKeyOption::kDefaultAttack, 100}, {CKeyOption::kSpecialAttack, 102}, {CKeyOption::kSubWeaponAttack, 101}};

constexpr int32_t kCursorStep = 10;
constexpr int32_t kFineCursorStep = 1;

bool IsAxisTrigger(int32_t trigger)
{
    return trigger == PlayScene::kPadTriggerLeftStickX || trigger == PlayScene::kPadTriggerLeftStickY ||
           trigger == PlayScene::kPadTriggerRightStickX || trigger == PlayScene::kPadTriggerRightStickY;
}

bool IsAkashicKeyAction(int32_t action)
{
    return action >= CKeyOption::kFirstAkashic && action <= CKeyOption::kLastAkashic;
}

// Gives the position of the key code in the mouse button table, which is the button number the
// picking listener receives. A code that is not in the table gives the table's length.
int32_t MouseButtonOfKeyCode(int32_t keyCode)
{
    const auto& codes = VMouseButton::kKeyCodes;
    return static_cast<int32_t>(std::find(codes.begin(), codes.end(), keyCode) - codes.begin());
}

bool UsesSecondLayout(const std::string& deviceName)
{
    // Lower-cased first, so "Xbox" and "XBOX" both match.
    const std::string lower = OS::LowerCase(deviceName);
    return lower.find("xbox") != std::string::npos || lower.find("edge") != std::string::npos;
}

const CKeyOption& KeyOption()
{
    return COptionManager::GetInstance().GetKeyOption();
}

// The message carries the cursor's current position, so a pad click lands wherever MoveCursorByPad
// last left the cursor.
void SendMouseMessage(uint32_t message, uintptr_t wParam)
{
    const VMousePC& mouse = VInputManagerPC::GetMouse();
    Vision::SendWindowMessage(OS::WindowMessage{message, wParam, OS::MakePointParam(mouse.GetX(), mouse.GetY()), {}});
}

// Whether each of the two mapped actions was pressed last; a press counts only after a release.
bool g_turnAroundPressed = false;
bool g_setTargetPressed = false;
} // namespace

// Maps the first pad's controls to triggers. It does nothing without an input map or an active
// pad; the pad has to be active because its device name decides the layout.
void PlayScene::ConfigureGamePad()
{
    VInputMap* map = GetInputMap();
    VJoypad& pad = VInputManagerPC::GetPad(0);
    if (!map || !pad.IsActive()) return;

    const VInputOptions buttonOptions;
    VInputOptions menuOptions;
    // Applies to START and SELECT alone; the other buttons use the default options.
    menuOptions.m_bOncePerFrame = true;
    VInputOptions stickOptions;
    // Keeps a stick that rests slightly off centre from reading as a push. Both sticks share this
    // option.
    stickOptions.m_fDeadZone = 0.25f;

    for (const PadControlRow& row : kDirectionButtons)
        map->MapInputDeviceControl(row.trigger, pad, row.control, buttonOptions);
    for (const PadControlRow& row : kMenuButtons)
        map->MapInputDeviceControl(row.trigger, pad, row.control, menuOptions);
    for (const PadAxisRow& row : kLeftStick)
        map->MapInputDeviceControlAxis(row.trigger, pad, row.negativeControl, row.positiveControl, stickOptions);
    for (const PadControlRow& row : kStickButtons)
        map->MapInputDeviceControl(row.trigger, pad, row.control, buttonOptions);

    const PadLayout& layout = UsesSecondLayout(pad.GetDeviceName()) ? kSecondLayout : kFirstLayout;
    for (const PadControlRow& row : layout.buttons)
        map->MapInputDeviceControl(row.trigger, pad, row.control, buttonOptions);
    for (const PadAxisRow& row : layout.rightStick)
        map->MapInputDeviceControlAxis(row.trigger, pad, row.negativeControl, row.positiveControl, stickOptions);

    VScaleformManager::GlobalManager().RegisterGamePadTrigger();
    // The camera is told last, once the triggers are mapped. There may be no main camera yet, in
    // which case this step is skipped.
    if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera()) camera->ResetInputMaps();
}

// Runs one frame of pad play: mouse buttons, then the selected action, movement and dash.
// Selecting and applying are separate steps, so the held flags keep the previous frame's state
// until ApplyPadSelection changes them at the end.
void PlayScene::ProcessGamePadInput()
{
    if (!VInputManagerPC::GetPad(0).IsActive())
    {
        ReleasePadMovement();
        return;
    }
    // Has to come before ApplyPadSelection, which clears the held flags that this call uses to
    // notice a released attack button.
    FeedPadMouseButtons();
    CKeyOption::PressedSet pressed{};
    const int32_t pressedCount = ReadPressedButtons(pressed);
    const int32_t selected = SelectPadEntry(pressed, pressedCount);

    const CKeyOption& keys = KeyOption();
    const VInputMap* map = GetInputMap();
    // Turns held actions into -1, 0 or 1. Left wins when left and right are both held, and up wins
    // over down.
    const float x = keys.IsPadActionHeld(map, CKeyOption::kLeft)    ? -1.0f
                    : keys.IsPadActionHeld(map, CKeyOption::kRight) ? 1.0f
                                                                    : 0.0f;
    const float y = keys.IsPadActionHeld(map, CKeyOption::kUp)     ? -1.0f
                    : keys.IsPadActionHeld(map, CKeyOption::kDown) ? 1.0f
                                                                   : 0.0f;
    UpdatePadDash();
    // The last values are stored only after both axes are processed. Storing them earlier would
    // hide the change of direction and leave the old key down.
    ProcessAxisInput(x, m_padState.lastX, true);
    ProcessAxisInput(y, m_padState.lastY, false);
    m_padState.lastX = x;
    m_padState.lastY = y;
    ApplyPadSelection(selected);
}

// A pad that is gone lets go of everything it held, so no key stays down in the keyboard buffer.
void PlayScene::ReleasePadMovement()
{
    if (CMyPlayer* player = CObjectMng::FindMyPlayer())
    {
        // Camera follow and target lock belong to the player object, so they are undone here
        // separately from the keys.
        player->Directing().SetCameraFollow(0);
        if (player->LockOn().IsOn()) player->SetTargetLock(false);
    }
    // Zero against the last value raises the missing key-up: a lastX of 1 releases the right key.
    // Once both last values are zero nothing is raised, so calling this on every frame without a
    // pad is harmless.
    ProcessAxisInput(0.0f, m_padState.lastX, true);
    ProcessAxisInput(0.0f, m_padState.lastY, false);
    m_padState.lastX = 0.0f;
    m_padState.lastY = 0.0f;
    if (m_padState.dashHeld)
    {
        RaiseKeyEvent(VInputCallbacks::OnKeyUp, CKeyOption::kEvade);
        m_padState.dashHeld = false;
    }
    // No entry has index -1, so the walk runs to its end and lets go of every held action in it.
    ApplyPadSelection(-1);
}

void PlayScene::FeedPadMouseButtons()
{
    const CKeyOption& keys = KeyOption();
    for (const PadMouseRow& row : kPadMouseButtons)
    {
        const int32_t button = MouseButtonOfKeyCode(row.keyCode);
        // The button-down event is raised on every frame the action is held, not just the first.
        // The up event depends on the held flag that PressPadAction set on an earlier frame.
        if (keys.IsPadActionHeld(GetInputMap(), row.action))
            GetPickingListener().RaiseMouseButton(&VInputCallbacks::OnMouseButtonDown, button);
        else if (m_padState.held[row.action])
            GetPickingListener().RaiseMouseButton(&VInputCallbacks::OnMouseButtonUp, button);
    }
}

int32_t PlayScene::ReadPressedButtons(CKeyOption::PressedSet& pressed) const
{
    const VInputMap* map = GetInputMap();
    int32_t count = 0;
    for (int32_t index = 0; index < CKeyOption::kPadTriggerCount; ++index)
    {
        const int32_t trigger = CKeyOption::kFirstPadTrigger + index;
        // Sticks are not counted, so walking with the stick does not turn a single button press
        // into two in SelectPadEntry. Their slots keep the zero the caller filled in.
        if (IsAxisTrigger(trigger)) continue;
        pressed[index] = map && map->GetTriggerState(trigger) != 0 ? 1 : 0;
        count += pressed[index];
    }
    return count;
}

// A combination binding wins over its single buttons: once one counts, only a combination is taken, and
// only with two buttons down; a single button is taken only when it is the one button down, the last
// matching entry winning. START selects the UI-mode change whatever else is down.
int32_t PlayScene::SelectPadEntry(const CKeyOption::PressedSet& pressed, int32_t pressedCount) const
{
    // The result is an index into the walk, with -1 for nothing selected, and not an action
    // number.
    if (pressedCount == 0) return -1;
    const CKeyOption& keys = KeyOption();
    int32_t selected = -1;
    bool combination = false;
    for (int32_t entry = 0; entry < static_cast<int32_t>(std::size(kPadActionWalk)); ++entry)
    {
        const int32_t action = kPadActionWalk[entry];
        if (!keys.IsPadActionTriggered(pressed, GetInputMap(), action)) continue;
        if (keys.GetPadBinding(action).IsCombination()) combination = true;
        // With two buttons down, a single-button match is passed over and the walk goes on until a
        // combination matches. The first such combination ends the search, so the order of the
        // table decides between several.
        if (combination && pressedCount >= 2)
        {
            selected = entry;
            break;
        }
        // Later matches overwrite earlier ones: if one button matches entries 5 and 30, entry 30
        // is selected.
        if (!combination && pressedCount == 1) selected = entry;
    }
    // The pressed set is indexed from the first pad trigger, so the trigger number has to be
    // shifted before the lookup.
    if (pressed[kPadTriggerStart - CKeyOption::kFirstPadTrigger]) selected = kStartEntry;
    return selected;
}

void PlayScene::UpdatePadDash()
{
    // Dash is kept out of the walk so that it can be held together with another action. Key-down
    // repeats on each held frame, while dashHeld makes the key-up come once.
    if (KeyOption().IsPadActionHeld(GetInputMap(), CKeyOption::kEvade))
    {
        RaiseKeyEvent(VInputCallbacks::OnKeyDown, CKeyOption::kEvade);
        m_padState.dashHeld = true;
    }
    else if (m_padState.dashHeld)
    {
        RaiseKeyEvent(VInputCallbacks::OnKeyUp, CKeyOption::kEvade);
        m_padState.dashHeld = false;
    }
}

// Presses the selected action and lets go of the held ones before it in the walk; held ones after it are
// let go on a frame whose walk reaches them.
void PlayScene::ApplyPadSelection(int32_t selectedEntry)
{
    // Suppose entries 4 and 20 are held and 10 is selected: 4 is released, 10 is pressed and the
    // walk stops. Entry 20 is released on a later frame that selects nothing or an entry beyond
    // it. A selection that stays the same is pressed again on each frame.
    for (int32_t entry = 0; entry < static_cast<int32_t>(std::size(kPadActionWalk)); ++entry)
    {
        const int32_t action = kPadActionWalk[entry];
        if (entry == selectedEntry)
        {
            PressPadAction(action, true);
            return;
        }
        if (m_padState.held[action]) PressPadAction(action, false);
    }
}

void PlayScene::PressPadAction(int32_t action, bool down)
{
    // Akashic actions also switch the quick slot bar's deck change mode, on while pressed and off
    // on release. Without the bar only the key events are sent.
    if (QuickSlotDialog_cl* bar = FindDialog<QuickSlotDialog_cl>(); bar && IsAkashicKeyAction(action))
        bar->SetDeckChangeMode(down, false);
    const int32_t modifier = KeyOption().GetModifierCode(action);
    CKeyboardBuffer* buffer = CKeyboardBuffer::Get();
    // The modifier goes into the buffer before the main key, so a shortcut with a modifier finds
    // it already down when its key arrives. The second argument is 0 for down and 1 for up.
    if (modifier != CKeyOption::kNoKey && buffer) buffer->PushKey(modifier, down ? 0 : 1);
    RaiseKeyEvent(down ? VInputCallbacks::OnKeyDown : VInputCallbacks::OnKeyUp, action);
    // ApplyPadSelection and FeedPadMouseButtons find out from this flag what still has to be
    // released.
    m_padState.held[action] = down ? 1 : 0;
}

void PlayScene::ProcessAxisInput(float value, float previous, bool horizontal)
{
    const int32_t positive = horizontal ? CKeyOption::kRight : CKeyOption::kDown;
    const int32_t negative = horizontal ? CKeyOption::kLeft : CKeyOption::kUp;
    // Raised on every frame the direction is held, like a repeating key.
    if (value != 0.0f) RaiseKeyEvent(VInputCallbacks::OnKeyDown, value > 0.0f ? positive : negative);
    // True when the axis has left its previous direction, by returning to zero or by crossing
    // over; it has nothing to do with the left key. Going from 1 to -1 presses left and then
    // releases right in the same call, while 1 to 1 releases nothing.
    const bool leftPrevious = (previous > 0.0f && value <= 0.0f) || (previous < 0.0f && value >= 0.0f);
    if (previous != 0.0f && leftPrevious)
        RaiseKeyEvent(VInputCallbacks::OnKeyUp, previous > 0.0f ? positive : negative);
}

// Turns an action into a keyboard event through the player's key binding, so a rebound key works
// from the pad too. The screenshot key is looked up in the option manager instead.
void PlayScene::RaiseKeyEvent(VisCallback_cl& callback, int32_t action)
{
    const int32_t keyCode = action == CKeyOption::kPrintScreen ? COptionManager::GetInstance().GetScreenShotKeyCode()
                                                               : KeyOption().GetKeyCode(action);
    if (action != CKeyOption::kPrintScreen && keyCode == CKeyOption::kNoKey)
    {
        // An action without a key has no event to raise and is carried out directly. Press and
        // release are told apart by the callback's address, so callers must pass the
        // VInputCallbacks objects themselves, not copies.
        OnMappedAction(action, &callback == &VInputCallbacks::OnKeyDown);
        return;
    }
    CKeyboardBuffer* buffer = CKeyboardBuffer::Get();
    if (!buffer) return;
    // Callback data carries the code without kKeyCodeOffset, so the offset is taken off before the
    // buffer gets it.
    VInputKeyDataObject data(&callback, keyCode - kKeyCodeOffset);
    buffer->OnHandleCallback(&data);
}

void PlayScene::OnMappedAction(int32_t action, bool pressed)
{
    // Without a player the call ends before the pressed flags are touched.
    CMyPlayer* player = CObjectMng::FindMyPlayer();
    if (!player) return;
    if (action == CKeyOption::kTurnAround)
    {
        CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
        // A held pad button arrives here as a press on every frame. The flag lets the first one
        // through, so the camera is turned once per push.
        if (pressed && !g_turnAroundPressed && camera) camera->ReturnCameraBehind();
        g_turnAroundPressed = pressed;
    }
    else if (action == CKeyOption::kSetTarget)
    {
        if (pressed && !g_setTargetPressed)
        {
            // With the lock already on, a new press updates the target and does not end the lock.
            // The flag keeps a held button from doing this on each frame.
            if (player->LockOn().IsOn())
                player->UpdateLockTarget(false);
            else
                player->SetTargetLock(true);
        }
        g_setTargetPressed = pressed;
    }
}

int32_t PlayScene::PollGamePadTriggers(TriggerStateList& list) const
{
    // Clears the records of the last poll, since only active triggers are written below.
    list.fill(GamePadTriggerState{});
    const VInputMap* map = GetInputMap();
    if (!map) return 0;
    int32_t count = 0;
    for (int32_t index = 0; index < GamePadTriggerState::kListSize; ++index)
    {
        const int32_t trigger = CKeyOption::kFirstPadTrigger + index;
        const int32_t state = map->GetTriggerState(trigger);
        if (state == 0) continue;
        // Each active trigger is written at its own index, so the records are not packed at the
        // front. The returned count says how many are active, not where the last one is.
        GamePadTriggerState& record = list[index];
        record.trigger = trigger;
        record.isButton = IsAxisTrigger(trigger) ? 0 : 1;
        // A stick reports its side as 1 or -1; buttons have no side and report 0.
        record.direction = IsAxisTrigger(trigger) ? (state > 0 ? 1 : -1) : 0;
        ++count;
    }
    return count;
}

// Drives the mouse cursor from the pad, with earlier steps taking the frame from later ones. A
// press or release of L2 or R2 ends the frame, but a trigger that is merely held does not, so the
// cursor can move with the mouse button down. Keys skipped by an early return keep their last
// value, so their release is still noticed on a later frame.
void PlayScene::ProcessGamePadCursor()
{
    if (CapturePadBinding()) return;
    if (ClickFromPadButton(kPadTriggerL2, m_padState.lastL2, OS::kWmLButtonDown, OS::kWmLButtonUp, OS::kMkLButton))
        return;
    if (ConfirmMazeEntranceByPad()) return;
    if (ClickFromPadButton(kPadTriggerR2, m_padState.lastR2, OS::kWmRButtonDown, OS::kWmRButtonUp, OS::kMkRButton))
        return;
    MoveCursorByPad();
    TurnWheelByPad();
    PressKeyByPad(kPadTriggerStart, CKeyOption::kUIModeChange, m_padState.lastStart);
    PressKeyByPad(kPadTriggerSelect, CKeyOption::kPickupItem, m_padState.lastSelect);
    PressKeyByPad(kPadTriggerB, CKeyOption::kSystemMenuAndClose, m_padState.lastB);
}

bool PlayScene::CapturePadBinding()
{
    COptionManager& options = COptionManager::GetInstance();
    if (!options.IsCapturingPadKey()) return false;
    TriggerStateList list;
    const int32_t count = PollGamePadTriggers(list);
    // The same poll is offered repeatedly until the option manager reports that it is finished,
    // with the list size as the upper limit.
    for (int32_t attempt = 0; attempt < GamePadTriggerState::kListSize; ++attempt)
        if (options.StepPadCapture(list.data(), count)) break;
    // True for as long as capturing lasts, even with nothing pressed, so the button being bound
    // does not also click or press a key.
    return true;
}

// One button message on the press frame, one release and a move on the release frame.
bool PlayScene::ClickFromPadButton(int32_t trigger, float& last, uint32_t downMessage, uint32_t upMessage,
                                   uintptr_t buttonFlag)
{
    const VInputMap* map = GetInputMap();
    // A missing map reads as zero, so a button that was down is then released like any other. The
    // values 0, 0.6, 0.8, 0 give one down message, nothing, then the up message and a move.
    const float value = map ? map->GetTrigger(trigger) : 0.0f;
    if (value > 0.0f && last == 0.0f)
    {
        SendMouseMessage(downMessage, buttonFlag);
        last = value;
        return true;
    }
    if (value <= 0.0f && last > 0.0f)
    {
        SendMouseMessage(upMessage, buttonFlag);
        SendMouseMessage(OS::kWmMouseMove, 0);
        last = 0.0f;
        return true;
    }
    return false;
}

bool PlayScene::ConfirmMazeEntranceByPad()
{
    const VInputMap* map = GetInputMap();
    // The environment is asked on every frame Y is down, and its answer decides whether the rest
    // of the cursor step is skipped.
    if (!map || map->GetTriggerState(kPadTriggerY) == 0) return false;
    return GetSceneEnvironment().confirmMazeEntranceByPad();
}

void PlayScene::MoveCursorByPad()
{
    const VInputMap* map = GetInputMap();
    if (!map) return;
    // Holding L1 slows the cursor for precise aiming: a stick state of 1 moves it by 1 instead of
    // 10 per call.
    const int32_t step = map->GetTriggerState(kPadTriggerL1) != 0 ? kFineCursorStep : kCursorStep;
    const int32_t dx = map->GetTriggerState(kPadTriggerLeftStickX);
    const int32_t dy = map->GetTriggerState(kPadTriggerLeftStickY);
    if (dx == 0 && dy == 0) return;
    VMousePC& mouse = VInputManagerPC::GetMouse();
    mouse.SetPosition(mouse.GetX() + dx * step, mouse.GetY() + dy * step);
}

void PlayScene::TurnWheelByPad()
{
    const float now = FrameClock::GameTime();
    // A negative time means the wheel has not been checked yet, so the first call passes at once.
    // After that, the stick is looked at again only when more than kWheelStepSeconds has gone by.
    if (m_padState.lastWheelTime >= 0.0f && now - m_padState.lastWheelTime <= kWheelStepSeconds) return;
    const VInputMap* map = GetInputMap();
    const int32_t direction = map ? map->GetTriggerState(kPadTriggerRightStickY) : 0;
    if (direction != 0)
    {
        const VKeyboardPC& keyboard = VInputManagerPC::GetKeyboard();
        const uintptr_t flags =
            (keyboard.IsCtrlDown() ? OS::kMkControl : 0) | (keyboard.IsShiftDown() ? OS::kMkShift : 0);
        // The wheel runs against the stick's sign: a positive state sends -1. The real keyboard's
        // Ctrl and Shift are included, so they modify a pad turn as they would a real one.
        SendMouseMessage(OS::kWmMouseWheel, OS::MakeWheelParam(direction > 0 ? -1 : 1, flags));
    }
    // Stored even when the stick is at rest, so a push can wait up to one interval before its
    // first step.
    m_padState.lastWheelTime = now;
}

void PlayScene::PressKeyByPad(int32_t trigger, int32_t action, float& last)
{
    // An action whose key code is 0 is skipped entirely, and its last value stays unchanged.
    if (KeyOption().GetKeyCode(action) == 0) return;
    const VInputMap* map = GetInputMap();
    const float value = map ? map->GetTrigger(trigger) : 0.0f;
    // Key-down repeats while the button is held, and key-up comes once, on the first frame it
    // reads zero. Storing the value at the end is what keeps the release from repeating.
    if (value > 0.0f)
        RaiseKeyEvent(VInputCallbacks::OnKeyDown, action);
    else if (last > 0.0f)
        RaiseKeyEvent(VInputCallbacks::OnKeyUp, action);
    last = value;
}
