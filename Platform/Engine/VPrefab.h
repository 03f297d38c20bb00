#pragma once
// A prefab: a set of objects placed together. The format is the engine's; the stand-in reads a text file of
// ours, one object per line, unknown lines ignored:
//     entity <class> <model file> <x y z>    an entity at that offset from the instance position
//     staticmesh <x y z>                     a static mesh instance there
//     water <surfaces> <x y z>               a planar water with that many surfaces (0: no mesh)
//     mirror <x y z>                         a mirror
//     particles <effect file> <x y z>        a particle effect instance
// Instantiating creates the entities through Vision::Game. The other objects exist only as listed instances:
// they are made when the instance record lists its objects, and the list holds one reference of each.
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VString.h"
#include "Platform/Engine/hkvVec3.h"

#include <cstdint>
#include <vector>

class VisTypedEngineObject_cl;

struct VPrefabInstanceInfo
{
    hkvVec3 m_vInstancePos;
    hkvVec3 m_vInstanceEuler;
    // When set, the created objects are listed in m_Instances.
    bool m_bOutputInstances = false;
    std::vector<VisTypedEngineObject_cl*> m_Instances;

    // Disposes every listed object: the entities leave the game, particle effects finish, and the list's reference
    // of each other object goes; the list is empty afterwards.
    void DisposeObjects();
};

class VPrefab : public VRefCounter
{
public:
    enum class Kind : uint8_t
    {
        Entity,
        StaticMesh,
        Water,
        Mirror,
        Particles,
    };
    struct Entry
    {
        Kind kind = Kind::Entity;
        // The entity's class; the water's surface count in words; the effect file of particles.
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
