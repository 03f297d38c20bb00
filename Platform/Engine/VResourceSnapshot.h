#pragma once
// The engine's resource snapshot: a list of file entries that the engine streams in the background and then
// turns into resources, stepped by TickFunction on the main thread. The stand-in goes through one entry per
// tick once scheduled; it creates no resources of its own (a derived class hears of created ones through
// OnResourceCreated, which tests call the way the engine would), and tells OnFinished when it has gone through
// every entry. A resource-list file is read only for its existence: loading one from a stream adds it as
// the snapshot's single entry.
#include "Platform/Engine/VString.h"

#include <cstdint>
#include <vector>

class IVFileInStream;
class IVResourceCreator;
class VRefCounter;

class VResourceSnapshot
{
public:
    struct Entry
    {
        VString fileName;
        int64_t size = 0;
        int32_t priority = 0;
        VString resourceManager;
    };

    VResourceSnapshot() = default;
    explicit VResourceSnapshot(int32_t usageType) : m_usageType(usageType) {}
    virtual ~VResourceSnapshot() = default;

    // Appends a file entry; returns its index.
    int32_t AddFileEntry(const char* fileName, int64_t size, int32_t priority);
    Entry& GetEntry(int32_t index) { return m_entries[static_cast<size_t>(index)]; }
    int32_t GetEntryCount() const { return static_cast<int32_t>(m_entries.size()); }
    // Reads the entries of a resource list from the stream; false without a stream.
    bool LoadFromFile(IVFileInStream* stream);

    // Starts the streaming: the current entry becomes 0. The creator, stream manager, file manager and log
    // are the engine's; the stand-in keeps only the creator.
    void ScheduleResources(IVResourceCreator* creator, void* streamManager = nullptr, void* fileManager = nullptr,
                           void* log = nullptr);
    bool IsScheduled() const { return m_currentEntry >= 0; }
    // -1 before the snapshot is scheduled; the entry count once it has gone through all of them.
    int32_t GetCurrentEntryIndex() const { return m_currentEntry; }
    bool IsFinished() const { return m_currentEntry >= 0 && m_currentEntry == GetEntryCount(); }
    // Percent of the entries gone through, 0 before scheduling.
    float GetProgress() const;
    int32_t GetUsageType() const { return m_usageType; }

    // One step of the streaming: the current entry is done; OnFinished follows the last one, once.
    virtual void TickFunction(float dt);

    virtual void OnResourceCreated(VRefCounter*) {}
    virtual void OnFinished() {}

private:
    std::vector<Entry> m_entries;
    int32_t m_currentEntry = -1;
    int32_t m_usageType = 0;
    bool m_finishedTold = false;
};

// The engine's interface of what builds resources from snapshot entries; the stand-in needs no members.
class IVResourceCreator
{
public:
    virtual ~IVResourceCreator() = default;
};
