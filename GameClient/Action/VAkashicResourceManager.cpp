/*
 * Hands out record-card lumps by file name, making and loading one only when the manager does not
 * hold it yet. CreateLump is the untyped way in and drops the extra-lists argument, which has no
 * use here.
 */
#include "GameClient/Action/VAkashicResourceManager.h"

#include "GameClient/Action/VAkashicResourceLump.h"
#include "Platform/Engine/VisResourceSystem_cl.h"

VBaseResourceLump* VAkashicResourceManager::CreateLump(const char* name, int32_t)
{
    return CreateAkashicLump(name);
}

VAkashicResourceLump* VAkashicResourceManager::CreateAkashicLump(const char* name)
{
    if (VManagedResource* held = LoadResource(name))
        return static_cast<VAkashicResourceLump*>(held);
    auto* lump = new VAkashicResourceLump;
    AddAndLoad(lump, name);
    return lump;
}

VAkashicResourceManager* VAkashicResourceManager::Find()
{
    return static_cast<VAkashicResourceManager*>(Vision::ResourceSystem.GetResourceManagerByName(kName));
}
