/*
 * Subscribes to the engine's input callbacks and turns them into key states for the host.
 * OnHandleCallback sorts the events by sender and hands them to one handler each. The handlers
 * first let key capture, text focus or UI mode divert an event, and what remains goes through
 * PushKey into the history and through Dispatch to the host. The history decides whether a press
 * is new and whether a press or release is the second in quick succession, so it is cleared
 * whenever releases may have been missed.
 */
#include "GameClient/System/CKeyboardBuffer.h"

#include "GameClient/Manager/COptionManager.h"

#include "GameClient/System/IKeyboardBufferHost.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisTimer.h"

#include <algorithm>
#include <memory>

namespace
{
// The constructor and destructor both walk this list, so registration and removal stay matched. A
// callback added here also needs its branch in OnHandleCallback.
VisCallback_cl* const kKeyboardCallbacks[] = {&VInputCallbacks::OnKeyUp, &VInputCallbacks::OnKeyDown,
                                              &VInputCallbacks::OnMouseButtonUp, &VInputCallbacks::OnMouseButtonDown,
                                              &VInputCallbacks::OnPostTranslateMessage};

std::unique_ptr<CKeyboardBuffer> g_keyboardBuffer;

bool IsHeldForOverwrite(const KeyHistoryEntry& entry)
{
    // An empty entry has press time -1; a key pressed at engine time 0 is held all the same.
    return entry.pressTime >= 0.0f && entry.releaseTime < 0.0f;
}

// The extra mouse buttons keep working in UI mode, where the handlers drop the other buttons.
bool IsSideButton(int32_t keyCode)
{
    return keyCode == VMouseButton::kKeyCodes[VMouseButton::kFirstExtra] ||
           keyCode == VMouseButton::kKeyCodes[VMouseButton::kSecondExtra];
}
} // namespace

CKeyboardBuffer* CKeyboardBuffer::Get()
{
    return g_keyboardBuffer.get();
}

void CKeyboardBuffer::CreateInstance()
{
    g_keyboardBuffer = std::make_unique<CKeyboardBuffer>();
    // The option model asks for the held modifier through this.
    COptionManager::SetHeldKeyQuery([](int32_t keyCode) { return g_keyboardBuffer && g_keyboardBuffer->IsKeyHeld(keyCode); });
}

void CKeyboardBuffer::DestroyInstance()
{
    // The query is taken away before the buffer it reads is destroyed.
    COptionManager::SetHeldKeyQuery(nullptr);
    g_keyboardBuffer.reset();
}

CKeyboardBuffer::CKeyboardBuffer()
{
    for (VisCallback_cl* callback : kKeyboardCallbacks)
        callback->RegisterCallback(this);
    for (int32_t i = 0; i < 2 * kHistorySize; ++i)
        m_index[i] = i % kHistorySize;
}

CKeyboardBuffer::~CKeyboardBuffer()
{
    for (VisCallback_cl* callback : kKeyboardCallbacks)
        callback->DeregisterCallback(this);
}

float CKeyboardBuffer::Now()
{
    return Vision::GetTimer()->GetTime();
}

// m_head is the slot of the newest press. Walking i from 10 down to 1 visits m_head first and then
// older slots; m_head + i is at most 19, which the doubled index table covers.
int32_t CKeyboardBuffer::PushKey(int32_t keyCode, uint8_t releaseFlag)
{
    if (m_blocked) return 0;
    if (releaseFlag == 0)
    {
        for (int32_t i = kHistorySize; i >= 1; --i)
        {
            const KeyHistoryEntry& entry = m_history[m_index[m_head + i]];
            // Empty entries carry key 0 and release time -1, so they look held for key 0: a press
            // of key 0 is refused while any slot is empty.
            if (entry.keyCode == keyCode && entry.releaseTime < 0.0f) return 0;
        }
        // Held keys are never overwritten; with all ten held there is no room and the press is refused.
        for (int32_t step = 1; step <= kHistorySize; ++step)
        {
            const int32_t candidate = m_index[m_head + step];
            if (!IsHeldForOverwrite(m_history[candidate]))
            {
                m_head = candidate;
                m_history[m_head] = KeyHistoryEntry{Now(), -1.0f, keyCode};
                CountHeldKeys();
                return 1;
            }
        }
        return 0;
    }
    if (releaseFlag == 1)
    {
        // Stamps the newest entry of the key and stops. A release that matches no entry still
        // returns 1, so it is dispatched all the same.
        for (int32_t i = kHistorySize; i >= 1; --i)
        {
            KeyHistoryEntry& entry = m_history[m_index[m_head + i]];
            if (entry.keyCode == keyCode)
            {
                entry.releaseTime = Now();
                CountHeldKeys();
                break;
            }
        }
    }
    return 1;
}

void CKeyboardBuffer::ClearKeyHistory()
{
    m_history.fill(KeyHistoryEntry{});
    m_head = 0;
    CountHeldKeys();
}

// Wiped entries had been released and so were not in the held count, which is why no recount is
// needed.
void CKeyboardBuffer::ResetKeyTimes()
{
    for (KeyHistoryEntry& entry : m_history)
        if (entry.releaseTime >= 0.0f) entry = KeyHistoryEntry{};
}

void CKeyboardBuffer::CountHeldKeys()
{
    m_heldKeys = static_cast<int32_t>(std::count_if(m_history.begin(), m_history.end(),
                                                    [](const KeyHistoryEntry& entry)
                                                    { return entry.keyCode != 0 && entry.releaseTime < 0.0f; }));
}

const KeyHistoryEntry& CKeyboardBuffer::GetHistoryEntry(int32_t n) const
{
    // With m_head 2 and n 3 the index is 9, which is slot 9: three back across the ring's end.
    // Here n 10 comes round to the newest entry again.
    return m_history[m_index[m_head + kHistorySize - n]];
}

bool CKeyboardBuffer::IsKeyHeld(int32_t keyCode) const
{
    // The shortcut leaves out key 0 because m_heldKeys does not count it.
    if (keyCode != 0 && m_heldKeys == 0) return false;
    for (const KeyHistoryEntry& entry : m_history)
        if (entry.keyCode == keyCode && entry.releaseTime < 0.0f) return true;
    return false;
}

int32_t CKeyboardBuffer::GetLaterPressedKey(int32_t a, int32_t b) const
{
    const KeyHistoryEntry* heldA = nullptr;
    const KeyHistoryEntry* heldB = nullptr;
    for (int32_t i = 0; i < kHistorySize; ++i)
    {
        const KeyHistoryEntry& entry = m_history[m_index[m_head + i]];
        if (entry.keyCode == a && entry.releaseTime < 0.0f)
            heldA = &entry;
        else if (entry.keyCode == b && entry.releaseTime < 0.0f)
            heldB = &entry;
        // Equal press times give b. When a and b are the same key, heldB is never set and the
        // result is a.
        if (heldA && heldB) return heldA->pressTime > heldB->pressTime ? a : b;
    }
    return a;
}

// Keys held at this moment are forgotten, and PushKey refuses everything until UnblockInput.
void CKeyboardBuffer::ClearAndBlock()
{
    ClearKeyHistory();
    m_blocked = 1;
}

void CKeyboardBuffer::RecordClick(int32_t keyCode, uint8_t flag)
{
    const float now = Now();
    m_click = BufferedInput{now, now, keyCode};
    m_clickFlag = flag;
}

void CKeyboardBuffer::ResetClick()
{
    m_click = BufferedInput{};
    m_clickFlag = 0;
}

void CKeyboardBuffer::RecordSecondClick(int32_t value)
{
    const float now = Now();
    m_secondClick = BufferedInput{now, now, value};
}

void CKeyboardBuffer::ResetSecondClick()
{
    m_secondClick = BufferedInput{};
}

void CKeyboardBuffer::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    if (!data) return;
    VisCallback_cl* sender = data->m_pSender;
    if (sender == &VInputCallbacks::OnKeyUp || sender == &VInputCallbacks::OnKeyDown)
    {
        const auto* key = dynamic_cast<const VInputKeyDataObject*>(data);
        if (!key) return;
        if (sender == &VInputCallbacks::OnKeyUp)
            OnKeyUp(key->m_iKey + kKeyCodeOffset);
        else
            OnKeyDown(key->m_iKey == 0 ? 0 : key->m_iKey + kKeyCodeOffset);
        return;
    }
    if (sender == &VInputCallbacks::OnMouseButtonUp || sender == &VInputCallbacks::OnMouseButtonDown)
    {
        const auto* mouse = dynamic_cast<const VInputMouseButtonDataObject*>(data);
        // The button number indexes the key code table below, so it is checked against the range
        // first.
        if (!mouse || mouse->m_iButton < 0 || mouse->m_iButton >= VMouseButton::kCount) return;
        const int32_t keyCode = VMouseButton::kKeyCodes[mouse->m_iButton];
        if (sender == &VInputCallbacks::OnMouseButtonUp)
            OnMouseButtonUp(keyCode);
        else
            OnMouseButtonDown(keyCode);
        return;
    }
    if (sender == &VInputCallbacks::OnPostTranslateMessage)
    {
        if (const auto* message = dynamic_cast<const VWindowsMessageDataObject*>(data))
            OnWindowMessage(message->m_message.message, message->m_message.wParam);
    }
}

// True implies that a host is set, so callers use m_pHost without a further test after it.
bool CKeyboardBuffer::IsKeyCaptureActive() const
{
    return m_pHost && m_pHost->GetKeyCaptureKind() != 0 && !m_pHost->IsKeyCapturePopupOpen();
}

void CKeyboardBuffer::Dispatch(int32_t keyCode, int32_t state)
{
    if (m_pHost) m_pHost->OnKeyInput(keyCode, state);
}

void CKeyboardBuffer::SetTextFocusSwallowing(bool swallowing)
{
    // Acts only on a change of state. Without the clearing, a key pressed before text focus began
    // would stay held, since its release is swallowed, and its next press would be refused as a
    // repeat.
    if (((m_inputFlags & kFlagTextFocus) != 0) == swallowing) return;
    m_inputFlags ^= kFlagTextFocus;
    ClearKeyHistory();
}

void CKeyboardBuffer::OnKeyUp(int32_t keyCode)
{
    if (IsKeyCaptureActive())
    {
        if (keyCode != kKeyCodeEsc)
        {
            m_pHost->OnKeySettingInput(keyCode);
            ClearKeyHistory();
        }
        else if (m_pHost->GetKeyCaptureKind() == 2)
            m_pHost->OnKeySettingInput(keyCode);
        else
            m_pHost->CancelKeySettingInput();
        return;
    }
    // Reached during a capture only while its popup is open, as the branch above has returned
    // otherwise. Print Screen is thus reported in both cases.
    if (keyCode == kKeyCodePrintScreen && m_pHost && m_pHost->GetKeyCaptureKind() != 0)
    {
        m_pHost->OnKeySettingInput(keyCode);
        return;
    }
    if (m_pHost && m_pHost->IsTextFocus())
    {
        int32_t closeKey = 0;
        if (m_pHost->GetCloseKey(closeKey) && closeKey == keyCode) m_pHost->HandleCloseKey();
        SetTextFocusSwallowing(true);
        return;
    }
    SetTextFocusSwallowing(false);
    // Must be worked out before PushKey, because previous refers into the history. After pressing
    // A, then B, and releasing A, this entry is A itself; read after PushKey it would hold the new
    // release time and pass as a second release.
    const KeyHistoryEntry& previous = GetHistoryEntry(1);
    const bool secondRelease = previous.keyCode == keyCode && Now() - previous.releaseTime < kDoublePressSeconds;
    if (PushKey(keyCode, 1) == 1)
    {
        Dispatch(keyCode, kKeyStateRelease);
        if (secondRelease) Dispatch(keyCode, kKeyStateSecondRelease);
    }
}

void CKeyboardBuffer::OnKeyDown(int32_t keyCode)
{
    if (m_pHost && m_pHost->IsTextFocus())
    {
        SetTextFocusSwallowing(true);
        return;
    }
    SetTextFocusSwallowing(false);
    PressAndDispatch(keyCode);
}

void CKeyboardBuffer::PressAndDispatch(int32_t keyCode)
{
    if (PushKey(keyCode, 0) != 1) return;
    Dispatch(keyCode, kKeyStatePress);
    // The entry behind the new press must be the same key, so A, B, A is no double press. Presses
    // at 1.00 s and 1.20 s lie 0.20 s apart and send the press state followed by the second-press
    // state.
    const KeyHistoryEntry& previous = GetHistoryEntry(1);
    if (previous.keyCode == keyCode && Now() - previous.pressTime < kDoublePressSeconds)
        Dispatch(keyCode, kKeyStateSecondPress);
}

void CKeyboardBuffer::OnMouseButtonUp(int32_t keyCode)
{
    if (m_pHost && m_pHost->IsUIMode() && !IsSideButton(keyCode)) return;
    PushKey(keyCode, 1);
    // Sent whatever PushKey returned, so the host learns of the release even while recording is
    // blocked.
    Dispatch(keyCode, kKeyStateRelease);
}

void CKeyboardBuffer::OnMouseButtonDown(int32_t keyCode)
{
    // Capture comes before the UI mode test, so any button can be assigned while the UI is in use.
    if (IsKeyCaptureActive())
    {
        m_pHost->OnKeySettingInput(keyCode);
        return;
    }
    if (m_pHost && m_pHost->IsUIMode() && !IsSideButton(keyCode)) return;
    PressAndDispatch(keyCode);
}

void CKeyboardBuffer::OnWindowMessage(uint32_t message, uintptr_t wParam)
{
    // Keys released while another window has the focus send no event here, so held entries would
    // otherwise stay held.
    if (message == OS::kWmSetFocus || message == OS::kWmKillFocus)
    {
        ClearKeyHistory();
        return;
    }
    if (message == OS::kWmMouseWheel && IsKeyCaptureActive())
    {
        // The high word of wParam is a signed wheel distance: 0xFF88 becomes -120 and counts as
        // down. Without the 16-bit cast it would read as a large positive number.
        const auto delta = static_cast<int16_t>(static_cast<uint16_t>(wParam >> 16));
        m_pHost->OnKeySettingInput(delta > 0 ? VMouseControl::kWheelUp : VMouseControl::kWheelDown);
    }
}
