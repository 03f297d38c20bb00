/*
 * Reads a chunked file into keyed trigger lists and looks them up by key. Reload calls
 * LoadFromFile, which runs ReadEntry once per entry; the version read first is handed on to the
 * trigger factory. Loading adds to the entries already held, and Unload is what empties them.
 */
#include "GameClient/Action/VAkashicResourceLump.h"

#include "GameClient/Action/ActionTriggerFactory.h"
#include "GameClient/Action/VAnimationInfo.h"
#include "Platform/Engine/VChunkFile.h"

#include <strings.h>

namespace
{
// An entry holds at least its key's length and its trigger count.
constexpr size_t kSmallestEntry = 8;
} // namespace

VAkashicResourceLump::~VAkashicResourceLump()
{
    Unload();
}

bool VAkashicResourceLump::Reload()
{
    const std::string path = GetPathWithoutLeadingSlash();
    const bool loaded = LoadFromFile(path.c_str());
    SetNewMemSize(sizeof(Entry) * m_dictTriggers.size());
    return loaded;
}

bool VAkashicResourceLump::Unload()
{
    m_dictTriggers.clear();
    return true;
}

void VAkashicResourceLump::AddMemorySize(size_t& uniqueSize, size_t&)
{
    uniqueSize += sizeof(VAnimationInfo) * m_dictTriggers.size();
}

bool VAkashicResourceLump::LoadFromFile(const char* path)
{
    VChunkFile file;
    // This outer chunk stays open while the count's chunk and then the entries' chunk are opened
    // and closed after it.
    if (!file.Open(path) || !file.OpenChunk() || !file.ReadShort(m_nVersion))
        return false;
    int32_t count = 0;
    if (!file.OpenChunk() || !file.ReadInt(count))
        return false;
    file.CloseChunk();
    // The count comes from the file, so it is checked against the room left before the loop relies
    // on it: 100 entries need at least 800 bytes.
    if (!file.OpenChunk() || !file.HasRoomFor(count, kSmallestEntry))
        return false;
    bool result = true;
    for (int32_t i = 0; i < count && result; ++i)
        result = ReadEntry(file);
    file.CloseChunk();
    return result;
}

bool VAkashicResourceLump::ReadEntry(VChunkFile& file)
{
    char key[128] = {};
    int32_t triggerCount = -1;
    if (!file.ReadString(key, sizeof key) || !file.ReadInt(triggerCount))
        return false;
    // An entry without triggers counts as read, and a list already held under the same key stays
    // untouched.
    if (triggerCount <= 0)
        return true;
    if (!file.HasRoomFor(triggerCount, kSmallestTriggerChunk))
        return false;
    // The list is built apart from m_dictTriggers, so a trigger chunk that fails to open leaves
    // the held entries as they were.
    std::vector<VSmartPtr<ActionTrigger>> triggers(static_cast<size_t>(triggerCount));
    for (VSmartPtr<ActionTrigger>& slot : triggers)
    {
        if (!file.OpenChunk())
            return false;
        slot = ReadActionTrigger(file, m_nVersion);
        file.CloseChunk();
    }
    for (Entry& entry : m_dictTriggers)
    {
        if (strcasecmp(entry.key.c_str(), key) == 0)
        {
            // The old list goes, and with it the references it held.
            entry.triggers = std::move(triggers);
            return true;
        }
    }
    m_dictTriggers.push_back({key, std::move(triggers)});
    return true;
}

// The result points into m_dictTriggers, so it must not be kept across a later load or unload.
const std::vector<VSmartPtr<ActionTrigger>>* VAkashicResourceLump::FindTriggers(const char* key) const
{
    for (const Entry& entry : m_dictTriggers)
    {
        if (strcasecmp(entry.key.c_str(), key ? key : "") == 0)
            return &entry.triggers;
    }
    return nullptr;
}
