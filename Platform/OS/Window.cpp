/*
 * Queues messages for the main window and keeps the windows of other programs as two maps, peers
 * with inboxes and browser pages, whose handles come from one shared counter. Posts and copy-data
 * sends append to the queue; PeekWindowMessage takes from its front, after a look at the flag that
 * the signal handler sets. One mutex, g_queueLock, guards the queue, both maps, the focus and the
 * active window, while the signal flag stays outside it. The Testing functions change the same
 * state that the others read.
 */
#include "Platform/OS/Window.h"

#include "Platform/OS/Testing.h"

#include <csignal>
#include <deque>
#include <map>
#include <mutex>
#include <utility>

namespace OS
{
namespace
{
// Written inside a signal handler, so it is a volatile sig_atomic_t and not under g_queueLock: a
// handler that interrupted the lock's holder would deadlock on it.
volatile std::sig_atomic_t g_closeSignalled = 0;
std::mutex g_queueLock;
std::deque<WindowMessage> g_queue;
// Peer windows by handle with their inboxes; handles are never reused.
std::map<WindowHandle, std::vector<Testing::ReceivedCopyData>> g_peers;
// Starts well above kNoWindow (0) and kMainWindow (1), so an issued handle never equals either.
WindowHandle g_nextPeer = 0x1000;
bool g_focused = true;
WindowHandle g_active = kMainWindow;
// Other programs' browser windows by handle, from the same handles as the peers.
struct BrowserPage
{
    std::u16string title;
    std::u16string locationName;
};
std::map<WindowHandle, BrowserPage> g_browsers;
bool g_browserCollectionFails = false;

extern "C" void OnCloseSignal(int)
{
    g_closeSignalled = 1;
}
} // namespace

void PostWindowMessage(const WindowMessage& message)
{
    std::lock_guard lock(g_queueLock);
    g_queue.push_back(message);
}

bool PeekWindowMessage(WindowMessage& message)
{
    if (g_closeSignalled)
    {
        // Several signals before this point collapse into one close message. The queue is not
        // touched, so its oldest message waits for the next call.
        g_closeSignalled = 0;
        message = WindowMessage{kWmClose, 0, 0, nullptr};
        return true;
    }
    std::lock_guard lock(g_queueLock);
    if (g_queue.empty())
        return false;
    message = g_queue.front();
    g_queue.pop_front();
    return true;
}

void InstallCloseSignalHandlers()
{
    // The zeroed flags keep the handler installed after it has run, and let a blocking system call
    // that it interrupts return early with EINTR.
    struct sigaction action{};
    action.sa_handler = OnCloseSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool IsCloseSignalPending()
{
    return g_closeSignalled != 0;
}

bool IsWindow(WindowHandle window)
{
    std::lock_guard lock(g_queueLock);
    return window == kMainWindow || g_peers.contains(window) || g_browsers.contains(window);
}

bool SendCopyData(WindowHandle target, WindowHandle sender, uint32_t kind, std::vector<uint8_t> bytes)
{
    std::lock_guard lock(g_queueLock);
    if (target == kMainWindow)
    {
        // Copies of the message share this one immutable block, so copying a message does not copy
        // its bytes.
        auto data = std::make_shared<const CopyData>(CopyData{kind, std::move(bytes)});
        g_queue.push_back(WindowMessage{kWmCopyData, sender, 0, std::move(data)});
        return true;
    }
    // Only peers have an inbox, so a browser window's handle gives false here.
    const auto peer = g_peers.find(target);
    if (peer == g_peers.end())
        return false;
    peer->second.push_back(Testing::ReceivedCopyData{sender, kind, std::move(bytes)});
    return true;
}

bool HasWindowFocus()
{
    std::lock_guard lock(g_queueLock);
    return g_focused;
}

WindowHandle FindTopLevelWindow(std::u16string_view title)
{
    std::lock_guard lock(g_queueLock);
    // The map runs in handle order, so of two pages with the same title the one opened first is
    // found.
    for (const auto& [window, page] : g_browsers)
        if (page.title == title) return window;
    return kNoWindow;
}

bool SetActiveWindow(WindowHandle window)
{
    std::lock_guard lock(g_queueLock);
    // Repeats the test of IsWindow instead of calling it, because the mutex is not recursive and
    // this function already holds it.
    if (window != kMainWindow && !g_peers.contains(window) && !g_browsers.contains(window)) return false;
    g_active = window;
    return true;
}

WindowHandle GetActiveWindow()
{
    std::lock_guard lock(g_queueLock);
    return g_active;
}

bool GetShellBrowserWindows(std::vector<BrowserWindow>& windows)
{
    std::lock_guard lock(g_queueLock);
    // Emptied before the failure check, so a failed call leaves no old entries with the caller.
    windows.clear();
    if (g_browserCollectionFails) return false;
    for (const auto& [window, page] : g_browsers)
        windows.push_back(BrowserWindow{page.locationName, window});
    return true;
}

namespace Testing
{
WindowHandle CreatePeerWindow()
{
    std::lock_guard lock(g_queueLock);
    const WindowHandle window = g_nextPeer++;
    // The lookup itself inserts an empty inbox, which is what makes the handle count as a window.
    g_peers[window];
    return window;
}

void DestroyPeerWindow(WindowHandle window)
{
    std::lock_guard lock(g_queueLock);
    g_peers.erase(window);
}

std::vector<ReceivedCopyData> TakeReceivedCopyData(WindowHandle peer)
{
    std::lock_guard lock(g_queueLock);
    const auto found = g_peers.find(peer);
    if (found == g_peers.end())
        return {};
    // Hands over the inbox and leaves an empty one, so the peer lives on and a second call returns
    // only what came in between.
    return std::exchange(found->second, {});
}

void SetWindowFocus(bool focused)
{
    std::lock_guard lock(g_queueLock);
    g_focused = focused;
    // Queued even when the focus stays the same: two calls with true give two kWmSetFocus
    // messages.
    g_queue.push_back(WindowMessage{focused ? kWmSetFocus : kWmKillFocus, 0, 0, nullptr});
}

void ResetWindow()
{
    std::lock_guard lock(g_queueLock);
    g_queue.clear();
    g_focused = true;
    g_active = kMainWindow;
    g_browsers.clear();
    g_browserCollectionFails = false;
}

WindowHandle OpenBrowserWindow(std::u16string title, std::u16string locationName)
{
    std::lock_guard lock(g_queueLock);
    const WindowHandle window = g_nextPeer++;
    g_browsers[window] = BrowserPage{std::move(title), std::move(locationName)};
    return window;
}

void CloseBrowserWindow(WindowHandle window)
{
    std::lock_guard lock(g_queueLock);
    g_browsers.erase(window);
    // Keeps GetActiveWindow from returning the handle of a window that is gone.
    if (g_active == window) g_active = kMainWindow;
}

void FailShellBrowserWindows(bool fail)
{
    std::lock_guard lock(g_queueLock);
    g_browserCollectionFails = fail;
}
} // namespace Testing
} // namespace OS
