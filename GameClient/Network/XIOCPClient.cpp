#include "GameClient/Network/XIOCPClient.h"

#include "GameClient/Network/CProtocolSettings.h"
#include "GameClient/Network/CScrambleKeyTable.h"
#include "GameClient/Network/XOverLab.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Network/XRecvQueue.h"
#include "GameClient/Network/cIoContextPool.h"
#include "Platform/OS/CompletionPort.h"

#include <cstring>
#include <utility>

namespace
{
constexpr int32_t kConnectSucceeded = 0;
constexpr int32_t kConnectFailed = -1;

// The key table of the receive completion this worker runs, taken once at its start, so that its framing's check
// of the keys and its unscrambling on the copy into the queue use one table though a connect may replace it.
thread_local std::shared_ptr<const CScrambleKeyTable> t_completionKeys;
} // namespace

XIOCPClient::XIOCPClient()
    : m_keys(std::make_shared<const CScrambleKeyTable>()), m_dispatchPacket(std::make_unique<XPacket>())
{
}

XIOCPClient::~XIOCPClient()
{
    XIOCPClient::Shutdown(0);
}

bool XIOCPClient::Init(void* userData, const char* host, uint16_t port, size_t poolSize)
{
    if (m_initialised)
        return true;
    m_poolSize = poolSize ? poolSize : XIOPool::DEFAULT_MAX_USER;
    if (!InitSkeleton(host, port, m_poolSize))
        return false;
    m_socket.Reset();
    m_contextPool = std::make_unique<cIoContextPool>(kContextBufferSize);
    m_queue = std::make_unique<XRecvQueue>(*m_contextPool);
    m_state = kStateConnecting;
    m_initialised = true;
    return true;
}

void XIOCPClient::Shutdown(uint32_t waitMilliseconds)
{
    m_state = kStateShutDown;
    m_connectCancel = true;
    {
        std::lock_guard guard(m_connectLock);
        if (m_connectThread.joinable())
        {
            Log("Shutdown :: WaitForSingleObjectEx");
            // The attempt gives up as soon as it sees the cancel flag, so the join is short.
            m_connectThread.join();
        }
        m_connectInFlight = false;
    }
    CloseSocket();
    // Workers stop before the queue and pools they fill go away.
    XTCPSkeleton::Shutdown(waitMilliseconds);
    m_queue.reset();
    m_contextPool.reset();
    m_connectSucceeded = false;
    m_connectFailed = false;
    m_initialised = false;
}

bool XIOCPClient::Connect(const char* host, uint16_t port)
{
    if (!m_initialised || m_connectInFlight.load() || !ResolveServer(host, port))
        return false;
    m_keys.store(std::make_shared<const CScrambleKeyTable>(CProtocolSettings::GetInstance().GetKeys()));
    m_attempts = 0;
    return ConnectAttempt();
}

bool XIOCPClient::ConnectAttempt()
{
    std::lock_guard guard(m_connectLock);
    if (m_connectInFlight.load() || m_state.load() == kStateShutDown || m_attempts >= kMaxAttempts)
        return false;
    if (m_connectThread.joinable())
        m_connectThread.join();
    CloseSocket();
    const OS::SocketHandle socket = OS::CreateTcpSocket();
    if (socket == OS::kInvalidSocket)
        return false;
    {
        std::lock_guard socketGuard(m_socket.lock);
        m_socket.socket = socket;
        m_socket.closed = false;
    }
    m_state = kStateConnecting;
    m_connectCancel = false;
    m_connectInFlight = true;
    m_connectThread = std::thread([this, socket] { ConnectThread(socket); });
    ++m_attempts;
    return true;
}

void XIOCPClient::ConnectThread(OS::SocketHandle socket)
{
    if (m_state.load() == kStateShutDown)
    {
        m_connectInFlight = false;
        return;
    }
    const bool connected = OS::ConnectIPv4(socket, m_serverAddress, m_serverPort, m_connectCancel);
    if (!connected)
    {
        Log("XIOCPClient::ConnectThread :: connect Error [addr : %s][port : %u] ",
            OS::FormatIPv4(m_serverAddress.load()).c_str(), m_serverPort.load());
    }
    XOverLab* buffer = AllocXIO(XOverLab::kKindConnect, socket);
    if (!buffer)
    {
        m_connectInFlight = false;
        return;
    }
    const int32_t result = connected ? kConnectSucceeded : kConnectFailed;
    std::memcpy(buffer->data, &result, sizeof(result));
    buffer->count = 1;
    PostToPort(1, nullptr, buffer);
}

bool XIOCPClient::OnEtcEvent(XOverLab* buffer)
{
    if (!buffer)
    {
        Log("XIOCPClient::OnEtcEvent :: IS_NULL<XOverLab>(pOverLab)");
        return false;
    }
    std::lock_guard guard(m_connectLock);
    if (m_connectThread.joinable())
        m_connectThread.join();
    int32_t result = kConnectFailed;
    std::memcpy(&result, buffer->data, sizeof(result));
    if (m_state.load() != kStateShutDown)
    {
        if (result == kConnectFailed)
        {
            m_connectFailed = true;
        }
        else
        {
            std::lock_guard socketGuard(m_socket.lock);
            if (m_socket.socket.load() == buffer->socket && SetSocket())
            {
                // Only a connecting client comes up: a reconnect or a shutdown that the main thread asked for
                // meanwhile stands, and takes the socket down itself.
                uint8_t connecting = kStateConnecting;
                if (m_state.compare_exchange_strong(connecting, kStateConnected))
                    m_connectSucceeded = true;
            }
            else
            {
                Log("XIOCPClient::OnEtcEvent :: if( false == SetSocket() )");
                if (GetPort())
                    GetPort()->CloseSocket(m_socket.socket.load());
                m_socket.Reset();
            }
        }
    }
    m_connectInFlight = false;
    FreeXIO(buffer);
    return true;
}

bool XIOCPClient::SetSocket()
{
    const OS::SocketHandle socket = m_socket.socket.load();
    if (socket == OS::kInvalidSocket || !OS::SetNoDelay(socket, true) || !OS::SetLingerReset(socket))
        return false;
    if (!GetPort() || !GetPort()->Associate(socket, reinterpret_cast<uintptr_t>(&m_socket)))
        return false;
    XOverLab* buffer = AllocXIO(XOverLab::kKindRecv, socket);
    return buffer && XRecv(buffer);
}

bool XIOCPClient::RequestReconnect(const char* host, uint16_t port)
{
    m_host = host ? host : "";
    m_port = port;
    m_state = kStateReconnectRequested;
    return true;
}

bool XIOCPClient::Send(XPacket& packet)
{
    if (!IsConnected())
        return false;
    XOverLab* buffer = AllocXIO(XOverLab::kKindSend, m_socket.socket.load());
    if (!buffer)
    {
        Log("XIOCPClient::Send ==> empty m_xIOPool ");
        return false;
    }
    buffer->secret = packet.IsSecret();
    uint16_t length = 0;
    if (!packet.EncodeScrambled(*m_keys.load(), buffer->data, buffer->capacity, length))
    {
        FreeXIO(buffer);
        return false;
    }
    buffer->count = length;
    return XSend(buffer);
}

bool XIOCPClient::Disconnect()
{
    if (!IsConnected())
        return false;
    ReportLostConnection();
    return true;
}

void XIOCPClient::ReportLostConnection()
{
    OnDisConnect();
    // The connection is gone whatever the handler did; a send must not report success on it.
    if (m_state.load() == kStateConnected)
        m_state = kStateDisconnected;
    CloseSocket();
}

void XIOCPClient::CloseSocket()
{
    OS::CompletionPort* port = GetPort();
    std::lock_guard guard(m_socket.lock);
    const OS::SocketHandle socket = m_socket.socket.load();
    if (socket != OS::kInvalidSocket)
    {
        // The close is reported only for a socket there was, not for every reset on the way to a connect.
        if (port)
            port->Post(0, 0, OS::CompletionPort::CloseMarker());
        OS::SetLingerReset(socket);
        if (port)
            port->CloseSocket(socket);
        else
            OS::CloseSocket(socket);
    }
    m_socket.Reset();
}

void XIOCPClient::GetLocalAddress(char* buffer) const
{
    const std::string text = OS::GetLocalIPv4(m_socket.socket.load());
    const size_t size = std::min<size_t>(text.size(), 15);
    text.copy(buffer, size);
    buffer[size] = 0;
}

void XIOCPClient::GetIoContextStats(int32_t& inUse, int32_t& free, int32_t& created) const
{
    if (m_contextPool)
        m_contextPool->GetStats(inUse, free, created);
}

bool XIOCPClient::OnRecv(XSocket* key, XOverLab* buffer, uint32_t bytes)
{
    if (!key)
    {
        FreeXIO(buffer);
        return false;
    }
    // The buffer is this completion's own until it is posted again, so its framing runs outside the lock; the
    // messages are unscrambled on their copy into the receive queue, in one pass over them. Bytes that the next
    // receive finds there at once are framed by this worker in turn, without a trip through the port's queue and
    // the wake-up of another worker for it.
    bool handedOver = false;
    do
    {
        t_completionKeys = m_keys.load();
        const Framing framing = FrameReceived(buffer, bytes);
        bytes = 0;
        {
            std::lock_guard guard(key->lock);
            handedOver = HandOver(key, buffer, framing, bytes);
        }
        t_completionKeys.reset();
    } while (bytes > 0);
    return handedOver;
}

XIOCPClient::Framing XIOCPClient::FrameReceived(XOverLab* buffer, uint32_t bytes)
{
    if (bytes > buffer->capacity - buffer->count)
        return {0, kFramingWhole, true};
    buffer->count += bytes;
    const CScrambleKeyTable* keys = t_completionKeys.get();
    size_t remaining = buffer->count;
    size_t offset = 0;
    while (remaining >= XPacket::kHeaderSize)
    {
        uint8_t* message = buffer->data + offset;
        const uint16_t length = XPacket::WireLengthAt(message);
        if (length < XPacket::kHeaderSize)
            return {offset, kBlockShortLength};
        if (length > remaining)
            break;
        if (!keys->HasKey(message[0]))
        {
            Log("<SOCKET> Unknown key index ( %d )", message[0]);
            return {offset, kBlockUnknownKey};
        }
        offset += length;
        remaining -= length;
    }
    return {offset, kFramingWhole};
}

bool XIOCPClient::HandOver(XSocket* key, XOverLab* buffer, const Framing& framing, uint32_t& takenAtOnce)
{
    // A receive of a socket that the main thread has closed or replaced since (a reconnect swaps the socket under
    // this lock) belongs to no connection any more: its messages are not the new connection's, and a failed post
    // of its next receive must not take the new socket down.
    if (buffer->socket != key->socket.load())
    {
        FreeXIO(buffer);
        return false;
    }
    if (framing.overflow)
    {
        Log(" <SOCKET> XTCPSkeleton::OnRecv :: if( TCP_PACKET_MAX_SIZE < dwNumberOfBytesSent ) %d ", key->socket.load());
        BlockSocket(buffer, key, kBlockRecvPost);
        return false;
    }
    // The framing found the keys in the same table. The messages before a fault are queued all the same, and
    // delivered before the loss is reported.
    const XRecvQueue::Appended appended =
        m_queue->Append(buffer->data, framing.wholeBytes, *t_completionKeys, key->socket.load());
    if (appended != XRecvQueue::Appended::kAll)
    {
        const bool full = appended == XRecvQueue::Appended::kStoppedFull;
        if (full)
            Log("<SOCKET> Socket Buffer Overflow ( %d )", static_cast<int32_t>(XRecvQueue::kMaxNodes - 1));
        BlockSocket(buffer, key, full ? kBlockQueueFull : kBlockNoNode);
        return false;
    }
    // Messages before a fault are delivered; the fault then takes the socket down.
    if (framing.fault != kFramingWhole)
    {
        BlockSocket(buffer, key, framing.fault);
        return false;
    }
    // The start of an incomplete message moves to the front of the buffer, which receives the rest.
    const size_t remaining = buffer->count - framing.wholeBytes;
    if (framing.wholeBytes > 0 && remaining > 0)
        std::memmove(buffer->data, buffer->data + framing.wholeBytes, remaining);
    buffer->count = static_cast<uint32_t>(remaining);
    if (!XRecv(buffer, &takenAtOnce))
    {
        BlockSocket(nullptr, key, kBlockRecvPost);
        return false;
    }
    return true;
}

void XIOCPClient::Process()
{
    if (!m_initialised)
        return;
    if (m_state.load() == kStateReconnectRequested)
    {
        const std::string host = m_host;
        const uint16_t port = m_port;
        const size_t poolSize = m_poolSize;
        Shutdown(0);
        if (!Init(nullptr, kPlaceholderHost, kPlaceholderPort, poolSize))
        {
            // Without a transport there is nothing left to dispatch or connect: the connection is gone.
            Log("XIOCPClient::Process :: Init failed, no reconnect to %s:%u", host.c_str(), port);
            OnDisConnect();
            return;
        }
        Connect(host.c_str(), port);
    }
    if (m_connectFailed.exchange(false))
        OnConnectFail();
    if (m_connectSucceeded.exchange(false))
        OnConnect();
    // Messages that arrived whole before a fault are still delivered, then the loss is reported. A worker publishes
    // its messages before it marks the socket closed, so once the close is read here they are seen too.
    const bool closed = m_socket.closed.load();
    DispatchQueued();
    if (closed && m_state.load() == kStateConnected)
        ReportLostConnection();
}

void XIOCPClient::DispatchQueued()
{
    // What was published when the step began: messages that arrive meanwhile wait for the next step.
    XPacket& packet = *m_dispatchPacket;
    for (size_t waiting = m_queue->Waiting(); waiting > 0; --waiting)
    {
        const uint8_t* message = m_queue->Take();
        const uint16_t length = XPacket::WireLengthAt(message);
        packet.InitFromReceived(message, message + XPacket::kHeaderSize, length - XPacket::kHeaderSize);
        OnPacket(packet);
    }
}

void XIOCPClient::OnDisConnect()
{
    Log("Client DisConnect");
    m_state = kStateDisconnected;
}

void XIOCPClient::OnConnect()
{
    Log("서버에 접속하였습니다.");
}

void XIOCPClient::OnConnectFail()
{
    Log("서버와 접속할수 없습니다.");
}

bool XIOCPClient::OnPacket(XPacket& packet)
{
    return true;
}
