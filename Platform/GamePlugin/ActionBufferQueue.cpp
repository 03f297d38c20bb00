/*
 * Keeps delayed actions in a ring described by a head position and a count. A queue index counts
 * from the oldest entry, a ring position names a slot, and GetPosition turns the first into the
 * second. The ring is allocated on first use through Entries, which the loops reach only while
 * something is queued.
 */
#include "Platform/GamePlugin/ActionBufferQueue.h"

#include "Platform/GamePlugin/CDebugLog.h"

ActionBufferQueue::Ring& ActionBufferQueue::Entries()
{
    if (!m_aEntries) m_aEntries = std::make_unique<Ring>();
    return *m_aEntries;
}

const tagACTION_BUFFER& ActionBufferQueue::GetEntry(uint8_t position) const
{
    // Stands in for any slot while no ring is allocated, so that reading never allocates one.
    static const tagACTION_BUFFER kEmpty{};
    return m_aEntries ? (*m_aEntries)[position % kCapacity] : kEmpty;
}

bool ActionBufferQueue::Append(const tagACTION_BUFFER& entry)
{
    if (m_nCount >= kCapacity)
    {
        CDebugLog::GetInstance()->ShowLog(0, "AddActionBuffer>> Action buffer full. Kind:%d", entry.nKind);
        return false;
    }
    // The slot behind the newest entry, wrapping at the end: head 98 with 3 queued gives position
    // 1.
    Entries()[GetPosition(m_nCount)] = entry;
    ++m_nCount;
    return true;
}

tagACTION_BUFFER* ActionBufferQueue::Pop()
{
    if (m_nCount == 0)
        return nullptr;
    tagACTION_BUFFER& oldest = Entries()[m_nHead];
    --m_nCount;
    oldest.fDelay = 0.0f;
    m_nHead = static_cast<uint8_t>((m_nHead + 1) % kCapacity);
    oldest.nLength = 0;
    return &oldest;
}

void ActionBufferQueue::ElapseTime(float dt)
{
    for (uint8_t i = 0; i < m_nCount; ++i)
        Entries()[GetPosition(i)].fDelay -= dt;
}

bool ActionBufferQueue::RemoveAt(uint8_t position)
{
    if (position >= kCapacity)
        return false;
    // Undoes GetPosition; adding the capacity keeps the difference from going negative. Position 1
    // with head 98 is queue index 3.
    const uint8_t queueIndex = static_cast<uint8_t>((position + kCapacity - m_nHead) % kCapacity);
    if (queueIndex >= m_nCount)
        return false;
    // Entries are copied between slots, so a pointer obtained earlier from FindKind may then refer
    // to a different action.
    for (uint8_t i = queueIndex; i + 1 < m_nCount; ++i)
        Entries()[GetPosition(i)] = Entries()[GetPosition(static_cast<uint8_t>(i + 1))];
    --m_nCount;
    Entries()[GetPosition(m_nCount)].fDelay = 0.0f;
    return true;
}

void ActionBufferQueue::RemoveKind(uint8_t kind)
{
    uint8_t i = 0;
    while (i < m_nCount)
    {
        // After a removal the next entry has moved to index i, so i stays put to test it.
        if (Entries()[GetPosition(i)].nKind == kind)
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
        if (Entries()[position].nKind == kind)
        {
            outPosition = position;
            return &Entries()[position];
        }
    }
    return nullptr;
}

void ActionBufferQueue::Clear()
{
    if (m_aEntries) m_aEntries->fill(tagACTION_BUFFER{});
    m_nHead = 0;
    m_nCount = 0;
}
