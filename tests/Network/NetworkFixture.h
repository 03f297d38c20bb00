#pragma once
// A client socket connected over loopback to the protocol peer, and a scene that records what the hub hands
// it. The test thread plays the main thread: Pump runs the per-frame step until a condition holds.
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/RemoteSnapshot.h"
#include "GameClient/Network/RemoteSnapshotObserver.h"
#include "GameClient/Network/XPacket.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/ProtocolPeer.h"
#include "tests/Support/SocketPump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace Testing
{
// What one scene saw: messages with their fields, and error replies with their code.
class RecordingScene : public RemoteSnapshotObserver
{
public:
    struct Seen
    {
        uint8_t main = 0;
        uint8_t sub = 0;
        std::vector<uint8_t> fields;
        bool operator==(const Seen&) const = default;
    };
    using Reaction = std::function<void(XPacket& packet, uint8_t main, uint8_t sub)>;

    RecordingScene() { RemoteSnapshot::GetInstance().Attach(this); }
    ~RecordingScene() override { RemoteSnapshot::GetInstance().Detach(this); }

    void OnPacketError(IRemoteSnapshot& snapshot, uint16_t code) override
    {
        XPacket* packet = snapshot.GetPacket();
        if (!packet)
            return;
        errors.push_back(static_cast<uint16_t>(packet->ReadInt16()));
        if (takesErrors)
            snapshot.TakePacket();
    }
    bool OnPacket(IRemoteSnapshot& snapshot, uint8_t main, const RemoteSnapshotCommand& command) override
    {
        XPacket* packet = snapshot.GetPacket();
        const uint8_t sub = static_cast<uint8_t>(command.sub);
        // A message can be shorter than its main and sub command bytes.
        const size_t start = std::min<size_t>(2, packet->GetPayloadLength());
        seen.push_back({main, sub, std::vector<uint8_t>(packet->GetPayload() + start,
                                                        packet->GetPayload() + packet->GetPayloadLength())});
        if (reaction)
            reaction(*packet, main, sub);
        return true;
    }

    std::vector<Seen> seen;
    std::vector<uint16_t> errors;
    bool takesErrors = true;
    Reaction reaction;
};

class NetworkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(socket->Init(nullptr, XIOCPClient::kPlaceholderHost, XIOCPClient::kPlaceholderPort, 64));
    }
    void TearDown() override { socket->Shutdown(0); }

    // Runs the main thread's step until the condition holds (true) or 5 seconds pass (false).
    bool Pump(const std::function<bool()>& condition) { return Testing::PumpSocket(*socket, condition); }
    // A few steps more, for checking that something does not happen.
    void PumpFor(std::chrono::milliseconds duration) { Testing::PumpSocketFor(*socket, duration); }
    void ConnectNow()
    {
        ASSERT_TRUE(socket->Connect("127.0.0.1", peer.Port()));
        ASSERT_TRUE(Pump([this] { return socket->IsConnected(); }));
        ASSERT_TRUE(peer.WaitForConnection());
    }
    // The lost-connection boxes asked for since the last ForgetDisconnectNotices; without a UI each says so in
    // the log.
    int DisconnectNotices() const
    {
        const std::vector<std::string> lines = log.Lines();
        const auto count = std::count(lines.begin(), lines.end(), kNoDisconnectBoxLine);
        return static_cast<int>(count) - m_noticesForgotten;
    }
    void ForgetDisconnectNotices() { m_noticesForgotten += DisconnectNotices(); }
    static constexpr const char* kNoDisconnectBoxLine = "CQMSocket::OnDisConnect>> No message box for text ID(49613)";

    bool PumpUntilSeen(size_t count)
    {
        return Pump([&] { return scene.seen.size() >= count; });
    }

    LogCapture log;
    ProtocolPeer peer;
    RecordingScene scene;
    std::unique_ptr<CQMSocket> socket = std::make_unique<CQMSocket>();
    int m_noticesForgotten = 0;
};
} // namespace Testing
