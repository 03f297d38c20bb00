#include "Platform/Engine/VPrefab.h"

#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisGame_cl.h"

#include <sstream>
#include <string>

namespace
{
void ParseLine(VPrefab& prefab, const std::string& line)
{
    std::istringstream in(line);
    std::string kind;
    std::string className;
    std::string model;
    hkvVec3 offset;
    if (in >> kind >> className >> model >> offset.x >> offset.y >> offset.z && kind == "entity")
        prefab.AddEntry({VString(className.c_str()), VString(model.c_str()), offset});
}
} // namespace

bool VPrefab::Instantiate(VPrefabInstanceInfo& info) const
{
    for (const Entry& entry : m_entries)
    {
        VisBaseEntity_cl* entity = Vision::Game.CreateEntity(
            entry.className.AsChar(), info.m_vInstancePos + entry.offset, entry.modelFile.AsChar());
        if (!entity) return false;
        entity->SetOrientation(info.m_vInstanceEuler);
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
    if (!Vision::File.ReadText(fileName, text)) return nullptr;
    auto* prefab = new VPrefab(fileName);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        ParseLine(*prefab, line);
    m_prefabs.emplace_back(prefab);
    return prefab;
}

void VPrefabManager::UnloadAll()
{
    m_prefabs.clear();
}
