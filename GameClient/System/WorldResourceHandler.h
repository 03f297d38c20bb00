#pragma once
// Resource streaming of the current world's zones.
// Start-up creates the one instance and shutdown deletes it; its features grow with their subsystem.
#include <cstdint>

class WorldResourceHandler
{
public:
    virtual ~WorldResourceHandler() = default;

    void RegisterCallbacks();
    void DeregisterCallbacks();
    void Update(float frameTime, int32_t unused);
};
