// Capturing a pad binding: the buttons held together become the binding once all are let go (a left-stick
// direction binds at once). START never binds, and the record-card actions live on the reserved button (the
// one of "AkashicModeChange") while no other action may use it.
#include "GameClient/Manager/COptionManager.h"

#include "GameClient/Manager/GamePadTriggerState.h"

namespace
{
constexpr int32_t kStateWaitingForPress = 0;
constexpr int32_t kStateOneHeld = 1;
constexpr int32_t kStateTwoHeld = 2;
constexpr int32_t kStateReleased = 4;
constexpr int32_t kAkashicModeChange = 29;
constexpr int32_t kStartButton = 90;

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
} // namespace

void COptionManager::BeginPadCapture(int32_t page, int32_t action)
{
    m_iCapturePage = page;
    m_iPadCaptureAction = action;
    m_iPadCaptureState = kStateWaitingForPress;
    m_iPadCaptureButton[0] = m_iPadCaptureButton[1] = -1;
    m_bPadCaptureWaiting = false;
}

void COptionManager::ResetCapture()
{
    m_iCapturePage = 0;
    m_iPadCaptureAction = -1;
    m_iPadCaptureState = kStateWaitingForPress;
    m_iPadCaptureButton[0] = m_iPadCaptureButton[1] = -1;
    m_iPadCaptureDirection = 0;
    m_bPadCaptureWaiting = false;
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
            m_iPadCaptureState = kStateTwoHeld;
            checkRules = false;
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
        if (count >= 2)
        {
            m_iPadCaptureState = kStateTwoHeld;
            bool first = true;
            for (int32_t slot = 0; slot < GamePadTriggerState::kListSize; ++slot)
            {
                if (inputs[slot].trigger == 0) continue;
                m_iPadCaptureButton[first ? 0 : 1] = inputs[slot].trigger;
                if (first) m_iPadCaptureDirection = inputs[slot].direction;
                first = false;
                if (IsLeftStick(inputs[slot].trigger)) m_iPadCaptureState = kStateReleased;
            }
        }
        break;
    case kStateTwoHeld:
        if (count <= 0) m_iPadCaptureState = kStateReleased;
        if (count == 1) m_iPadCaptureState = kStateOneHeld;
        break;
    default:
        break;
    }
    if (checkRules && IsPadCaptureRefused())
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

bool COptionManager::IsPadCaptureRefused() const
{
    const int32_t first = m_iPadCaptureButton[0];
    const int32_t second = m_iPadCaptureButton[1];
    const int32_t reserved = m_keyOption.GetPadBinding(kAkashicModeChange).control;
    const bool akashic = IsAkashicButtonAction(m_iPadCaptureAction);
    if (akashic && IsAxis(first)) return true;
    if (first == kStartButton || second == kStartButton) return true;
    if (!akashic && (reserved == first || reserved == second)) return true;
    return akashic && first != reserved && second != reserved;
}

void COptionManager::FinishPadCapture()
{
    const int32_t first = m_iPadCaptureButton[0];
    const int32_t second = m_iPadCaptureButton[1];
    PadKeyBinding binding;
    if (IsAxis(first))
        binding = {PadKeyBinding::kKindAxis, -1, first, m_iPadCaptureDirection};
    else if (first != -1)
        binding = {PadKeyBinding::kKindButton, second, first, 0};
    const int32_t reserved = m_keyOption.GetPadBinding(kAkashicModeChange).control;
    if ((first == reserved && second == -1) || (second == reserved && first == -1)) return;
    // A binding another action holds waits for the player to confirm taking it over; until that box is
    // answered nothing is stored and the capture goes on.
    const int32_t holder = m_keyOption.FindPadBinding(m_iPadCaptureAction, binding);
    if (holder != -1 && holder != m_iPadCaptureAction && CKeyOption::IsAction(m_iPadCaptureAction)) return;
    if (CKeyOption::IsAction(m_iPadCaptureAction)) m_keyOption.SetPadBinding(m_iPadCaptureAction, binding);
    ResetCapture();
}
