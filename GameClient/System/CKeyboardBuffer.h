#pragma once
// The one place where the engine's key, mouse-button, wheel and focus events become the program's key codes
// (engine key + 127; mouse 100 to 107). A ring of the last ten events with their press and release times
// recognises a second press or release of one key within 0.25 s; a key already held is not accepted again,
// so keyboard auto-repeat gives one press.
#include "Platform/Engine/VisCallback.h"

#include <array>
#include <cstdint>

class IKeyboardBufferHost;

struct KeyHistoryEntry
{
    float pressTime = -1.0f;
    float releaseTime = -1.0f;
    int32_t keyCode = 0;
    bool operator==(const KeyHistoryEntry&) const = default;
};

struct BufferedInput
{
    float firstTime = -1.0f;
    float secondTime = -1.0f;
    int32_t value = 0;
};

class CKeyboardBuffer : public IVisCallbackHandler_cl
{
public:
    static constexpr int32_t kHistorySize = 10;
    static constexpr float kDoublePressSeconds = 0.25f;
    static constexpr int32_t kKeyStatePress = 0;
    static constexpr int32_t kKeyStateRelease = 1;
    static constexpr int32_t kKeyStateSecondPress = 2;
    static constexpr int32_t kKeyStateSecondRelease = 3;
    static constexpr int32_t kKeyCodeEsc = 154;
    static constexpr int32_t kKeyCodePrintScreen = 188;

    // The process-wide buffer that start-up creates and shutdown destroys; null outside that span.
    static CKeyboardBuffer* Get();
    static void CreateInstance();
    static void DestroyInstance();

    CKeyboardBuffer();
    ~CKeyboardBuffer() override;
    CKeyboardBuffer(const CKeyboardBuffer&) = delete;
    CKeyboardBuffer& operator=(const CKeyboardBuffer&) = delete;

    void SetHost(IKeyboardBufferHost* host) { m_pHost = host; }
    IKeyboardBufferHost* GetHost() const { return m_pHost; }

    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;

    // 1 when the press or release was recorded, 0 when refused (blocked, or a press of a held key).
    int32_t PushKey(int32_t keyCode, uint8_t releaseFlag);
    void ClearKeyHistory();
    // Forgets every press that has been released, so that no second press is matched against it; the keys still
    // held stay held.
    void ResetKeyTimes();
    // The entry n places behind the newest (0 = newest, valid up to 10).
    const KeyHistoryEntry& GetHistoryEntry(int32_t n) const;
    bool IsKeyHeld(int32_t keyCode) const;
    // Of two held keys, the one pressed later; `a` unless both are held.
    int32_t GetLaterPressedKey(int32_t a, int32_t b) const;
    void ClearAndBlock();
    void UnblockInput() { m_blocked = 0; }

    void RecordClick(int32_t keyCode, uint8_t flag);
    void ResetClick();
    void RecordSecondClick(int32_t value);
    void ResetSecondClick();
    int32_t GetClickKey() const { return m_click.value; }
    uint8_t GetClickFlag() const { return m_clickFlag; }
    int32_t GetSecondClickValue() const { return m_secondClick.value; }

private:
    static constexpr uint32_t kFlagTextFocus = 0x1;

    void OnKeyUp(int32_t keyCode);
    void OnKeyDown(int32_t keyCode);
    void OnMouseButtonUp(int32_t keyCode);
    void OnMouseButtonDown(int32_t keyCode);
    void OnWindowMessage(uint32_t message, uintptr_t wParam);
    // The shared tail of a key or button press: record, dispatch, and a second press within 0.25 s.
    void PressAndDispatch(int32_t keyCode);
    // Clears the history when the text-focus swallowing starts (entering) or ends (leaving).
    void SetTextFocusSwallowing(bool swallowing);
    bool IsKeyCaptureActive() const;
    void Dispatch(int32_t keyCode, int32_t state);
    static float Now();
    // Counts the held entries again after the history was written, so that asking for a key while none is held
    // need not walk the history (empty entries carry key 0 and stay held for it).
    void CountHeldKeys();

    uint32_t m_inputFlags = 0;
    std::array<KeyHistoryEntry, kHistorySize> m_history{};
    BufferedInput m_click;
    BufferedInput m_secondClick;
    uint8_t m_clickFlag = 0;
    int32_t m_head = 0;
    // i mod 10 for i = 0..19, so the walks from the head need no modulo.
    std::array<int32_t, 2 * kHistorySize> m_index{};
    int32_t m_blocked = 0;
    // The entries of a key other than 0 that are held, kept where the history is written.
    int32_t m_heldKeys = 0;
    IKeyboardBufferHost* m_pHost = nullptr;
};
