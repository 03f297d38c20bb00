#pragma once
// The shared client socket connected to a protocol peer on loopback for one test, and given back afterwards.
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/XIOCPClient.h"
#include "tests/Support/ProtocolPeer.h"
#include "tests/Support/SocketPump.h"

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
} // namespace Testing
