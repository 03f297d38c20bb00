#pragma once
// The main window's message queue. SIGINT and SIGTERM arrive here as the window's close message, so the
// program quits through its ordinary shutdown.
//
// Other programs' windows exist only as peers that a test creates. A copy-data message to the main window is
// queued like any other message, its bytes owned by the message; one to a peer lands in the peer's inbox at
// once, so a sender never waits for the receiver.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace OS
{
constexpr uint32_t kWmSetFocus = 0x0007;
constexpr uint32_t kWmKillFocus = 0x0008;
constexpr uint32_t kWmClose = 0x0010;
constexpr uint32_t kWmCopyData = 0x004A;
constexpr uint32_t kWmKeyDown = 0x0100;
constexpr uint32_t kWmKeyUp = 0x0101;
constexpr uint32_t kWmChar = 0x0102;
constexpr uint32_t kWmSysKeyDown = 0x0104;
constexpr uint32_t kWmSysKeyUp = 0x0105;
constexpr uint32_t kWmMouseMove = 0x0200;
constexpr uint32_t kWmLButtonDown = 0x0201;
constexpr uint32_t kWmLButtonUp = 0x0202;
constexpr uint32_t kWmRButtonDown = 0x0204;
constexpr uint32_t kWmRButtonUp = 0x0205;
constexpr uint32_t kWmMouseWheel = 0x020A;
constexpr uint32_t kWmMouseHWheel = 0x020E;
// Key-state flags of mouse messages (wParam).
constexpr uintptr_t kMkLButton = 0x0001;
constexpr uintptr_t kMkRButton = 0x0002;
constexpr uintptr_t kMkShift = 0x0004;
constexpr uintptr_t kMkControl = 0x0008;

// The wheel message's wParam: the turn in the high 16 bits (120 a notch, positive away from the user), the
// key-state flags in the low ones.
constexpr uintptr_t MakeWheelParam(int32_t notches, uintptr_t keyFlags)
{
    constexpr int32_t kDeltaPerNotch = 120;
    return (static_cast<uintptr_t>(static_cast<uint16_t>(static_cast<int16_t>(notches * kDeltaPerNotch))) << 16) |
           keyFlags;
}

// A cursor position as mouse messages carry it: x in the low, y in the high 16 bits.
constexpr intptr_t MakePointParam(int32_t x, int32_t y)
{
    return static_cast<intptr_t>((static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16) |
                                 static_cast<uint16_t>(x));
}

using WindowHandle = uintptr_t;
constexpr WindowHandle kNoWindow = 0;
constexpr WindowHandle kMainWindow = 1;

// What a copy-data message carries: the record's data word and the bytes it points at.
struct CopyData
{
    uint32_t kind = 0;
    std::vector<uint8_t> bytes;
};

struct WindowMessage
{
    uint32_t message = 0;
    uintptr_t wParam = 0;
    intptr_t lParam = 0;
    // Set for kWmCopyData only; wParam then names the sending window.
    std::shared_ptr<const CopyData> copyData;
};

void PostWindowMessage(const WindowMessage& message);
// Takes the oldest message; a close request from a signal comes first. False when none is waiting.
bool PeekWindowMessage(WindowMessage& message);
// Routes SIGINT and SIGTERM to the close message.
void InstallCloseSignalHandlers();
// Whether a close request from a signal waits to be taken, without taking it: work that runs long within one
// frame (a script call) ends early on it, and the frame loop then closes the window as usual.
bool IsCloseSignalPending();

// True for the main window and for every peer window that still exists.
bool IsWindow(WindowHandle window);
// Delivers a copy-data message from `sender` to `target` without waiting; false when `target` is no window.
bool SendCopyData(WindowHandle target, WindowHandle sender, uint32_t kind, std::vector<uint8_t> bytes);
// Whether the main window has the keyboard focus (it starts with it).
bool HasWindowFocus();

// Other programs' top-level windows by their titles: kNoWindow when no window has exactly that title.
WindowHandle FindTopLevelWindow(std::u16string_view title);
// Makes the window the active one; false when it is no window.
bool SetActiveWindow(WindowHandle window);
// The main window until another is made active.
WindowHandle GetActiveWindow();

// A browser window as the shell's collection of open browser windows lists it: the location name its page
// reports and its window.
struct BrowserWindow
{
    std::u16string locationName;
    WindowHandle window = kNoWindow;
};
// The open browser windows, oldest first; false when the collection cannot be made.
bool GetShellBrowserWindows(std::vector<BrowserWindow>& windows);
} // namespace OS
