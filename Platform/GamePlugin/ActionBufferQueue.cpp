#include "Platform/GamePlugin/ActionBufferQueue.h"

#include "Platform/GamePlugin/CDebugLog.h"

bool ActionBufferQueue::Append(const tagACTION_BUFFER& entry)
{
    if (m_nCount >= kCapacity)
    {
        CDebugLog::GetInstance()->ShowLog(0, "AddActionBuffer>> Action buffer full. Kind:%d", entry.nKind);
        return false;
    }
    m_aEntries[GetPosition(m_nCount)] = entry;
    ++m_nCount;
    return true;
}

tagACTION_BUFFER* ActionBufferQueue::Pop()
{
    if (m_nCount == 0)
        return nullptr;
    tagACTION_BUFFER& oldest = m_aEntries[m_nHead];
    --m_nCount;
    oldest.fDelay = 0.0f;
    m_nHead = static_cast<uint8_t>((m_nHead + 1) % kCapacity);
    oldest.nLength = 0;
    return &oldest;
}

void ActionBufferQueue::ElapseTime(float dt)
{
    for (uint8_t i = 0; i < m_nCount; ++i)
        m_aEntries[GetPosition(i)].fDelay -= dt;
}

bool ActionBufferQueue::RemoveAt(uint8_t position)
{
    if (position >= kCapacity)
        return false;
    const uint8_t queueIndex = static_cast<uint8_t>((position + kCapacity - m_nHead) % kCapacity);
    if (queueIndex >= m_nCount)
        return false;
    for (uint8_t i = queueIndex; i + 1 < m_nCount; ++i)
        m_aEntries[GetPosition(i)] = m_aEntries[GetPosition(static_cast<uint8_t>(i + 1))];
    --m_nCount;
    m_aEntries[GetPosition(m_nCount)].fDelay = 0.0f;
    return true;
}

void ActionBufferQueue::RemoveKind(uint8_t kind)
{
    uint8_t i = 0;
    while (i < m_nCount)
    {
        if (m_aEntries[GetPosition(i)].nKind == kind)
            RemoveAt(GetPosition(i));
        else
            ++i;
    }
}

tagACTION_BUFFER* ActionBufferQueue::FindKind(uint8_t kind, uint8_t& outPosition)
{
    for (uint8_t i = 0; i < m_nCount; ++i)
    {
        const uint8_t position = GetPosition(i);
        if (m_aEntries[position].nKind == kind)
        {
            outPosition = position;
            return &m_aEntries[position];
        }
    }
    return nullptr;
}

void ActionBufferQueue::Clear()
{
    m_aEntries.fill(tagACTION_BUFFER{});
    m_nHead = 0;
    m_nCount = 0;
}
