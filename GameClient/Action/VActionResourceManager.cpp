/*
 * Hands out action lumps by file name: a lump the manager already holds comes back as it is,
 * otherwise a new one is made, registered and loaded.
 */
#include "GameClient/Action/VActionResourceManager.h"

#include "GameClient/Action/VActionResourceLump.h"
#include "Platform/Engine/VisResourceSystem_cl.h"

VBaseResourceLump* VActionResourceManager::CreateLump(const char* name, int32_t loadExtraLists)
{
    return CreateActionLump(name, loadExtraLists);
}

VActionResourceLump* VActionResourceManager::CreateActionLump(const char* name, int32_t loadExtraLists)
{
    if (VManagedResource* held = LoadResource(name))
        return static_cast<VActionResourceLump*>(held);
    auto* lump = new VActionResourceLump;
    // Set before AddAndLoad because the loading happens inside that call; a lump already held
    // keeps its earlier switch whatever the argument says.
    lump->m_bLoadExtraLists = loadExtraLists;
    AddAndLoad(lump, name);
    return lump;
}

VActionResourceManager* VActionResourceManager::Find()
{
    return static_cast<VActionResourceManager*>(Vision::ResourceSystem.GetResourceManagerByName(kName));
}
