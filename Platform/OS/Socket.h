#pragma once
// TCP sockets as the Winsock calls of the client used them, over BSD sockets. Handles are plain file
// descriptors; kInvalidSocket marks none. IPv4 only, as the client was.
#include <atomic>
#include <cstdint>
#include <string>

namespace OS
{
using SocketHandle = int;
constexpr SocketHandle kInvalidSocket = -1;

// A blocking TCP socket (it becomes non-blocking when a completion port takes it).
SocketHandle CreateTcpSocket();
void CloseSocket(SocketHandle socket);
// Both directions; the peer sees the end of the stream. Safe on a socket that is already shut down.
void ShutdownSocket(SocketHandle socket);

bool SetNoDelay(SocketHandle socket, bool on);
// SO_LINGER on with time 0: closing resets the connection instead of draining it.
bool SetLingerReset(SocketHandle socket);

// Dotted address first, a name look-up otherwise; the address is in host order.
bool ResolveIPv4(const std::string& host, uint32_t& address);
std::string FormatIPv4(uint32_t address);
// The socket's local address as dotted text, "0.0.0.0" when there is none.
std::string GetLocalIPv4(SocketHandle socket);

// Connects like a blocking connect, but gives up (false) as soon as cancel becomes true, so that a shutdown
// never waits for the system's connect time-out.
bool ConnectIPv4(SocketHandle socket, uint32_t address, uint16_t port, const std::atomic<bool>& cancel);
} // namespace OS
