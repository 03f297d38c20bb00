#pragma once
// The player's league: members, applicants, records and league skills.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>

class CLeagueManager
{
public:
    virtual ~CLeagueManager() = default;

    static CLeagueManager& GetInstance();

    void Reset();
    void Release();
};
