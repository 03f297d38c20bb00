#pragma once
// One half of the double-buffered receive queue: nodes in fill order. Workers fill the write half under the
// connection lock; the main thread dispatches the read half after swapping the two.
#include <cstddef>
#include <cstdint>
#include <vector>

struct PerIoContext;

struct XRecvQueueHalf
{
    static constexpr size_t kMaxNodes = 131072;

    std::vector<PerIoContext*> nodes;
    uint16_t room = 0; // free bytes in the last node

    void Clear()
    {
        nodes.clear();
        room = 0;
    }
};
