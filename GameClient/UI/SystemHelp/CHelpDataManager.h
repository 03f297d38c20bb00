#pragma once
// Help data: help pop-ups, alarms and their read states.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>

class CHelpDataManager
{
public:
    virtual ~CHelpDataManager() = default;

    static CHelpDataManager& GetInstance();

    void AllocateSlots();
    void Release();
};
