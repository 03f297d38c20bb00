#pragma once
// Friend, block and recruit lists with their timed entries.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>

class CCommunityManager
{
public:
    virtual ~CCommunityManager() = default;

    static CCommunityManager& GetInstance();

    void Update();
};
