#pragma once
// Event directing: which directing kind is active.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>

class EventDirectionManager
{
public:
    virtual ~EventDirectionManager() = default;

    static EventDirectionManager& GetInstance();
};
