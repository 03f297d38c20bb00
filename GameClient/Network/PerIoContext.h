#pragma once
// One node of the receive queue: whole received messages back to back, header included, payload unscrambled.
// The worker that fills it publishes its length and, once it is full, the node after it; the main thread reads
// both without a lock.
#include "Platform/OS/Socket.h"

#include <atomic>
#include <cstdint>
#include <memory>

struct PerIoContext
{
    OS::SocketHandle socket = OS::kInvalidSocket; // the socket whose messages it holds; none while free
    std::unique_ptr<uint8_t[]> data;
    int32_t capacity = 0;
    std::atomic<int32_t> used{0}; // bytes of messages published
    std::atomic<PerIoContext*> next{nullptr};
};
