#include "Platform/OS/CompletionPort.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <future>
#include <latch>
#include <string>
#include <thread>
#include <vector>

namespace
{
class CompletionPortTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
        ASSERT_TRUE(port.Create());
        ASSERT_TRUE(port.Associate(pair[0], kKey));
    }
    void TearDown() override
    {
        port.CloseSocket(pair[0]);
        if (pair[1] >= 0)
            ::close(pair[1]);
    }
    static constexpr uintptr_t kKey = 0x5150;
    int pair[2] = {-1, -1};
    OS::CompletionPort port;
    OS::Overlapped first, second;
};

// Runs GetQueuedCompletion on a thread of its own. A waiter given a moment with nothing queued waits on the sockets
// itself; what it returns must not depend on whether it had got there yet.
class Waiter
{
public:
    explicit Waiter(OS::CompletionPort& port)
        : m_port(port), m_done(std::async(std::launch::async, [&port] {
              OS::Completion completion;
              port.GetQueuedCompletion(completion);
              return completion;
          }))
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The future's own end waits for the thread: one that has not returned is given a marker, and one that does not
    // return even then ends the program, so that a lost wake-up fails the run instead of hanging it.
    ~Waiter()
    {
        if (!m_done.valid() || m_done.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            return;
        m_port.Post(0, 0, OS::CompletionPort::StopMarker());
        if (m_done.wait_for(std::chrono::seconds(10)) == std::future_status::ready)
            return;
        std::fputs("Waiter: a thread waiting for a completion did not return after a marker was posted\n", stderr);
        std::abort();
    }
    Waiter(const Waiter&) = delete;
    Waiter& operator=(const Waiter&) = delete;
    bool Returned() { return m_done.wait_for(std::chrono::seconds(10)) == std::future_status::ready; }
    OS::Completion Result() { return m_done.get(); }

private:
    OS::CompletionPort& m_port;
    std::future<OS::Completion> m_done;
};

// Reads until `wanted` bytes came or none came for ten seconds, so that a send that stopped fails the test instead
// of hanging it; gives what was read.
std::vector<uint8_t> ReadUpTo(int socket, size_t wanted)
{
    std::vector<uint8_t> got;
    uint8_t chunk[65536];
    while (got.size() < wanted)
    {
        pollfd ready{socket, POLLIN, 0};
        if (::poll(&ready, 1, 10000) <= 0)
            break;
        const ssize_t n = ::read(socket, chunk, std::min(sizeof(chunk), wanted - got.size()));
        if (n <= 0)
            break;
        got.insert(got.end(), chunk, chunk + n);
    }
    return got;
}

TEST_F(CompletionPortTest, AReceiveCompletesWithTheBytesThatArrived)
{
    uint8_t buffer[64] = {};
    ASSERT_TRUE(port.Receive(pair[0], &first, buffer, sizeof(buffer)));
    EXPECT_FALSE(port.Receive(pair[0], &second, buffer, sizeof(buffer))) << "one receive at a time";
    ASSERT_EQ(::write(pair[1], "abc", 3), 3);
    OS::Completion done;
    port.GetQueuedCompletion(done);
    EXPECT_TRUE(done.ok);
    EXPECT_EQ(done.bytes, 3u);
    EXPECT_EQ(done.key, kKey);
    EXPECT_EQ(done.overlapped, &first);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 3), "abc");
}

TEST_F(CompletionPortTest, BytesAlreadyThereAreTheCallersAtOnceAndTheRestCompletesAsUsual)
{
    uint8_t buffer[64] = {};
    uint32_t taken = 99;
    ASSERT_EQ(::write(pair[1], "abc", 3), 3);
    ASSERT_TRUE(port.Receive(pair[0], &first, buffer, sizeof(buffer), &taken));
    EXPECT_EQ(taken, 3u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 3), "abc");
    EXPECT_EQ(port.GetQueuedCount(), 0u) << "what was taken at once is not a completion as well";

    // Nothing there: the receive stays pending and completes with what arrives.
    ASSERT_TRUE(port.Receive(pair[0], &second, buffer, sizeof(buffer), &taken));
    EXPECT_EQ(taken, 0u);
    ASSERT_EQ(::write(pair[1], "de", 2), 2);
    OS::Completion done;
    port.GetQueuedCompletion(done);
    EXPECT_EQ(done.overlapped, &second);
    EXPECT_EQ(done.bytes, 2u);

    // The peer's close found at once is a completion all the same, so that it takes the path of every close.
    ::close(pair[1]);
    pair[1] = -1;
    ASSERT_TRUE(port.Receive(pair[0], &first, buffer, sizeof(buffer), &taken));
    EXPECT_EQ(taken, 0u);
    port.GetQueuedCompletion(done);
    EXPECT_EQ(done.overlapped, &first);
    EXPECT_TRUE(done.ok);
    EXPECT_EQ(done.bytes, 0u);
}

TEST_F(CompletionPortTest, ThePeersCloseCompletesWithNoBytes)
{
    uint8_t buffer[64] = {};
    ASSERT_TRUE(port.Receive(pair[0], &first, buffer, sizeof(buffer)));
    ::close(pair[1]);
    pair[1] = -1;
    OS::Completion done;
    port.GetQueuedCompletion(done);
    EXPECT_TRUE(done.ok);
    EXPECT_EQ(done.bytes, 0u);
}

TEST_F(CompletionPortTest, ClosingTheSocketAbortsWhatIsPending)
{
    uint8_t buffer[64] = {};
    ASSERT_TRUE(port.Receive(pair[0], &first, buffer, sizeof(buffer)));
    port.CloseSocket(pair[0]);
    OS::Completion done;
    port.GetQueuedCompletion(done);
    EXPECT_FALSE(done.ok);
    EXPECT_TRUE(done.aborted);
    EXPECT_EQ(done.overlapped, &first);
    EXPECT_FALSE(port.Receive(pair[0], &first, buffer, sizeof(buffer)));
    pair[0] = -1;
}

TEST_F(CompletionPortTest, ALargeSendCompletesOnceEveryByteIsWritten)
{
    std::vector<uint8_t> data(4 * 1024 * 1024);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<uint8_t>(i * 31);
    ASSERT_TRUE(port.Send(pair[0], &first, data.data(), data.size()));
    ASSERT_TRUE(port.Send(pair[0], &second, data.data(), 10));
    std::vector<uint8_t> got;
    std::thread reader([&] { got = ReadUpTo(pair[1], data.size() + 10); });
    OS::Completion done;
    port.GetQueuedCompletion(done);
    EXPECT_EQ(done.overlapped, &first);
    EXPECT_EQ(done.bytes, data.size());
    port.GetQueuedCompletion(done);
    EXPECT_EQ(done.overlapped, &second) << "sends complete in the order posted";
    reader.join();
    ASSERT_EQ(got.size(), data.size() + 10);
    EXPECT_TRUE(std::equal(data.begin(), data.end(), got.begin()));
}

TEST_F(CompletionPortTest, PostedMarkersArriveInOrder)
{
    port.Post(0, 0, OS::CompletionPort::CloseMarker());
    port.Post(0, 0, OS::CompletionPort::StopMarker());
    OS::Completion done;
    port.GetQueuedCompletion(done);
    EXPECT_EQ(done.overlapped, OS::CompletionPort::CloseMarker());
    port.GetQueuedCompletion(done);
    EXPECT_EQ(done.overlapped, OS::CompletionPort::StopMarker());
}

TEST_F(CompletionPortTest, AMarkerPostedWhileTheOnlyWaiterWaitsOnTheSocketsWakesIt)
{
    Waiter waiter(port);
    port.Post(0, 0, OS::CompletionPort::StopMarker());
    ASSERT_TRUE(waiter.Returned());
    EXPECT_EQ(waiter.Result().overlapped, OS::CompletionPort::StopMarker());
}

TEST_F(CompletionPortTest, AReceiveIsCompletedForTheWaiterThatWaitsOnTheSockets)
{
    uint8_t buffer[64] = {};
    ASSERT_TRUE(port.Receive(pair[0], &first, buffer, sizeof(buffer)));
    Waiter waiter(port);
    ASSERT_EQ(::write(pair[1], "abc", 3), 3);
    ASSERT_TRUE(waiter.Returned());
    const OS::Completion done = waiter.Result();
    EXPECT_EQ(done.overlapped, &first);
    EXPECT_EQ(done.bytes, 3u);
}

TEST_F(CompletionPortTest, ASendThatWouldBlockProgressesWhileNoThreadWaitsForCompletions)
{
    // The only caller is busy with a completion of its own while the send fills the socket's buffer many times over.
    std::latch busy(1);
    std::latch release(1);
    std::thread worker([&] {
        OS::Completion completion;
        port.GetQueuedCompletion(completion);
        busy.count_down();
        release.wait();
    });
    port.Post(0, 0, OS::CompletionPort::CloseMarker());
    busy.wait();
    std::vector<uint8_t> data(4 * 1024 * 1024, 0x5a);
    ASSERT_TRUE(port.Send(pair[0], &first, data.data(), data.size()));
    const size_t got = ReadUpTo(pair[1], data.size()).size();
    release.count_down();
    worker.join();
    ASSERT_EQ(got, data.size());
    OS::Completion done;
    port.GetQueuedCompletion(done);
    EXPECT_EQ(done.overlapped, &first);
    EXPECT_EQ(done.bytes, data.size());
}

TEST_F(CompletionPortTest, CloseWhileAThreadWaitsOnTheSocketsLeavesItWaitingOnTheQueue)
{
    uint8_t buffer[64] = {};
    ASSERT_TRUE(port.Receive(pair[0], &first, buffer, sizeof(buffer)));
    Waiter waiter(port);
    port.Close();
    EXPECT_FALSE(port.IsOpen());
    // The receive was aborted and dropped with the queue; the waiter still answers what is posted after.
    port.Post(0, 0, OS::CompletionPort::StopMarker());
    ASSERT_TRUE(waiter.Returned());
    const OS::Completion done = waiter.Result();
    EXPECT_TRUE(done.overlapped == OS::CompletionPort::StopMarker() || (done.overlapped == &first && done.aborted));
}

TEST_F(CompletionPortTest, WaitersThatTakeTurnsOnTheSocketsDeliverEveryByteAndEveryStop)
{
    // Workers as the client runs them: each receive completion posts the next receive, and a stop marker per
    // worker ends them; a completion left queued with nobody woken for it would hang a worker.
    constexpr int kWorkers = 4;
    constexpr size_t kWrites = 2000;
    std::vector<uint8_t> buffer(256);
    std::atomic<size_t> received{0};
    std::vector<std::thread> workers;
    for (int i = 0; i < kWorkers; ++i)
        workers.emplace_back([&] {
            for (;;)
            {
                OS::Completion completion;
                port.GetQueuedCompletion(completion);
                if (completion.overlapped == OS::CompletionPort::StopMarker())
                    return;
                received += completion.bytes;
                if (completion.bytes > 0)
                    port.Receive(pair[0], &first, buffer.data(), buffer.size());
            }
        });
    ASSERT_TRUE(port.Receive(pair[0], &first, buffer.data(), buffer.size()));
    const uint8_t byte = 7;
    for (size_t i = 0; i < kWrites; ++i)
        ASSERT_EQ(::write(pair[1], &byte, 1), 1);
    // A receive lost on the way leaves the count short: the stop markers still end the workers.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (received.load() < kWrites && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    for (int i = 0; i < kWorkers; ++i)
        port.Post(0, 0, OS::CompletionPort::StopMarker());
    for (std::thread& worker : workers)
        worker.join();
    EXPECT_EQ(received.load(), kWrites);
}

TEST_F(CompletionPortTest, ASendLeftPendingWakesAWaiterToWaitOnTheSockets)
{
    // The waiter on the sockets takes its own receive with nothing else pending and hands the sockets to nobody;
    // the other waiter sleeps on the queue. A send that fills the socket's buffer must wake it to go on.
    uint8_t buffer[64] = {};
    ASSERT_TRUE(port.Receive(pair[0], &first, buffer, sizeof(buffer)));
    Waiter polling(port);
    Waiter sleeping(port);
    ASSERT_EQ(::write(pair[1], "abc", 3), 3);
    ASSERT_TRUE(polling.Returned());
    EXPECT_EQ(polling.Result().overlapped, &first);

    std::vector<uint8_t> data(4 * 1024 * 1024, 0x33);
    ASSERT_TRUE(port.Send(pair[0], &second, data.data(), data.size()));
    const size_t got = ReadUpTo(pair[1], data.size()).size();
    EXPECT_EQ(got, data.size());
    ASSERT_TRUE(sleeping.Returned());
    const OS::Completion done = sleeping.Result();
    EXPECT_EQ(done.overlapped, &second);
    EXPECT_EQ(done.bytes, data.size());
}
} // namespace
