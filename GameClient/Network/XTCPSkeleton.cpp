/*
 * Hands buffers to the completion port and settles who owns them. A posted buffer must stay alive
 * until its operation completes; one that could not be posted is freed here, so after a failure
 * the caller must not touch it again. OnSend frees the buffer of a completed send.
 */
#include "GameClient/Network/XTCPSkeleton.h"

#include "GameClient/Network/XOverLab.h"
#include "Platform/OS/CompletionPort.h"

namespace
{
// What Winsock reported for an operation on a socket that is not (or no longer) open.
constexpr int kErrorNotSocket = 10038;
} // namespace

bool XTCPSkeleton::XRecv(XOverLab* buffer, uint32_t* takenAtOnce)
{
    if (!buffer)
    {
        Log("XTCPSkeleton::XRecv :: IS_NULL<XOverLab>(pOverLab) 2");
        return false;
    }
    OS::CompletionPort* port = GetPort();
    // New bytes land behind the count bytes already held, so the start of an incomplete message is
    // kept and only the remaining room is offered.
    if (!port || !port->Receive(buffer->socket, &buffer->overlapped, buffer->data + buffer->count,
                                buffer->capacity - buffer->count, takenAtOnce))
    {
        Log("XTCPSkeleton::XRecv Failed %d", kErrorNotSocket);
        FreeXIO(buffer);
        return false;
    }
    return true;
}

bool XTCPSkeleton::XSend(XOverLab* buffer)
{
    if (!buffer)
    {
        Log("XTCPSkeleton::XSend :: IS_NULL<XOverLab>(pOverLab) ");
        return false;
    }
    OS::CompletionPort* port = GetPort();
    // A missing port takes the same path as a refused send, so the buffer is freed in both cases.
    if (!port || !port->Send(buffer->socket, &buffer->overlapped, buffer->data, buffer->count))
    {
        Log("XTCPSkeleton::XSend Failed! %d ", kErrorNotSocket);
        FreeXIO(buffer);
        return false;
    }
    return true;
}

bool XTCPSkeleton::OnSend(XSocket* key, XOverLab* buffer)
{
    if (!buffer)
    {
        Log(" <SOCKET> XTCPSkeleton::OnSend :: IS_NULL<XOverLab>(pOverLab)");
        return false;
    }
    FreeXIO(buffer);
    return true;
}
