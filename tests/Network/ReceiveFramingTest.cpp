#include "GameClient/Network/CQMSocket.h"

#include "GameClient/Network/XOverLab.h"
#include "GameClient/Network/XSocket.h"
#include "Platform/OS/CompletionPort.h"
#include "tests/Network/NetworkFixture.h"
#include "tests/Support/PacketFieldWalk.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace
{
// Hands arbitrary bytes to the receive completion as if one receive had brought them, on a socket pair that
// the port knows, so that the completion can post its next receive as it would on a live connection.
class FramingHarness : public CQMSocket
{
public:
    bool Feed(const std::vector<uint8_t>& bytes)
    {
        int pair[2] = {-1, -1};
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0)
            return false;
        {
            std::lock_guard guard(m_socket.lock);
            m_socket.socket = pair[0];
            m_socket.closed = false;
        }
        GetPort()->Associate(pair[0], reinterpret_cast<uintptr_t>(&m_socket));
        XOverLab* buffer = AllocXIO(XOverLab::kKindRecv, pair[0]);
        if (!buffer)
            return false;
        const size_t size = std::min<size_t>(bytes.size(), buffer->capacity);
        if (size > 0)
            std::memcpy(buffer->data, bytes.data(), size);
        OnRecv(&m_socket, buffer, static_cast<uint32_t>(size));
        Process();
        CloseSocket();
        ::close(pair[1]);
        // The receive that the completion posted comes back to the pool on a worker once the socket has
        // closed; the next round must not start before it is back, or a busy machine runs the pool dry. A loaded
        // machine can take seconds to schedule that worker.
        for (int i = 0; i < 10000 && GetIoBuffersInUse() > 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return GetIoBuffersInUse() == 0;
    }
    bool WasClosed() const { return m_socket.closed.load(); }
};
} // namespace

TEST(ReceiveFramingTest, AnyReceivedBytesFrameReadAndDispatchWithoutHarm)
{
    Testing::RecordingScene scene;
    Testing::LogCapture log;
    // Every message is read field by field the way a handler might, driven by its own bytes.
    scene.reaction = [](XPacket& packet, uint8_t, uint8_t) { Testing::ReadFieldsAsTheirBytesSay(packet); };
    auto harness = std::make_unique<FramingHarness>();
    ASSERT_TRUE(harness->Init(nullptr, XIOCPClient::kPlaceholderHost, XIOCPClient::kPlaceholderPort, 16));
    uint32_t seed = 777;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 8;
    };
    size_t dispatched = 0;
    for (int round = 0; round < 500; ++round)
    {
        // A few plausible frames (lengths near the real ones, known and unknown key indices), then noise.
        std::vector<uint8_t> bytes;
        const int frames = static_cast<int>(next() % 4);
        for (int f = 0; f < frames; ++f)
        {
            const size_t length = next() % 40;
            bytes.push_back(static_cast<uint8_t>(next() % 10));
            bytes.push_back(0);
            bytes.push_back(static_cast<uint8_t>(length));
            bytes.push_back(0);
            bytes.push_back(1);
            for (size_t i = 5; i < length; ++i)
                bytes.push_back(static_cast<uint8_t>(next()));
        }
        const size_t noise = next() % 12;
        for (size_t i = 0; i < noise; ++i)
            bytes.push_back(static_cast<uint8_t>(next()));
        const size_t before = scene.seen.size();
        ASSERT_TRUE(harness->Feed(bytes));
        dispatched += scene.seen.size() - before;
    }
    EXPECT_GT(dispatched, 100u) << "the well-formed frames got through";
    harness->Shutdown(0);
    EXPECT_EQ(harness->GetIoBuffersInUse(), 0u);
}
