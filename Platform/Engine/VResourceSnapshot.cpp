/*
 * Models streaming as an index that moves one entry per tick, from scheduling until it equals the
 * entry count.
 */
#include "Platform/Engine/VResourceSnapshot.h"

#include "Platform/Engine/VisFile.h"

int32_t VResourceSnapshot::AddFileEntry(const char* fileName, int64_t size, int32_t priority)
{
    Entry entry;
    entry.fileName = fileName;
    entry.size = size;
    entry.priority = priority;
    m_entries.push_back(entry);
    return GetEntryCount() - 1;
}

bool VResourceSnapshot::LoadFromFile(IVFileInStream* stream)
{
    if (!stream) return false;
    AddFileEntry(stream->GetFileName(), stream->GetSize(), 0);
    return true;
}

void VResourceSnapshot::ScheduleResources(IVResourceCreator*, void*, void*, void*)
{
    m_currentEntry = 0;
    m_finishedTold = false;
}

float VResourceSnapshot::GetProgress() const
{
    if (m_currentEntry <= 0 || m_entries.empty()) return 0.0f;
    // With one of four entries done this gives 25.
    return 100.0f * static_cast<float>(m_currentEntry) / static_cast<float>(m_entries.size());
}

void VResourceSnapshot::TickFunction(float)
{
    if (m_currentEntry < 0) return;
    if (m_currentEntry < GetEntryCount()) ++m_currentEntry;
    // An empty snapshot finishes on its first tick after scheduling, since 0 already equals the
    // count.
    if (m_currentEntry == GetEntryCount() && !m_finishedTold)
    {
        // Set before the call, so a ScheduleResources made inside OnFinished keeps its reset flag.
        m_finishedTold = true;
        OnFinished();
    }
}
