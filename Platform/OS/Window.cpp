#include "Platform/OS/Window.h"

#include <csignal>
#include <deque>
#include <mutex>

namespace OS
{
namespace
{
volatile std::sig_atomic_t g_closeSignalled = 0;
std::mutex g_queueLock;
std::deque<WindowMessage> g_queue;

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
        message = WindowMessage{kWmClose, 0, 0};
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
} // namespace OS
