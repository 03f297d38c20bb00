#pragma once
// The root of the fixtures that run the program's parts in the test process: the process-wide managers and the
// movie runtime stand-in as they were before the test, put back after it, and a test that made the program call
// a movie name its shipped description lacks fails. The UI fixture and the scene fixture derive from it, so every
// dialog and scene test starts from the same state. It also holds what many of their tests watch, each made only
// when a test first asks for it: the debug log's lines, and a protocol peer on loopback that the client's shared
// socket connects to as the program connects to its server. (The OS clocks are the system's when every test starts
// and after it ends: CleanStartListener.)
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "Platform/UIRuntime/Testing.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/ProcessStateGuard.h"
#include "tests/Support/ProtocolPeer.h"
#include "tests/Support/SampleMovies.h"

namespace Testing
{
class ClientStateFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        processState.Save();
        UIRuntime::Testing::Reset();
    }

    // A derived fixture shuts its own parts down first, then calls this.
    void TearDown() override
    {
        if (m_socketConnected) GiveBackSocket(socket);
        m_socketConnected = false;
        m_peer.reset();
        ExpectNoMissingMovieNames();
        ExpectShippedMoviesDescribed();
        UIRuntime::Testing::Reset();
        processState.Restore();
        m_log.reset();
    }

    // The debug log's lines from this call on: the first call starts the capture, a later one empties it, so that a
    // test calls it just before the part it watches. The capture ends with the test.
    LogCapture& CaptureLog()
    {
        if (m_log)
            m_log->Clear();
        else
            m_log.emplace();
        return *m_log;
    }

    // The test's game server on loopback, listening from the first call on; a test's const helpers read it too.
    ProtocolPeer& Peer() const
    {
        if (!m_peer) m_peer = std::make_unique<ProtocolPeer>();
        return *m_peer;
    }

    // Connects the shared socket to the peer; true once both ends see the connection. The socket is given back to
    // the placeholder host, as the program starts with it, when the test ends.
    [[nodiscard]] bool ConnectPeer()
    {
        m_socketConnected = true;
        return ConnectToPeer(socket, Peer());
    }

    ProcessStateGuard processState;
    // The client's one socket, which the program's senders write to.
    CQMSocket& socket = CPacketParser::GetInstance().GetSocket();

private:
    std::optional<LogCapture> m_log;
    mutable std::unique_ptr<ProtocolPeer> m_peer;
    bool m_socketConnected = false;
};
} // namespace Testing
