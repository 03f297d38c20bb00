/*
 * Wraps BSD TCP calls in plain functions that take a descriptor and report failure through the
 * return value. A caller makes a socket with CreateTcpSocket, turns a host text into an address
 * with ResolveIPv4 and hands both to ConnectIPv4, which waits in short polls so that another
 * thread can cancel it. Addresses are in host order at the function boundaries and are swapped
 * only where they meet a system structure. The caller owns the socket and closes it, also after a
 * failed connect.
 */
#include "Platform/OS/Socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace OS
{
namespace
{
constexpr int kCancelPollMilliseconds = 20;

bool SetBlocking(SocketHandle socket, bool blocking)
{
    const int flags = ::fcntl(socket, F_GETFL, 0);
    if (flags < 0)
        return false;
    return ::fcntl(socket, F_SETFL, blocking ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK)) == 0;
}
} // namespace

SocketHandle CreateTcpSocket()
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    return socket < 0 ? kInvalidSocket : socket;
}

void CloseSocket(SocketHandle socket)
{
    if (socket != kInvalidSocket)
        ::close(socket);
}

void ShutdownSocket(SocketHandle socket)
{
    if (socket != kInvalidSocket)
        ::shutdown(socket, SHUT_RDWR);
}

bool SetNoDelay(SocketHandle socket, bool on)
{
    const int value = on ? 1 : 0;
    return ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &value, sizeof(value)) == 0;
}

bool SetLingerReset(SocketHandle socket)
{
    const linger value{1, 0};
    return ::setsockopt(socket, SOL_SOCKET, SO_LINGER, &value, sizeof(value)) == 0;
}

bool ResolveIPv4(const std::string& host, uint32_t& address)
{
    in_addr dotted{};
    if (::inet_pton(AF_INET, host.c_str(), &dotted) == 1)
    {
        address = ntohl(dotted.s_addr);
        return true;
    }
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found)
        return false;
    address = ntohl(reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr);
    ::freeaddrinfo(found);
    return true;
}

std::string FormatIPv4(uint32_t address)
{
    in_addr value{};
    value.s_addr = htonl(address);
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &value, text, sizeof(text));
    return text;
}

std::string GetLocalIPv4(SocketHandle socket)
{
    sockaddr_in local{};
    socklen_t size = sizeof(local);
    if (socket == kInvalidSocket || ::getsockname(socket, reinterpret_cast<sockaddr*>(&local), &size) != 0 ||
        local.sin_family != AF_INET)
        return "0.0.0.0";
    return FormatIPv4(ntohl(local.sin_addr.s_addr));
}

bool ConnectIPv4(SocketHandle socket, uint32_t address, uint16_t port, const std::atomic<bool>& cancel)
{
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(port);
    target.sin_addr.s_addr = htonl(address);
    // Non-blocking mode makes connect return at once with EINPROGRESS, which leaves the waiting to
    // the loop below.
    if (!SetBlocking(socket, false))
        return false;
    bool connected = ::connect(socket, reinterpret_cast<const sockaddr*>(&target), sizeof(target)) == 0;
    if (!connected && errno == EINPROGRESS)
    {
        pollfd waiting{socket, POLLOUT, 0};
        // A cancel is noticed within about 20 ms. A poll that times out or is interrupted by a
        // signal just goes round again.
        while (!cancel.load())
        {
            const int ready = ::poll(&waiting, 1, kCancelPollMilliseconds);
            if (ready < 0 && errno != EINTR)
                break;
            if (ready > 0)
            {
                // Being writable only means that the attempt has ended; SO_ERROR tells whether it
                // succeeded.
                int error = 0;
                socklen_t size = sizeof(error);
                connected = ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
                break;
            }
        }
    }
    // Blocking mode comes back on success and failure alike. The second look at cancel turns a
    // connection that completed during a cancel into false.
    SetBlocking(socket, true);
    return connected && !cancel.load();
}
} // namespace OS
