/*
 * Moves each I/O buffer from the pool through the completion port and back. AllocXIO hands one out
 * marked with its kind and socket, an operation or PostToPort sends it to the port, and a worker
 * picks it up and passes it to the virtual handler for its kind. Failed completions go through
 * BlockSocket instead, which shuts the socket down and frees the buffer. The workers use the port
 * and the pool without checking for them, so both must exist before the workers start and outlast
 * them.
 */
#include "GameClient/Network/XIOCPSkeleton.h"

#include "GameClient/Network/TransportLog.h"
#include "GameClient/Network/XOverLab.h"
#include "GameClient/Network/XSocket.h"
#include "Platform/OS/CompletionPort.h"
#include "Platform/OS/WinFormat.h"

#include <mutex>

XIOCPSkeleton::XIOCPSkeleton() = default;

XIOCPSkeleton::~XIOCPSkeleton()
{
    XIOCPSkeleton::Shutdown(0);
}

void XIOCPSkeleton::Log(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string line = OS::FormatV(format, args);
    va_end(args);
    WriteLog(line);
}

bool XIOCPSkeleton::InitSkeleton(const char* host, uint16_t port, size_t poolSize)
{
    m_port = std::make_unique<OS::CompletionPort>();
    if (!m_port->Create())
        return false;
    if (!m_xIOPool.Init(poolSize))
    {
        Log("if( false==m_xIOPool.Init(DEFAULT_MAX_USER) ) ");
        return false;
    }
    // Started only now because a worker waits on m_port at once and its handlers draw on the pool.
    for (int32_t i = 0; i < kWorkerCount; ++i)
        m_workers.emplace_back([this] { WorkerThread(); });
    return ResolveServer(host, port);
}

bool XIOCPSkeleton::ResolveServer(const char* host, uint16_t port)
{
    uint32_t address = 0;
    if (!host || !OS::ResolveIPv4(host, address))
        return false;
    // Stored only after a successful lookup, so a failed one leaves the previous server in place.
    m_serverAddress = address;
    m_serverPort = port;
    return true;
}

void XIOCPSkeleton::Shutdown(uint32_t waitMilliseconds)
{
    if (m_port)
    {
        // One marker per worker: a worker returns on the first it takes, so four markers end four
        // workers and none takes two.
        for (size_t i = 0; i < m_workers.size(); ++i)
            m_port->Post(0, 0, OS::CompletionPort::StopMarker());
    }
    for (std::thread& worker : m_workers)
        worker.join();
    m_workers.clear();
    if (m_port)
        m_port->Close();
    m_port.reset();
    // Last, since workers and pending operations refer to these buffers until the port is closed.
    // A repeated call finds no port and no workers and passes through.
    m_xIOPool.Destroy();
}

XOverLab* XIOCPSkeleton::AllocXIO(uint8_t kind, int socket)
{
    XOverLab* buffer = m_xIOPool.Alloc();
    if (!buffer)
    {
        PrintTimestampedLog("empty XOverLab IO Pool");
        return nullptr;
    }
    // A reused buffer still carries the count, kind and socket of its previous operation.
    buffer->Reset();
    buffer->socket = socket;
    buffer->kind = kind;
    return buffer;
}

void XIOCPSkeleton::FreeXIO(XOverLab* buffer)
{
    if (!buffer)
    {
        PrintTimestampedLog("FreeIO pOverLab NULL");
        return;
    }
    m_xIOPool.Free(buffer);
}

void XIOCPSkeleton::PostToPort(uint32_t bytes, XSocket* key, XOverLab* buffer)
{
    m_port->Post(bytes, reinterpret_cast<uintptr_t>(key), &buffer->overlapped);
}

bool XIOCPSkeleton::BlockSocket(XOverLab* buffer, XSocket* key, int32_t reason)
{
    if (!key)
    {
        if (buffer)
            FreeXIO(buffer);
        else
            Log("XIOCPSkeleton::FreeXIO :: IS_NULL<XOverLab>(pOverLab) 1 ");
        Log("<BLOCK_SOCKET> IS_NULL<XOverLab>(pOverLab)");
        return false;
    }
    const int socket = key->socket.load();
    Log("<SOCKET> BlockSocket ( %d / %d )", reason, socket);
    // A late completion of a socket that has since been replaced must not shut the new one down.
    const bool current = !buffer || buffer->socket == socket;
    // With a buffer from socket 7 and a key that now holds 9, nothing is shut down and the buffer
    // is merely freed. The exchange lets one caller through when several operations fail on the
    // same socket.
    if (current && socket != OS::kInvalidSocket && !key->closed.exchange(true))
        OS::ShutdownSocket(socket);
    if (buffer)
        FreeXIO(buffer);
    return true;
}

void XIOCPSkeleton::HandleFailedCompletion(XSocket* key, XOverLab* buffer)
{
    if (!key)
    {
        BlockSocket(buffer, nullptr, kBlockFailedCompletion);
        return;
    }
    // Keeps the socket from being replaced between BlockSocket's comparison and its shutdown.
    std::lock_guard guard(key->lock);
    BlockSocket(buffer, key, kBlockFailedCompletion);
}

void XIOCPSkeleton::WorkerThread()
{
    for (;;)
    {
        OS::Completion completion;
        m_port->GetQueuedCompletion(completion);
        // Markers are compared by address before anything else, as they are no part of an XOverLab
        // and must not be cast to one.
        if (completion.overlapped == OS::CompletionPort::StopMarker())
            return;
        if (completion.overlapped == OS::CompletionPort::CloseMarker())
        {
            PrintTimestampedLog("IOCP_CLOSE [%d]", m_serverPort.load());
            continue;
        }
        auto* key = reinterpret_cast<XSocket*>(completion.key);
        XOverLab* buffer = completion.overlapped ? XOverLab::FromOverlapped(completion.overlapped) : nullptr;
        if (completion.aborted)
        {
            // The socket was closed on purpose with this operation pending: nothing to shut down.
            FreeXIO(buffer);
            continue;
        }
        // Zero bytes on a receive means the peer closed the connection. A connect result is
        // therefore posted with a byte count of 1, to get past this test.
        if (!completion.ok || completion.bytes == 0 || !buffer)
        {
            HandleFailedCompletion(key, buffer);
            continue;
        }
        // The handler now owns the buffer and may free or repost it, so it is not touched after
        // the call.
        switch (buffer->kind)
        {
        case XOverLab::kKindRecv:
            OnRecv(key, buffer, completion.bytes);
            break;
        case XOverLab::kKindSend:
            OnSend(key, buffer);
            break;
        default:
            OnEtcEvent(buffer);
            break;
        }
    }
}
