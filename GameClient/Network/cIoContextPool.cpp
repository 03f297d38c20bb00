/*
 * Lends out nodes with fixed-size buffers and takes them back for reuse. m_all owns every node,
 * while m_free only points to the idle ones, and one lock guards both lists.
 */
#include "GameClient/Network/cIoContextPool.h"

#include "GameClient/Network/PerIoContext.h"

#include <new>

cIoContextPool::cIoContextPool(size_t bufferSize) : m_bufferSize(bufferSize)
{
}

cIoContextPool::~cIoContextPool() = default;

// Runs under the lock that GetIoContext holds, since it changes m_all.
PerIoContext* cIoContextPool::AllocIoContext()
{
    auto node = std::unique_ptr<PerIoContext>(new (std::nothrow) PerIoContext);
    if (!node)
        return nullptr;
    node->data.reset(new (std::nothrow) uint8_t[m_bufferSize]);
    // Returning here also frees the node, which the local pointer still owns.
    if (!node->data)
        return nullptr;
    node->capacity = static_cast<int32_t>(m_bufferSize);
    m_all.push_back(std::move(node));
    return m_all.back().get();
}

PerIoContext* cIoContextPool::GetIoContext()
{
    std::lock_guard guard(m_lock);
    if (!m_free.empty())
    {
        PerIoContext* node = m_free.back();
        m_free.pop_back();
        return node;
    }
    return AllocIoContext();
}

void cIoContextPool::ReleaseIoContext(PerIoContext* node)
{
    std::lock_guard guard(m_lock);
    // The node is reset before it is listed, so GetIoContext can hand it out as it is.
    node->socket = -1;
    node->used = 0;
    node->next = nullptr;
    m_free.push_back(node);
}

void cIoContextPool::Clear()
{
    std::lock_guard guard(m_lock);
    m_free.clear();
    // This destroys lent nodes too, so none may still be in use.
    m_all.clear();
}

void cIoContextPool::GetStats(int32_t& inUse, int32_t& free, int32_t& created) const
{
    std::lock_guard guard(m_lock);
    created = static_cast<int32_t>(m_all.size());
    free = static_cast<int32_t>(m_free.size());
    inUse = created - free;
}
