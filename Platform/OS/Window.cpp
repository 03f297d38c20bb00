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
volatile std::sig_atomic_t g_closeSignalled = 0;
std::mutex g_queueLock;
std::deque<WindowMessage> g_queue;
// Peer windows by handle with their inboxes; handles are never reused.
std::map<WindowHandle, std::vector<Testing::ReceivedCopyData>> g_peers;
WindowHandle g_nextPeer = 0x1000;
bool g_focused = true;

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
    return window == kMainWindow || g_peers.contains(window);
}

bool SendCopyData(WindowHandle target, WindowHandle sender, uint32_t kind, std::vector<uint8_t> bytes)
{
    std::lock_guard lock(g_queueLock);
    if (target == kMainWindow)
    {
        auto data = std::make_shared<const CopyData>(CopyData{kind, std::move(bytes)});
        g_queue.push_back(WindowMessage{kWmCopyData, sender, 0, std::move(data)});
        return true;
    }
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

namespace Testing
{
WindowHandle CreatePeerWindow()
{
    std::lock_guard lock(g_queueLock);
    const WindowHandle window = g_nextPeer++;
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
    return std::exchange(found->second, {});
}

void SetWindowFocus(bool focused)
{
    std::lock_guard lock(g_queueLock);
    g_focused = focused;
    g_queue.push_back(WindowMessage{focused ? kWmSetFocus : kWmKillFocus, 0, 0, nullptr});
}

void ResetWindow()
{
    std::lock_guard lock(g_queueLock);
    g_queue.clear();
    g_focused = true;
}
} // namespace Testing
} // namespace OS
