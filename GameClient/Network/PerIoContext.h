#pragma once
// One node of the receive queue: whole received messages back to back, header included, payload unscrambled.
#include "Platform/OS/Socket.h"

#include <cstdint>
#include <memory>

struct PerIoContext
{
    OS::SocketHandle socket = OS::kInvalidSocket; // the socket whose messages it holds; none while free
    std::unique_ptr<uint8_t[]> data;
    int32_t capacity = 0;
    int32_t readOffset = 0; // where the main thread's dispatch stands
    int32_t used = 0;       // bytes of messages held
};
