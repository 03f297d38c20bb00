#pragma once
// One loaded record-card action file ("_Akashic.adf"): lists of triggers under string keys, in file order. The
// characters swap an action's triggers for the list of its key while a record card is in use.
#include "GameClient/Action/ActionTrigger.h"
#include "GameClient/Action/VBaseResourceLump.h"

#include <cstdint>
#include <string>
#include <vector>

class VChunkFile;

class VAkashicResourceLump : public VBaseResourceLump
{
public:
    struct Entry
    {
        std::string key;
        std::vector<VSmartPtr<ActionTrigger>> triggers;
    };

    ~VAkashicResourceLump() override;

    // Reads the file. An entry without triggers adds nothing; an entry whose key is already there (without regard
    // to case) replaces that entry's triggers. The result is that of the last step tested.
    bool LoadFromFile(const char* path);
    // The triggers of the first entry of that key, without regard to case; null when there is none.
    const std::vector<VSmartPtr<ActionTrigger>>* FindTriggers(const char* key) const;
    int GetEntryCount() const { return static_cast<int>(m_dictTriggers.size()); }
    int16_t GetVersion() const { return m_nVersion; }

    void AddMemorySize(size_t& uniqueSize, size_t& dependentSize) override;

    // Kept beside the action lump's switch; this lump has no extra lists.
    int32_t m_bLoadExtraLists = 0;

protected:
    bool Reload() override;
    bool Unload() override;

private:
    bool ReadEntry(VChunkFile& file);

    int16_t m_nVersion = 0;
    std::vector<Entry> m_dictTriggers;
};
