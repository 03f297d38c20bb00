#pragma once
// Weekly missions and their rewards.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>

class CWeeklyMissionManager
{
public:
    virtual ~CWeeklyMissionManager() = default;

    static CWeeklyMissionManager& GetInstance();

    void Release();
};
