#include "GameClient/Network/XIOPool.h"

#include "GameClient/Network/Senders/RequestRow.h"
#include "GameClient/Network/XOverLab.h"

namespace
{
// A send image that carried a secret is overwritten before the buffer is used again or destroyed.
void WipeIfSecret(XOverLab& buffer)
{
    if (!buffer.secret)
        return;
    WipeSecret(buffer.data, buffer.count);
    buffer.secret = false;
}
} // namespace

XIOPool::XIOPool() = default;

XIOPool::~XIOPool() = default;

bool XIOPool::Init(size_t limit)
{
    std::lock_guard guard(m_lock);
    if (limit == 0)
        return false;
    m_limit = limit;
    m_free.reserve(limit);
    m_all.reserve(limit);
    return true;
}

XOverLab* XIOPool::Alloc()
{
    std::lock_guard guard(m_lock);
    if (!m_free.empty())
    {
        XOverLab* buffer = m_free.back();
        m_free.pop_back();
        return buffer;
    }
    if (m_all.size() >= m_limit)
        return nullptr;
    m_all.push_back(std::make_unique<XOverLab>());
    return m_all.back().get();
}

void XIOPool::Free(XOverLab* buffer)
{
    WipeIfSecret(*buffer);
    std::lock_guard guard(m_lock);
    m_free.push_back(buffer);
}

void XIOPool::Destroy()
{
    std::lock_guard guard(m_lock);
    // A send still out when the port closed never came back.
    for (const auto& buffer : m_all)
        WipeIfSecret(*buffer);
    m_free.clear();
    m_all.clear();
    m_limit = 0;
}

size_t XIOPool::GetLimit() const
{
    std::lock_guard guard(m_lock);
    return m_limit;
}

size_t XIOPool::GetInUse() const
{
    std::lock_guard guard(m_lock);
    return m_all.size() - m_free.size();
}
