#pragma once
// The sectors of the current world.
// Start-up creates the one instance and shutdown deletes it; its features grow with their subsystem.
#include <cstdint>

class SectorHandler
{
public:
    virtual ~SectorHandler() = default;

    void InitSectors();
    void DeInit();
};
