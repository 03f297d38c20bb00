#pragma once
// An I/O completion port over epoll. Sockets are associated with a completion key; receives and sends are
// posted with the caller's Overlapped record and complete later, on whichever thread waits in
// GetQueuedCompletion, as (success, bytes, key, overlapped), unless a receive's caller asks for the bytes that
// are there already at once. A 0-byte successful receive means the peer closed. Operations still pending when
// their socket is closed complete as aborted. Post() queues a completion of the caller's own making (the close and
// stop markers of the worker loop).
//
// One internal thread waits on epoll and performs the non-blocking reads and writes; completions are
// delivered first in, first out. Socket buffer sizes are left to the system: Linux has no equivalent of
// sending straight from the caller's buffer, which a zero-sized buffer asked for on Windows.
#include "Platform/OS/Overlapped.h"
#include "Platform/OS/Socket.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace OS
{
struct Completion
{
    bool ok = false;      // false: the operation failed (the connection broke) or was aborted
    bool aborted = false; // the socket was closed while the operation was pending
    uint32_t bytes = 0;
    uintptr_t key = 0;
    Overlapped* overlapped = nullptr;
};

class CompletionPort
{
public:
    CompletionPort() = default;
    ~CompletionPort();
    CompletionPort(const CompletionPort&) = delete;
    CompletionPort& operator=(const CompletionPort&) = delete;

    bool Create();
    // Aborts what is pending, drops undelivered completions and stops the internal thread.
    void Close();
    bool IsOpen() const { return m_epoll >= 0; }

    // Makes the socket non-blocking and delivers its completions with this key.
    bool Associate(SocketHandle socket, uintptr_t key);
    // At most one receive per socket is pending; false when the socket is not associated or already has one.
    // With takenAtOnce, bytes that are there already are the caller's at once, their count in *takenAtOnce and no
    // completion queued, so that the caller goes on with them itself; otherwise *takenAtOnce is 0 and the receive
    // completes as any other (the peer's close and a failure always do).
    bool Receive(SocketHandle socket, Overlapped* overlapped, uint8_t* buffer, size_t size,
                 uint32_t* takenAtOnce = nullptr);
    // Sends complete in the order they were posted, each once all its bytes are written.
    bool Send(SocketHandle socket, Overlapped* overlapped, const uint8_t* data, size_t size);
    // Takes the socket off the port (its pending operations complete as aborted) and closes it.
    void CloseSocket(SocketHandle socket);

    void Post(uint32_t bytes, uintptr_t key, Overlapped* overlapped);
    // Waits without a time limit.
    void GetQueuedCompletion(Completion& out);
    size_t GetQueuedCount() const;

    // The two markers the worker loop understands: stop a worker, and a socket was closed.
    static Overlapped* StopMarker();
    static Overlapped* CloseMarker();

private:
    struct Operation
    {
        Overlapped* overlapped = nullptr;
        uint8_t* buffer = nullptr;
        size_t size = 0;
        size_t done = 0;
    };
    struct Channel
    {
        uintptr_t key = 0;
        bool hasReceive = false;
        Operation receive;
        std::deque<Operation> sends;
    };

    void PollLoop();
    // Both run with m_lock held.
    void TryReceive(SocketHandle socket, Channel& channel, uint32_t* takenAtOnce = nullptr);
    void TrySend(SocketHandle socket, Channel& channel);
    void AbortAll(Channel& channel);
    void Complete(bool ok, bool aborted, uint32_t bytes, uintptr_t key, Overlapped* overlapped);

    int m_epoll = -1;
    int m_wake = -1;
    std::thread m_poller;

    std::mutex m_lock; // the channels and every socket call made for them
    std::map<SocketHandle, Channel> m_channels;

    mutable std::mutex m_queueLock;
    std::condition_variable m_queueReady;
    std::deque<Completion> m_queue;
};
} // namespace OS
