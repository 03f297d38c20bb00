#pragma once
// The resource manager of the characters' action-data files; users find it by its name in the engine's resource
// system.
#include "GameClient/Action/VBaseResourceManager.h"

class VActionResourceManager : public VBaseResourceManager
{
public:
    static constexpr const char* kName = "VActionResourceManager";

    VActionResourceManager() : VBaseResourceManager(kName) {}
};
