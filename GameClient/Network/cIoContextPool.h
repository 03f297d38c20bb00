#pragma once
// The nodes of the receive queue. A node is created on first need and then moves between the in-use and
// the free list for the pool's whole life, so steady traffic allocates nothing.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

struct PerIoContext;

class cIoContextPool
{
public:
    explicit cIoContextPool(size_t bufferSize);
    ~cIoContextPool();
    cIoContextPool(const cIoContextPool&) = delete;
    cIoContextPool& operator=(const cIoContextPool&) = delete;

    // A free node, or a new one; null when no memory is left.
    PerIoContext* GetIoContext();
    // Empties the node and puts it on the free list.
    void ReleaseIoContext(PerIoContext* node);
    void Clear();
    void GetStats(int32_t& inUse, int32_t& free, int32_t& created) const;
    size_t GetBufferSize() const { return m_bufferSize; }

private:
    PerIoContext* AllocIoContext();

    mutable std::mutex m_lock;
    const size_t m_bufferSize;
    std::vector<std::unique_ptr<PerIoContext>> m_all;
    std::vector<PerIoContext*> m_free;
};
