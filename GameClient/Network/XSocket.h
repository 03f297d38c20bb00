#pragma once
// The connection's socket and its lock; its address is the completion key of the connection. The handle is
// changed only under the lock; the closed flag is read by the main thread without it.
#include "Platform/OS/Socket.h"

#include <atomic>
#include <mutex>

struct XSocket
{
    std::atomic<OS::SocketHandle> socket{OS::kInvalidSocket};
    std::atomic<bool> closed{false}; // shut down after an error, a protocol fault or the peer's close
    // Held by a worker to hand a receive's messages to the receive queue and post the next receive, and to take
    // the socket down.
    std::mutex lock;

    void Reset()
    {
        socket = OS::kInvalidSocket;
        closed = false;
    }
};
