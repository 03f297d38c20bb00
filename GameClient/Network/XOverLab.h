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
    // A receive takes up to this much at once: each completion costs a worker's wake-up and a hand-over to the
    // queue, so a burst goes through in fewer of them, while the main thread still starts on the first of them
    // before the last is framed (a burst's 256 KB in one completion was slower). A send image needs at most a
    // message's 65535 bytes.
    static constexpr uint32_t kDataSize = 128 * 1024;

    OS::Overlapped overlapped;
    OS::SocketHandle socket = OS::kInvalidSocket;
    uint32_t capacity = kDataSize;
    uint32_t count = 0; // bytes to send, or bytes received and not yet framed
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
