#pragma once
// Party matching: recruits, applications and the matching countdown.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>

class CPartyMatchingManager
{
public:
    virtual ~CPartyMatchingManager() = default;

    static CPartyMatchingManager& GetInstance();

    void Update(float frameTime);
};
