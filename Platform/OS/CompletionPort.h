#pragma once
// An I/O completion port over epoll. Sockets are associated with a completion key; receives and sends are
// posted with the caller's Overlapped record and complete later, on whichever thread waits in
// GetQueuedCompletion, as (success, bytes, key, overlapped), unless a receive's caller asks for the bytes that
// are there already at once. A 0-byte successful receive means the peer closed. Operations still pending when
// their socket is closed complete as aborted. Post() queues a completion of the caller's own making (the close and
// stop markers of the worker loop).
//
// A thread that waits in GetQueuedCompletion with nothing queued waits on the sockets' readiness itself, one such
// thread at a time (the others wait on the queue): it performs the non-blocking reads and writes that became
// possible and takes the first completion itself, handing the waiting on the sockets to another waiter while
// operations are still pending, so that bytes arriving wake one thread, the one that then handles them. While no
// thread waits in GetQueuedCompletion at all, an internal thread waits on the sockets instead, so that sends
// progress whatever the callers do.
// Completions are delivered first in, first out. Socket buffer sizes are left to the system: Linux has no
// equivalent of sending straight from the caller's buffer, which a zero-sized buffer asked for on Windows.
#include "Platform/OS/Overlapped.h"
#include "Platform/OS/Socket.h"

#include <atomic>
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
    // Aborts what is pending, drops undelivered completions and stops the internal thread; a thread waiting on the
    // sockets in GetQueuedCompletion goes back to waiting on the queue alone.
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

    // Waits on the sockets once and performs what became possible; false when the wait itself failed.
    bool PollOnce();
    void StandbyLoop();
    // The rest run with m_queueLock held.
    bool MayPoll() const { return m_open && !m_polling; }
    void BecomePoller(std::unique_lock<std::mutex>& guard, bool standby);
    void WakeOne();
    void WakePoller();
    // The rest run with m_lock held. After an operation was left pending: a caller waits on the sockets for it.
    void EnsurePoller();
    void TryReceive(SocketHandle socket, Channel& channel, uint32_t* takenAtOnce = nullptr);
    void TrySend(SocketHandle socket, Channel& channel);
    void AbortAll(Channel& channel);
    // Queues a completion and wakes whoever takes it; takes m_queueLock itself and needs no m_lock (Post has none).
    void Complete(bool ok, bool aborted, uint32_t bytes, uintptr_t key, Overlapped* overlapped);

    int m_epoll = -1;
    int m_wake = -1;
    std::thread m_standby;

    std::mutex m_lock; // the channels and every socket call made for them
    std::map<SocketHandle, Channel> m_channels;
    // Receives and sends posted and not completed, changed under m_lock: with none, a caller that takes a
    // completion leaves the waiting on the sockets to whichever caller comes back first, and wakes nobody for it.
    std::atomic<uint32_t> m_pending{0};

    mutable std::mutex m_queueLock;
    std::condition_variable m_queueReady;   // a completion is queued, or the waiting on the sockets is free
    std::condition_variable m_standbyReady; // no caller waits, or the port closes
    std::deque<Completion> m_queue;
    bool m_open = false;         // the sockets may be waited on
    bool m_polling = false;      // a thread waits on the sockets or handles what it found
    bool m_standbyPolls = false; // that thread is the internal one
    bool m_wakeSent = false;     // the thread waiting on the sockets was woken and has not seen it yet
    uint32_t m_callers = 0;      // threads in GetQueuedCompletion
    uint32_t m_sleepers = 0;     // of them, those that wait on the queue
};
} // namespace OS
