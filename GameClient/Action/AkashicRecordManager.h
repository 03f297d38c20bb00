#pragma once
// Record-card action and particle data.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>

class AkashicRecordManager
{
public:
    virtual ~AkashicRecordManager() = default;

    static AkashicRecordManager& GetInstance();

    bool LoadAll();
    void ReleaseAll();
};
