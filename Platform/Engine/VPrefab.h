#pragma once
// A prefab: a set of objects placed together. The format is the engine's; the stand-in reads a text file of
// ours, one object per line, unknown lines ignored:
//     entity <class> <model file> <x y z>    an entity at that offset from the instance position
// Instantiating creates the entities through Vision::Game.
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VString.h"
#include "Platform/Engine/hkvVec3.h"

#include <vector>

class VisTypedEngineObject_cl;

struct VPrefabInstanceInfo
{
    hkvVec3 m_vInstancePos;
    hkvVec3 m_vInstanceEuler;
    // When set, the created objects are listed in m_Instances.
    bool m_bOutputInstances = false;
    std::vector<VisTypedEngineObject_cl*> m_Instances;
};

class VPrefab : public VRefCounter
{
public:
    struct Entry
    {
        VString className;
        VString modelFile;
        hkvVec3 offset;
    };

    explicit VPrefab(const char* fileName) : m_fileName(fileName) {}

    const char* GetFilename() const { return m_fileName.AsChar(); }
    void AddEntry(Entry entry) { m_entries.push_back(std::move(entry)); }
    const std::vector<Entry>& GetEntries() const { return m_entries; }

    // False when an object cannot be created (those made before stay in the game and in the list).
    bool Instantiate(VPrefabInstanceInfo& info) const;

private:
    VString m_fileName;
    std::vector<Entry> m_entries;
};

// The engine's prefab resources, loaded once per file name (names compared without case).
class VPrefabManager
{
public:
    static VPrefabManager& GlobalManager();
    // Null when the file is found nowhere.
    VPrefab* LoadPrefab(const char* fileName);
    void UnloadAll();

private:
    std::vector<VSmartPtr<VPrefab>> m_prefabs;
};
