#pragma once
// The client socket's main-thread step run in a loop, as the frame loop runs it, while a test waits for what
// the peer sends to arrive.
#include <chrono>
#include <functional>
#include <thread>

#include "GameClient/Network/CQMSocket.h"

namespace Testing
{
// Steps the socket until the condition holds (true) or the time is up (false).
inline bool PumpSocket(CQMSocket& socket, const std::function<bool()>& condition,
                       std::chrono::milliseconds timeout = std::chrono::seconds(5))
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end)
    {
        socket.Process();
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Steps the socket for the whole time, for checking that something does not happen.
inline void PumpSocketFor(CQMSocket& socket, std::chrono::milliseconds duration)
{
    PumpSocket(socket, [] { return false; }, duration);
}
} // namespace Testing
