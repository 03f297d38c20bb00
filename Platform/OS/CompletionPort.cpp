/*
 * Turns socket readiness into queued completions. Receive and Send record an operation on the
 * socket's channel and try the system call straight away; what would block stays there until
 * PollOnce, run by one thread at a time, tries again. Finished operations pass through Complete
 * into the queue that GetQueuedCompletion empties. m_lock guards the channels, m_queueLock the
 * queue and the thread bookkeeping; where both are held, m_lock is taken first, so code holding
 * m_queueLock must not take m_lock. The eventfd m_wake ends a wait in epoll that a condition
 * variable cannot reach.
 */
#include "Platform/OS/CompletionPort.h"

#include "Platform/OS/Testing.h"

#include <fcntl.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace OS
{
namespace
{
Overlapped g_stopMarker;
Overlapped g_closeMarker;
std::atomic<uint32_t> g_failingCreations{0};
// The port whose sockets this thread waits on, if any: what it completes there it takes itself or hands on.
thread_local const CompletionPort* t_pollingFor = nullptr;

bool TakeFailingCreation()
{
    uint32_t left = g_failingCreations.load();
    // A failed exchange reloads left, so the loop ends by taking one or by seeing 0, and
    // concurrent creations cannot push the count below 0. With a count of 2, two creations fail
    // and the third goes on.
    while (left > 0 && !g_failingCreations.compare_exchange_weak(left, left - 1))
    {
    }
    return left > 0;
}
} // namespace

namespace Testing
{
void FailCompletionPortCreations(uint32_t count)
{
    g_failingCreations = count;
}
} // namespace Testing

Overlapped* CompletionPort::StopMarker()
{
    return &g_stopMarker;
}

Overlapped* CompletionPort::CloseMarker()
{
    return &g_closeMarker;
}

CompletionPort::~CompletionPort()
{
    Close();
}

bool CompletionPort::Create()
{
    if (IsOpen())
        return true;
    if (TakeFailingCreation())
        return false;
    m_epoll = ::epoll_create1(EPOLL_CLOEXEC);
    m_wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    epoll_event wake{};
    wake.events = EPOLLIN;
    wake.data.fd = m_wake;
    if (m_epoll < 0 || m_wake < 0 || ::epoll_ctl(m_epoll, EPOLL_CTL_ADD, m_wake, &wake) != 0)
    {
        // Close copes with a half-built port: it skips descriptors that are -1 and a thread that
        // was not started.
        Close();
        return false;
    }
    {
        // This has to come before the thread starts, because StandbyLoop returns as soon as it
        // finds m_open false.
        std::lock_guard guard(m_queueLock);
        m_open = true;
    }
    m_standby = std::thread([this] { StandbyLoop(); });
    return true;
}

void CompletionPort::Close()
{
    {
        std::unique_lock guard(m_queueLock);
        // From here MayPoll is false, so no thread begins another wait on the sockets.
        m_open = false;
        if (m_polling)
            WakePoller();
        m_standbyReady.notify_all();
        // The descriptors are closed below: no thread may still wait on them.
        m_standbyReady.wait(guard, [this] { return !m_polling; });
    }
    // Joined without m_queueLock, which StandbyLoop needs to get back before it can return.
    if (m_standby.joinable())
        m_standby.join();
    {
        // Aborting keeps m_pending in step. The completions it queues are dropped below unless a
        // waiting caller takes them first.
        std::lock_guard guard(m_lock);
        for (auto& [socket, channel] : m_channels)
            AbortAll(channel);
        m_channels.clear();
    }
    {
        std::lock_guard guard(m_queueLock);
        m_queue.clear();
    }
    if (m_epoll >= 0)
        ::close(m_epoll);
    if (m_wake >= 0)
        ::close(m_wake);
    m_epoll = -1;
    m_wake = -1;
}

bool CompletionPort::Associate(SocketHandle socket, uintptr_t key)
{
    if (!IsOpen() || socket == kInvalidSocket)
        return false;
    // The socket calls run under m_lock, so a blocking one would hold up every other socket of the
    // port.
    const int flags = ::fcntl(socket, F_GETFL, 0);
    if (flags < 0 || ::fcntl(socket, F_SETFL, flags | O_NONBLOCK) != 0)
        return false;
    std::lock_guard guard(m_lock);
    if (m_channels.contains(socket))
        return false;
    epoll_event event{};
    // Edge-triggered: every posted operation first tries its call at once, so an edge is only needed for
    // progress after the system said "would block", and the lock orders that attempt against the edge.
    event.events = EPOLLIN | EPOLLOUT | EPOLLRDHUP | EPOLLET;
    event.data.fd = socket;
    if (::epoll_ctl(m_epoll, EPOLL_CTL_ADD, socket, &event) != 0)
        return false;
    // An edge may come as soon as the socket is added, but PollOnce needs m_lock to handle it and
    // so finds the channel entered.
    m_channels[socket].key = key;
    return true;
}

bool CompletionPort::Receive(SocketHandle socket, Overlapped* overlapped, uint8_t* buffer, size_t size,
                             uint32_t* takenAtOnce)
{
    if (takenAtOnce)
        *takenAtOnce = 0;
    std::lock_guard guard(m_lock);
    const auto found = m_channels.find(socket);
    if (found == m_channels.end() || found->second.hasReceive)
        return false;
    Channel& channel = found->second;
    channel.hasReceive = true;
    // Counted before the attempt, since TryReceive takes the count back when the receive finishes
    // at once.
    ++m_pending;
    channel.receive = Operation{overlapped, buffer, size, 0};
    TryReceive(socket, channel, takenAtOnce);
    if (channel.hasReceive)
        EnsurePoller();
    return true;
}

bool CompletionPort::Send(SocketHandle socket, Overlapped* overlapped, const uint8_t* data, size_t size)
{
    std::lock_guard guard(m_lock);
    const auto found = m_channels.find(socket);
    if (found == m_channels.end())
        return false;
    Channel& channel = found->second;
    // Only the pointer is kept, so the data must stay valid until the completion. The cast lets
    // both directions share Operation; send only reads the bytes.
    channel.sends.push_back(Operation{overlapped, const_cast<uint8_t*>(data), size, 0});
    ++m_pending;
    // With earlier sends queued, the front one is already waiting for the socket to become
    // writable, and the poller carries on from there.
    if (channel.sends.size() == 1)
        TrySend(socket, channel);
    if (!channel.sends.empty())
        EnsurePoller();
    return true;
}

void CompletionPort::CloseSocket(SocketHandle socket)
{
    if (socket == kInvalidSocket)
        return;
    {
        std::lock_guard guard(m_lock);
        const auto found = m_channels.find(socket);
        if (found != m_channels.end())
        {
            ::epoll_ctl(m_epoll, EPOLL_CTL_DEL, socket, nullptr);
            AbortAll(found->second);
            m_channels.erase(found);
        }
    }
    // The channel is removed before the descriptor is closed, because the system may give the
    // number to a new socket at once and Associate refuses a number that still has a channel. A
    // socket without a channel is just closed.
    OS::CloseSocket(socket);
}

void CompletionPort::TryReceive(SocketHandle socket, Channel& channel, uint32_t* takenAtOnce)
{
    if (!channel.hasReceive)
        return;
    for (;;)
    {
        const ssize_t got = ::recv(socket, channel.receive.buffer, channel.receive.size, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        channel.hasReceive = false;
        --m_pending;
        // PollOnce passes no takenAtOnce, so what it reads is queued.
        if (got > 0 && takenAtOnce)
        {
            *takenAtOnce = static_cast<uint32_t>(got);
            return;
        }
        Complete(got >= 0, false, got > 0 ? static_cast<uint32_t>(got) : 0, channel.key, channel.receive.overlapped);
        return;
    }
}

void CompletionPort::TrySend(SocketHandle socket, Channel& channel)
{
    while (!channel.sends.empty())
    {
        Operation& front = channel.sends.front();
        // A partial write continues where it stopped: if 600 of 1000 bytes were taken, the next
        // call offers 400 from offset 600. MSG_NOSIGNAL makes a broken connection an error return
        // instead of a SIGPIPE.
        const ssize_t sent = ::send(socket, front.buffer + front.done, front.size - front.done, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        if (sent < 0)
        {
            // Queued before the pop, because front refers into the deque. The byte count is what
            // was written before the failure, and the sends behind it are still tried, each
            // getting its own completion.
            Complete(false, false, static_cast<uint32_t>(front.done), channel.key, front.overlapped);
            channel.sends.pop_front();
            --m_pending;
            continue;
        }
        front.done += static_cast<size_t>(sent);
        if (front.done < front.size)
            continue;
        Complete(true, false, static_cast<uint32_t>(front.size), channel.key, front.overlapped);
        channel.sends.pop_front();
        --m_pending;
    }
}

void CompletionPort::AbortAll(Channel& channel)
{
    if (channel.hasReceive)
    {
        Complete(false, true, 0, channel.key, channel.receive.overlapped);
        --m_pending;
    }
    channel.hasReceive = false;
    // An aborted send reports the bytes already written, which may be more than 0.
    for (const Operation& send : channel.sends)
        Complete(false, true, static_cast<uint32_t>(send.done), channel.key, send.overlapped);
    m_pending -= static_cast<uint32_t>(channel.sends.size());
    channel.sends.clear();
}

// A caller that polls needs no wake for its own completions, but the internal thread takes nothing
// from the queue, so what it completes has to wake a caller.
void CompletionPort::Complete(bool ok, bool aborted, uint32_t bytes, uintptr_t key, Overlapped* overlapped)
{
    std::lock_guard guard(m_queueLock);
    m_queue.push_back(Completion{ok, aborted, bytes, key, overlapped});
    // A caller that waits on the sockets takes what it completed there itself once its wait is over.
    if (t_pollingFor != this || m_standbyPolls)
        WakeOne();
}

void CompletionPort::WakeOne()
{
    // A sleeping caller is preferred. Without one, the only waiting caller may be inside
    // epoll_wait and is reached through the eventfd; if nobody waits, the completion stays queued
    // for the next call.
    if (m_sleepers > 0)
        m_queueReady.notify_one();
    else if (m_polling && t_pollingFor != this)
        WakePoller();
}

void CompletionPort::EnsurePoller()
{
    std::lock_guard guard(m_queueLock);
    // Sleepers without a poller occur when the last completion was taken with nothing pending; a
    // new pending operation then needs one of them to poll.
    if (MayPoll() && m_sleepers > 0)
        m_queueReady.notify_one();
}

void CompletionPort::WakePoller()
{
    // One write per wait is enough. If it comes too late for the current wait, it ends the next
    // one early, which costs only an extra round.
    if (m_wakeSent)
        return;
    m_wakeSent = true;
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_wake, &one, sizeof(one));
}

void CompletionPort::Post(uint32_t bytes, uintptr_t key, Overlapped* overlapped)
{
    Complete(true, false, bytes, key, overlapped);
}

void CompletionPort::GetQueuedCompletion(Completion& out)
{
    std::unique_lock guard(m_queueLock);
    // Counts the polling caller as well as the sleeping ones, and keeps StandbyLoop off the
    // sockets until the completion is taken.
    ++m_callers;
    while (m_queue.empty())
    {
        if (MayPoll())
        {
            // The wait may end without a completion, for instance after a wake-up, so the queue is
            // checked again.
            BecomePoller(guard, false);
            continue;
        }
        // The internal thread leaves the sockets to a caller.
        if (m_standbyPolls)
            WakePoller();
        ++m_sleepers;
        m_queueReady.wait(guard);
        --m_sleepers;
    }
    out = m_queue.front();
    m_queue.pop_front();
    --m_callers;
    // Another waiter takes the next completion (the wake-ups of its posting may have gone to threads that had
    // been woken already), or the waiting on the sockets that nobody does now while something is pending there;
    // with no caller left the internal thread waits on them.
    if (!m_queue.empty())
        WakeOne();
    else if (m_sleepers > 0 && MayPoll() && m_pending.load() > 0)
        m_queueReady.notify_one();
    if (m_callers == 0 && MayPoll())
        m_standbyReady.notify_one();
}

size_t CompletionPort::GetQueuedCount() const
{
    std::lock_guard guard(m_queueLock);
    return m_queue.size();
}

void CompletionPort::BecomePoller(std::unique_lock<std::mutex>& guard, bool standby)
{
    // Set before the lock is released, so that no second thread starts polling. The lock must be
    // free during PollOnce, which takes m_lock and then, through Complete, m_queueLock.
    m_polling = true;
    m_standbyPolls = standby;
    guard.unlock();
    t_pollingFor = this;
    const bool waited = PollOnce();
    t_pollingFor = nullptr;
    guard.lock();
    m_polling = false;
    m_standbyPolls = false;
    m_wakeSent = false;
    // A failed wait would fail again at once: nobody waits on the sockets any more, as when a poller thread ends.
    if (!waited)
        m_open = false;
    // Both Close and StandbyLoop may be waiting on this condition, so one notification would not
    // do.
    if (!m_open)
        m_standbyReady.notify_all();
}

void CompletionPort::StandbyLoop()
{
    std::unique_lock guard(m_queueLock);
    for (;;)
    {
        m_standbyReady.wait(guard, [this] { return !m_open || (m_callers == 0 && MayPoll()); });
        if (!m_open)
            return;
        BecomePoller(guard, true);
        // Callers that went to sleep while this thread polled now get the queued completion or the
        // polling itself.
        if (m_sleepers > 0 && (!m_queue.empty() || MayPoll()))
            m_queueReady.notify_one();
    }
}

bool CompletionPort::PollOnce()
{
    constexpr int kBatch = 16;
    epoll_event events[kBatch];
    const int ready = ::epoll_wait(m_epoll, events, kBatch, -1);
    // A wait interrupted by a signal counts as done; the caller loops and waits again.
    if (ready < 0)
        return errno == EINTR;
    std::lock_guard guard(m_lock);
    for (int i = 0; i < ready; ++i)
    {
        if (events[i].data.fd == m_wake)
        {
            // Reading resets the eventfd's counter; left set, it would end every later wait at
            // once.
            uint64_t count = 0;
            [[maybe_unused]] const ssize_t got = ::read(m_wake, &count, sizeof(count));
            continue;
        }
        const auto found = m_channels.find(events[i].data.fd);
        // The socket may have been closed between the wait and taking m_lock.
        if (found == m_channels.end())
            continue;
        // Both directions are tried whatever the event was, so hang-ups and errors show up as
        // results of recv or send. A direction with nothing pending returns at once.
        TryReceive(found->first, found->second);
        TrySend(found->first, found->second);
    }
    return true;
}
} // namespace OS
