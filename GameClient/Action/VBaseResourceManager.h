#pragma once
// The base of the program's two action-data resource managers: an engine resource manager known by its name that
// makes its own kind of lump and unloads them all at shutdown.
#include "Platform/Engine/VisResourceManager_cl.h"

#include <cstdint>

class VBaseResourceLump;

class VBaseResourceManager : public VisResourceManager_cl
{
public:
    explicit VBaseResourceManager(const char* name) : VisResourceManager_cl(name) {}

    // The lump of that file name: the one the manager already holds, or a new one loaded at once. The caller takes
    // its own reference. loadExtraLists is set on a new action lump before it loads.
    virtual VBaseResourceLump* CreateLump(const char* name, int32_t loadExtraLists = 0) = 0;
    // Unloads and drops every lump, the last first; lumps that users still hold stay alive, empty.
    virtual void UnloadAll();

protected:
    // Names a new lump, stamps it, takes it into the manager and loads it.
    void AddAndLoad(VBaseResourceLump* lump, const char* name);
};
