// The framing of received bytes into messages, their unscrambling and their dispatch: the input is what one
// receive brought on a live connection (a socket pair the completion port knows). Every whole message is
// unscrambled, queued and dispatched, and read field by field as its own bytes say, the way a handler might;
// a bad length or key closes the connection. Nothing reads outside the receive buffer or the queue.
#include "fuzz/FuzzTarget.h"

#include "GameClient/Network/XIOCPClient.h"
#include "GameClient/Network/XOverLab.h"
#include "GameClient/Network/XPacket.h"
#include "Platform/OS/CompletionPort.h"
#include "tests/Support/PacketFieldWalk.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

namespace
{
class FramingClient : public XIOCPClient
{
public:
    FramingClient()
    {
        if (!Init(nullptr, kPlaceholderHost, kPlaceholderPort, 16))
            Fuzz::Fail("the transport did not start");
    }

    void Feed(const uint8_t* data, size_t size)
    {
        int pair[2] = {-1, -1};
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0)
            Fuzz::Fail("no socket pair");
        {
            std::lock_guard guard(m_socket.lock);
            m_socket.socket = pair[0];
            m_socket.closed = false;
        }
        GetPort()->Associate(pair[0], reinterpret_cast<uintptr_t>(&m_socket));
        XOverLab* buffer = AllocXIO(XOverLab::kKindRecv, pair[0]);
        if (!buffer)
            Fuzz::Fail("no receive buffer");
        const size_t length = std::min<size_t>(size, buffer->capacity);
        if (length > 0)
            std::memcpy(buffer->data, data, length);
        OnRecv(&m_socket, buffer, static_cast<uint32_t>(length));
        Process();
        CloseSocket();
        ::close(pair[1]);
        // The receive the completion posted comes back to the pool on a worker once the socket has closed.
        for (int i = 0; i < 20000 && GetIoBuffersInUse() > 0; ++i)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        if (GetIoBuffersInUse() > 0)
            Fuzz::Fail("a receive buffer never came back");
    }

    bool OnPacket(XPacket& packet) override
    {
        Testing::ReadFieldsAsTheirBytesSay(packet);
        return true;
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FramingClient client;
    client.Feed(data, size);
    return 0;
}
