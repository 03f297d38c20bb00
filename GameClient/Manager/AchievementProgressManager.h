#pragma once
// Achievement progress: the category counters and the player's achievement state.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>

class AchievementProgressManager
{
public:
    virtual ~AchievementProgressManager() = default;

    static AchievementProgressManager& GetInstance();

    void Init();
};
