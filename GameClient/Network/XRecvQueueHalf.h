#pragma once
// One half of the double-buffered receive queue: nodes in fill order. Workers fill the write half under the
// connection lock; the main thread dispatches the read half after swapping the two.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

struct PerIoContext;

struct XRecvQueueHalf
{
    static constexpr size_t kMaxNodes = 131072;

    std::vector<PerIoContext*> nodes;
    uint16_t room = 0; // free bytes in the last node
    // Set by a worker that queued messages in the write half; the main thread reads it without the lock to learn
    // whether a swap has anything to dispatch.
    std::atomic<bool> queued{false};

    void Clear()
    {
        nodes.clear();
        room = 0;
        queued = false;
    }
};
