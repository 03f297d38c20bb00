#pragma once
// The resource manager of the record cards' action-data files; users find it by its name in the engine's
// resource system.
#include "GameClient/Action/VBaseResourceManager.h"

class VAkashicResourceManager : public VBaseResourceManager
{
public:
    static constexpr const char* kName = "VAkashicResourceManager";

    VAkashicResourceManager() : VBaseResourceManager(kName) {}
};
