// Capturing a pad binding: the buttons held together become the binding once all are let go (a left-stick
// direction binds at once). START never binds, and the record-card actions live on the reserved button (the
// one of "AkashicModeChange") while no other action may use it; while that action has no button, nothing is
// reserved. A binding another action holds is taken over only when the player confirms it.
#include "GameClient/Manager/COptionManager.h"

#include "GameClient/Manager/GamePadTriggerState.h"
#include "Platform/OS/DebuggerOutput.h"

namespace
{
constexpr int32_t kStateWaitingForPress = 0;
constexpr int32_t kStateOneHeld = 1;
constexpr int32_t kStateTwoHeld = 2;
constexpr int32_t kStateReleased = 4;
constexpr int32_t kAkashicModeChange = 29;
constexpr int32_t kStartButton = 90;
constexpr uint16_t kPopupPadConflict = 22659;
constexpr uint16_t kPopupStart = 22675;
constexpr uint16_t kPopupReserved = 22679;
constexpr uint16_t kPopupNeedsReserved = 22680;

bool IsAxis(int32_t control)
{
    return control == 84 || control == 85 || control == 87 || control == 88;
}

bool IsLeftStick(int32_t control)
{
    return control == 84 || control == 85;
}

bool IsAkashicButtonAction(int32_t action)
{
    return (action >= 23 && action <= 27) || action == kAkashicModeChange;
}

bool AnswerNothing(int32_t)
{
    return true;
}

// Two or more inputs held: the first in trigger order is the binding's button, the last later one its modifier.
// A left-stick direction among them binds at once.
void CopyHeldInputs(const GamePadTriggerState* inputs, int32_t (&buttons)[2], int32_t& direction, int32_t& state)
{
    state = kStateTwoHeld;
    bool first = true;
    for (int32_t slot = 0; slot < GamePadTriggerState::kListSize; ++slot)
    {
        if (inputs[slot].trigger == 0) continue;
        buttons[first ? 0 : 1] = inputs[slot].trigger;
        if (first) direction = inputs[slot].direction;
        first = false;
        if (IsLeftStick(inputs[slot].trigger)) state = kStateReleased;
    }
}
} // namespace

std::u16string COptionManager::GetPrintScreenPadText() const
{
    const PadKeyBinding binding = m_keyOption.GetPadBinding(CKeyOption::kPrintScreen);
    std::u16string text;
    FormatPadBinding(&binding, &text, false);
    return text;
}

std::u16string COptionManager::PadButtonDisplayName(int32_t code, int32_t direction) const
{
    std::u16string name;
    GetPadButtonName(code, direction, name, false);
    return name;
}

void COptionManager::BeginPadCapture(int32_t page, int32_t action)
{
    m_iCapturePage = page;
    m_iPadCaptureAction = action;
    m_iPadCaptureState = kStateWaitingForPress;
    m_iPadCaptureButton[0] = m_iPadCaptureButton[1] = -1;
    m_bWaitingForBox = false;
}

void COptionManager::ResetCapture()
{
    m_iCapturePage = 0;
    m_iKeyCaptureKind = 0;
    m_iKeyCaptureAction = -1;
    m_iPadCaptureAction = -1;
    m_iPadCaptureState = kStateWaitingForPress;
    m_iPadCaptureButton[0] = m_iPadCaptureButton[1] = -1;
    m_iPadCaptureDirection = 0;
    m_bWaitingForBox = false;
}

bool COptionManager::StepPadCapture(const GamePadTriggerState* inputs, int32_t count)
{
    if (!inputs) return false;
    bool checkRules = true;
    switch (m_iPadCaptureState)
    {
    case kStateWaitingForPress:
        if (count <= 0)
        {
            m_iPadCaptureButton[0] = m_iPadCaptureButton[1] = -1;
            return false;
        }
        if (count >= 2)
        {
            // Buttons first seen in the same poll bind together, as if pressed one after the other.
            CopyHeldInputs(inputs, m_iPadCaptureButton, m_iPadCaptureDirection, m_iPadCaptureState);
            break;
        }
        m_iPadCaptureState = kStateOneHeld;
        for (int32_t slot = 0; slot < GamePadTriggerState::kListSize; ++slot)
        {
            if (inputs[slot].trigger == 0) continue;
            m_iPadCaptureButton[0] = inputs[slot].trigger;
            m_iPadCaptureDirection = inputs[slot].direction;
            if (IsLeftStick(inputs[slot].trigger)) m_iPadCaptureState = kStateReleased;
        }
        break;
    case kStateOneHeld:
        if (count <= 0) m_iPadCaptureState = kStateReleased;
        if (count == 1) checkRules = false;
        if (count >= 2) CopyHeldInputs(inputs, m_iPadCaptureButton, m_iPadCaptureDirection, m_iPadCaptureState);
        break;
    case kStateTwoHeld:
        if (count <= 0) m_iPadCaptureState = kStateReleased;
        if (count == 1) m_iPadCaptureState = kStateOneHeld;
        break;
    default:
        break;
    }
    if (checkRules && CheckPadCaptureRules())
    {
        ResetCapture();
        return true;
    }
    if (m_iPadCaptureState == kStateReleased)
    {
        FinishPadCapture();
        m_iPadCaptureState = kStateWaitingForPress;
        return true;
    }
    return false;
}

bool COptionManager::CheckPadCaptureRules()
{
    const int32_t first = m_iPadCaptureButton[0];
    const int32_t second = m_iPadCaptureButton[1];
    const int32_t reserved = m_keyOption.GetPadBinding(kAkashicModeChange).control;
    const bool akashic = IsAkashicButtonAction(m_iPadCaptureAction);
    uint16_t refusal = 0;
    std::u16string argument;
    if (akashic && IsAxis(first))
    {
        refusal = kPopupReserved;
        argument = PadButtonDisplayName(first, m_iPadCaptureDirection);
    }
    else if (first == kStartButton || second == kStartButton)
        refusal = kPopupStart;
    else if (reserved != -1 && !akashic && (reserved == first || reserved == second))
        refusal = kPopupReserved;
    else if (reserved != -1 && akashic && first != reserved && second != reserved)
        refusal = kPopupNeedsReserved;
    if (refusal == 0) return false;
    if (refusal != kPopupStart && argument.empty()) argument = PadButtonDisplayName(reserved, 0);
    m_iPadCaptureState = kStateWaitingForPress;
    if (IOptionCaptureHost* host = CaptureHost()) host->OpenCapturePopup(refusal, AnswerNothing, argument, {});
    return true;
}

void COptionManager::FinishPadCapture()
{
    OS::OutputDebugString("Released GamePad Key \n");
    const int32_t first = m_iPadCaptureButton[0];
    const int32_t second = m_iPadCaptureButton[1];
    PadKeyBinding binding;
    if (IsAxis(first))
        binding = {PadKeyBinding::kKindAxis, -1, first, m_iPadCaptureDirection};
    else if (first != -1)
        binding = {PadKeyBinding::kKindButton, second, first, 0};
    const int32_t reserved = m_keyOption.GetPadBinding(kAkashicModeChange).control;
    IOptionCaptureHost* host = CaptureHost();
    if (reserved != -1 && ((first == reserved && second == -1) || (second == reserved && first == -1)))
    {
        // The reserved button alone binds nothing; the capture waits for another attempt.
        if (host) host->OpenCapturePopup(kPopupReserved, AnswerNothing, PadButtonDisplayName(reserved, 0), {});
        return;
    }
    const int32_t action = m_iPadCaptureAction;
    std::u16string text;
    FormatPadBinding(&binding, &text, false);
    const int32_t holder = m_keyOption.FindPadBinding(action, binding);
    if (holder != -1 && holder != action && CKeyOption::IsAction(action))
    {
        m_pendingPadBinding = binding;
        m_iPadConflictAction = holder;
        std::u16string holderName;
        m_keyOption.GetActionName(holder, holderName);
        auto takeOver = [this, text](int32_t button)
        {
            if (button != 0)
            {
                m_bWaitingForBox = false;
                return true;
            }
            // A capture that ended while the box was open (the dialog closed) takes nothing over.
            IOptionCaptureHost* current = CaptureHost();
            if (!current || !current->HasOptionDialog() || m_iCapturePage == 0 ||
                !CKeyOption::IsAction(m_iPadCaptureAction))
                return true;
            m_keyOption.SetPadBinding(m_iPadCaptureAction, m_pendingPadBinding);
            current->ShowPadBinding(m_iCapturePage, m_iPadCaptureAction, text);
            m_keyOption.SetPadBinding(m_iPadConflictAction, {PadKeyBinding::kKindNone, 0, -1, 0});
            current->ShowPadBinding(m_iCapturePage, m_iPadConflictAction, u"");
            ResetCapture();
            return true;
        };
        // Until the box is answered nothing is stored; without a box the capture simply goes on.
        if (host && host->OpenCapturePopup(kPopupPadConflict, std::move(takeOver), text, holderName))
            m_bWaitingForBox = true;
        return;
    }
    if (CKeyOption::IsAction(action))
    {
        m_keyOption.SetPadBinding(action, binding);
        if (host && host->HasOptionDialog()) host->ShowPadBinding(m_iCapturePage, action, text);
    }
    ResetCapture();
}
