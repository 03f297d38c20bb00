#pragma once
// Test hooks of the operating-system stand-ins. Only tests include this header.
#include "Platform/OS/Display.h"
#include "Platform/OS/MessageBox.h"
#include "Platform/OS/Shell.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace OS
{
enum class LocaleInfo;
}

namespace OS::Testing
{
// Stops the monotonic clock at the given time; from then on it moves only through these calls.
void SetMonotonicMicroseconds(uint64_t microseconds);
void AdvanceMonotonicMicroseconds(uint64_t microseconds);
void SetTickCount(uint64_t milliseconds);
void AdvanceTickCount(uint64_t milliseconds);
// Holds the wall clock at the given second (UTC) and the local time zone at UTC.
void SetWallClockSeconds(int64_t secondsSince1970);
// The time OS::SleepMicroseconds was asked for while the monotonic clock was held, since the last call.
uint64_t TakeSleptMicroseconds();
// Returns every clock to the system's.
void UseSystemClocks();

struct ShownMessage
{
    ShownKind kind = ShownKind::MessageBox;
    std::string text;
    std::string caption;
    uint32_t type = 0;
    bool operator==(const ShownMessage&) const = default;
};

// Everything shown since the last call, in order.
std::vector<ShownMessage> TakeShownMessages();
// The next box is answered with this button; unqueued boxes get their default button.
void QueueMessageBoxAnswer(int32_t buttonId);
void ClearMessageBoxAnswers();
// Boxes are echoed to standard error unless turned off.
void SetMessageBoxEcho(bool enabled);

// The modes the adapter offers.
void SetDisplayModes(std::vector<DisplayMode> modes);
// The colour the screen shows under the mouse cursor (0x00RRGGBB).
void SetPixelUnderCursor(uint32_t color);

// Every shell request since the last call, in order.
std::vector<ShellRequest> TakeShellRequests();
// The next count shell requests fail (they are still recorded).
void FailShellRequests(uint32_t count);

// The desktop: the primary display's size; the reset gives back a plain desktop (1920 x 1080, mouse speed 10,
// accessibility features offered and off, with their hot keys and prompts).
void SetPrimaryDisplaySize(int32_t width, int32_t height);
void ResetDesktop();
// The main window's frame around its client area (OS::GetClientRect); none until set.
void SetWindowFrame(int32_t width, int32_t height);

// Sets what the thread locale answers; nothing makes the query fail. The reset gives ".", "," and "3;0".
void SetThreadLocaleInfo(LocaleInfo kind, std::optional<std::u16string> answer);
void ResetThreadLocale();

// One answer to a modal dialog: optionally choose a list entry, then send the command (a button id).
struct DialogAnswer
{
    uint32_t command = 0;
    int32_t comboControl = 0;
    int32_t comboPosition = -1;
};
void QueueDialogAnswer(const DialogAnswer& answer);
// The resource ids of the dialogs shown since the last call; forgets answers nobody took.
std::vector<uint32_t> TakeShownDialogs();
// The folder the next folder browser answers with (an empty text answers as a cancel).
void QueueFolderChoice(std::string folder);
// The titles of the folder browsers shown since the last call; forgets choices nobody took.
std::vector<std::string> TakeFolderBrowserTitles();
} // namespace OS::Testing

#include "Platform/OS/Window.h"

namespace OS::Testing
{
// Another program's window, able to send to the main window and to receive copy-data replies.
WindowHandle CreatePeerWindow();
void DestroyPeerWindow(WindowHandle window);

struct ReceivedCopyData
{
    WindowHandle sender = kNoWindow;
    uint32_t kind = 0;
    std::vector<uint8_t> bytes;
    bool operator==(const ReceivedCopyData&) const = default;
};
// Everything the peer received since the last call, in order.
std::vector<ReceivedCopyData> TakeReceivedCopyData(WindowHandle peer);
// Moves the keyboard focus to or from the main window and queues WM_SETFOCUS or WM_KILLFOCUS for it.
void SetWindowFocus(bool focused);
// Empties the main window's queue, gives it the focus again, makes it the active window and closes the browser
// windows; the shell's collection of browser windows can be made again.
void ResetWindow();
// Another program's browser window with its title, showing a page of that location name.
WindowHandle OpenBrowserWindow(std::u16string title, std::u16string locationName);
void CloseBrowserWindow(WindowHandle window);
// While set, the shell's collection of browser windows cannot be made.
void FailShellBrowserWindows(bool fail);
} // namespace OS::Testing

#include "Platform/OS/NetworkAdapters.h"
#include "Platform/OS/SystemInfo.h"

#include <map>
#include <optional>

namespace OS::Testing
{
// Replaces the interface list; nullopt makes it unreadable. UseSystemNetworkAdapters returns to the system's.
void SetNetworkAdapters(std::optional<std::vector<NetworkAdapter>> adapters);
void UseSystemNetworkAdapters();
// Replaces the owner name (nullopt: the system's again).
void SetRegisteredOwner(std::optional<std::string> owner);
// Installs display devices with their properties (none by default).
void SetDisplayDevices(std::vector<std::map<std::string, DisplayProperty>> devices);
} // namespace OS::Testing

#include "Platform/OS/KeyboardHook.h"

namespace OS::Testing
{
bool IsKeyboardHookInstalled();
// Passes one key message through the installed hook; true when the hook swallowed it.
bool FeedKeyboardHook(uint32_t message, uint32_t vkCode, uint32_t flags = 0);
} // namespace OS::Testing

namespace OS::Testing
{
// The next count completion ports fail to be created, as when the system has no handles left.
void FailCompletionPortCreations(uint32_t count);
} // namespace OS::Testing
