#pragma once
// One pooled I/O buffer: a send image, a receive buffer with the bytes not yet framed, or the result of a
// connect attempt. The overlapped record comes first so that a completion leads back to its buffer.
#include "Platform/OS/Overlapped.h"
#include "Platform/OS/Socket.h"

#include <cstdint>

struct XOverLab
{
    enum Kind : uint8_t
    {
        kKindNone = 0,
        kKindRecv = 1,
        kKindSend = 2,
        kKindConnect = 3,
    };
    static constexpr uint16_t kDataSize = 65535;

    OS::Overlapped overlapped;
    OS::SocketHandle socket = OS::kInvalidSocket;
    uint16_t capacity = kDataSize;
    uint16_t count = 0; // bytes to send, or bytes received and not yet framed
    uint8_t kind = kKindNone;
    bool secret = false; // a send image that carries a secret: wiped when the buffer goes back to the pool
    uint8_t data[kDataSize];

    // The data bytes are not cleared: every user writes before it reads and count says how many are valid.
    void Reset()
    {
        socket = OS::kInvalidSocket;
        capacity = kDataSize;
        count = 0;
        kind = kKindNone;
        secret = false;
    }
    static XOverLab* FromOverlapped(OS::Overlapped* record) { return reinterpret_cast<XOverLab*>(record); }
};
