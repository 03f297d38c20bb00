#pragma once
// The resource manager of the record cards' action-data files; users find it by its name in the engine's
// resource system.
#include "GameClient/Action/VBaseResourceManager.h"

class VAkashicResourceLump;

class VAkashicResourceManager : public VBaseResourceManager
{
public:
    static constexpr const char* kName = "VAkashicResourceManager";

    VAkashicResourceManager() : VBaseResourceManager(kName) {}

    VBaseResourceLump* CreateLump(const char* name, int32_t loadExtraLists = 0) override;
    VAkashicResourceLump* CreateAkashicLump(const char* name);
    // The registered manager, or null before start-up has registered it.
    static VAkashicResourceManager* Find();
};
