#pragma once
// Routes the program's UI events and the raw input the UI cares about: hands UI callback data to the panels,
// turns key releases into the global UI keys (Enter, Tab, space, Escape, Backspace, Shift), follows the IME
// through the window messages, lets the player drag a borderless window by its top strip, owns the mouse
// cursors and records the time of the player's last input.
#include <array>
#include <cstdint>

#include "GameClient/UI/Framework/Fwd.h"
#include "Platform/Engine/VisCallback.h"
#include "Platform/OS/Cursor.h"

namespace OS
{
struct WindowMessage;
}

class VUserInterfaceHandler : public IVisCallbackHandler_cl
{
public:
    static constexpr int32_t kCursorCount = 15;
    static constexpr const char* kCursorFiles[kCursorCount] = {"GameEtc\\cursor_nomal.CUR",
                                                               "GameEtc\\Cursor_Disassemble_NO.cur",
                                                               "GameEtc\\Cursor_Disassemble_OK.cur",
                                                               "GameEtc\\Repair_NO.cur",
                                                               "GameEtc\\Repair_OK.cur",
                                                               "GameEtc\\Cursor_Sell_NO.cur",
                                                               "GameEtc\\Cursor_Sell_OK.cur",
                                                               "GameEtc\\cursor_seal_NO.cur",
                                                               "GameEtc\\cursor_seal_OK.cur",
                                                               "GameEtc\\cursor_restore_NO.cur",
                                                               "GameEtc\\cursor_restore_OK.cur",
                                                               "GameEtc\\cursor_buildup_NO.cur",
                                                               "GameEtc\\cursor_buildup_OK.cur",
                                                               "GameEtc\\cursor_synthesis_NO.cur",
                                                               "GameEtc\\cursor_synthesis_OK.cur"};

    enum ImeState : int32_t
    {
        kImeNone = 0,
        kImeComposing = 1,
        kImeEnded = 2,
        kImeTraditionalChinese = 3
    };

    ~VUserInterfaceHandler() override;

    void Init();
    void Deinit();
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;
    // True when the message is handled.
    bool OnWindowMessage(const OS::WindowMessage& message);
    bool SetCursorType(int32_t type, bool notifyMovie);
    bool RestoreCursorType(bool notifyMovie);
    void ResetIdleTime();
    bool IsIdleTooLong() const { return false; }

    int32_t GetCursorType() const { return m_cursorType; }
    int32_t GetPreviousCursorType() const { return m_previousCursorType; }
    int32_t GetImeState() const { return m_imeState; }
    bool IsJapaneseLayout() const { return m_japaneseLayout; }
    bool IsJapaneseComposition() const { return m_japaneseComposition; }
    int64_t GetLastActivityTime() const { return m_lastActivityTime; }
    OS::CursorHandle GetCursorHandle(int32_t type) const;

private:
    void OnKeyReleased(int32_t key);
    void OnEnterReleased();
    bool RaiseCursorChange(int32_t type, bool notifyMovie);
    void DragBorderlessWindow(const OS::WindowMessage& message);

    int32_t m_cursorType = 0;
    int32_t m_previousCursorType = -1;
    OS::CursorHandle m_savedCursor = OS::kNoCursor;
    std::array<OS::CursorHandle, kCursorCount> m_cursors{};
    bool m_japaneseLayout = false;
    bool m_japaneseComposition = false;
    int32_t m_imeState = kImeNone;
    int64_t m_lastActivityTime = 0;
    bool m_registered = false;
};
