#pragma once
// The shared client socket connected to a protocol peer on loopback for one test, and given back afterwards.
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/XIOCPClient.h"
#include "tests/Support/ProtocolPeer.h"
#include "tests/Support/SocketPump.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace Testing
{
// Connects the socket to the peer as the program connects to its server; true once both ends see the connection.
[[nodiscard]] inline bool ConnectToPeer(CQMSocket& socket, ProtocolPeer& peer)
{
    return socket.Init(nullptr, XIOCPClient::kPlaceholderHost, XIOCPClient::kPlaceholderPort, 64) &&
           socket.Connect("127.0.0.1", peer.Port()) && PumpSocket(socket, [&] { return socket.IsConnected(); }) &&
           peer.WaitForConnection();
}

// Shuts the connection and sets the socket up for the placeholder host again, as the program starts with it, so
// that the later tests of the same program find the shared socket as they expect.
inline void GiveBackSocket(CQMSocket& socket)
{
    socket.Shutdown(0);
    socket.Init(nullptr, XIOCPClient::kPlaceholderHost, XIOCPClient::kPlaceholderPort, 64);
}
// What the client sent up to now, collected by sending a marker request (the party leave) after it and waiting for
// that: the marker is left out and the peer's list emptied, so the next call sees only what came after.
inline std::vector<PeerMessage> SentBeforeMarker(CQMSocket& socket, ProtocolPeer& peer)
{
    constexpr uint8_t kMarkerMain = 18;
    constexpr uint8_t kMarkerSub = 5;
    socket.send_eSUB_CMD_PARTY_LEAVE();
    EXPECT_TRUE(peer.WaitFor(kMarkerMain, kMarkerSub).has_value()) << "the marker request never arrived";
    std::vector<PeerMessage> sent;
    for (const PeerMessage& message : peer.Received())
        if (message.Main() != kMarkerMain || message.Sub() != kMarkerSub) sent.push_back(message);
    peer.ClearReceived();
    return sent;
}
// What the client sent of one kind up to now, collected as above: the other kinds are dropped with the marker.
inline std::vector<PeerMessage> SentOfKindBeforeMarker(CQMSocket& socket, ProtocolPeer& peer, uint8_t main, uint8_t sub)
{
    std::vector<PeerMessage> sent;
    for (PeerMessage& message : SentBeforeMarker(socket, peer))
        if (message.Main() == main && message.Sub() == sub) sent.push_back(std::move(message));
    return sent;
}
} // namespace Testing
