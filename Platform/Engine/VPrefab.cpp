/*
 * Turns prefab text into entries once, then places them as often as asked. LoadPrefab returns a
 * cached prefab or runs ParseLine over each line; Instantiate walks the entries in order, making
 * entities through the game and the rest through CreateListedObject. In the instance record
 * entities are uncounted, while other objects carry one reference, and DisposeObjects relies on
 * that difference.
 */
#include "Platform/Engine/VPrefab.h"

#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisMirror_cl.h"
#include "Platform/Engine/VisParticle.h"
#include "Platform/Engine/VisStaticMeshInstance_cl.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisGame_cl.h"

#include <cstdlib>
#include <sstream>
#include <string>

namespace
{
void ParseLine(VPrefab& prefab, const std::string& line)
{
    std::istringstream in(line);
    std::string kind;
    if (!(in >> kind)) return;
    VPrefab::Entry entry;
    std::string first;
    std::string model;
    if (kind == "entity" && in >> first >> model)
        entry.modelFile = VString(model.c_str());
    else if (kind == "staticmesh")
        entry.kind = VPrefab::Kind::StaticMesh;
    else if (kind == "mirror")
        entry.kind = VPrefab::Kind::Mirror;
    else if (kind == "water" && in >> first)
        entry.kind = VPrefab::Kind::Water;
    else if (kind == "particles" && in >> first)
        entry.kind = VPrefab::Kind::Particles;
    else
        return;
    entry.className = VString(first.c_str());
    // A missing or non-numeric coordinate drops the whole line, as the entry is added only after
    // this check; text after the third number is ignored.
    if (!(in >> entry.offset.x >> entry.offset.y >> entry.offset.z)) return;
    prefab.AddEntry(std::move(entry));
}

// A listed object of a kind other than an entity, at the position; null when it cannot be made.
VisTypedEngineObject_cl* CreateListedObject(const VPrefab::Entry& entry, const VPrefabInstanceInfo& info,
                                            const hkvVec3& position)
{
    switch (entry.kind)
    {
    case VPrefab::Kind::StaticMesh:
    {
        auto* mesh = new VisStaticMeshInstance_cl(hkvAlignedBBox(), 0, {});
        mesh->SetTransform(hkvMat3(), position);
        return mesh;
    }
    case VPrefab::Kind::Water:
    case VPrefab::Kind::Mirror:
    {
        // The surface count was kept as text in className; atoi gives 0 for text that is not a
        // number.
        VisMirror_cl* mirror = entry.kind == VPrefab::Kind::Water
                                   ? new VisPlanarWater_cl(std::atoi(entry.className.AsChar()))
                                   : new VisMirror_cl;
        mirror->SetPosition(position);
        return mirror;
    }
    case VPrefab::Kind::Particles:
    {
        VisParticleEffectFile_cl* file = VisParticleGroupManager_cl::GlobalManager().LoadFromFile(entry.className.AsChar());
        return file ? file->CreateParticleEffectInstance(position, info.m_vInstanceEuler, 0, 0) : nullptr;
    }
    case VPrefab::Kind::Entity:
        break;
    }
    return nullptr;
}
} // namespace

bool VPrefab::Instantiate(VPrefabInstanceInfo& info) const
{
    for (const Entry& entry : m_entries)
    {
        // The offset is added along the world axes, unturned by the instance's angles: position
        // (10, 0, 0) and offset (0, 5, 0) give (10, 5, 0).
        const hkvVec3 position = info.m_vInstancePos + entry.offset;
        if (entry.kind != Kind::Entity)
        {
            // Without a list nothing would hold a reference to the object, so it is not made at
            // all.
            if (!info.m_bOutputInstances) continue;
            VisTypedEngineObject_cl* object = CreateListedObject(entry, info, position);
            if (!object) return false;
            // This is the list's reference, which DisposeObjects gives back.
            object->AddRef();
            info.m_Instances.push_back(object);
            continue;
        }
        VisBaseEntity_cl* entity =
            Vision::Game.CreateEntity(entry.className.AsChar(), position, entry.modelFile.AsChar());
        if (!entity) return false;
        entity->SetOrientation(info.m_vInstanceEuler);
        // No AddRef here: an entity is disposed through RemoveEntity, not Release.
        if (info.m_bOutputInstances) info.m_Instances.push_back(entity);
    }
    return true;
}

VPrefabManager& VPrefabManager::GlobalManager()
{
    static VPrefabManager manager;
    return manager;
}

VPrefab* VPrefabManager::LoadPrefab(const char* fileName)
{
    if (!fileName || !*fileName) return nullptr;
    for (const VSmartPtr<VPrefab>& prefab : m_prefabs)
    {
        if (VString(prefab->GetFilename()).CompareNoCase(fileName) == 0) return prefab.GetPtr();
    }
    std::string text;
    // A failed read is not remembered, so the next call for the same name tries the file again.
    if (!Vision::File.ReadText(fileName, text)) return nullptr;
    auto* prefab = new VPrefab(fileName);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        ParseLine(*prefab, line);
    // The smart pointer takes the count from 0 to 1; the caller gets a borrowed pointer and needs
    // its own reference to keep the prefab beyond UnloadAll.
    m_prefabs.emplace_back(prefab);
    return prefab;
}

void VPrefabManager::UnloadAll()
{
    m_prefabs.clear();
}

void VPrefabInstanceInfo::DisposeObjects()
{
    for (VisTypedEngineObject_cl* object : m_Instances)
    {
        if (object->IsOfType(VisBaseEntity_cl::GetClassTypeId()))
        {
            Vision::Game.RemoveEntity(static_cast<VisBaseEntity_cl*>(object));
            continue;
        }
        // Must come before the Release below, which may delete the effect.
        if (object->IsOfType(VisParticleEffect_cl::GetClassTypeId()))
            static_cast<VisParticleEffect_cl*>(object)->SetFinished();
        object->Release();
    }
    m_Instances.clear();
}
