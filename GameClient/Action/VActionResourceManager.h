#pragma once
// The resource manager of the characters' action-data files; users find it by its name in the engine's resource
// system.
#include "GameClient/Action/VBaseResourceManager.h"

class VActionResourceLump;

class VActionResourceManager : public VBaseResourceManager
{
public:
    static constexpr const char* kName = "VActionResourceManager";

    VActionResourceManager() : VBaseResourceManager(kName) {}

    VBaseResourceLump* CreateLump(const char* name, int32_t loadExtraLists = 0) override;
    // The same, typed.
    VActionResourceLump* CreateActionLump(const char* name, int32_t loadExtraLists = 0);
    // The registered manager, or null before start-up has registered it.
    static VActionResourceManager* Find();
};
