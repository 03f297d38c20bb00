#pragma once
// The collection (soulmetry) manager: its completion-bit index and the player's collection state.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>

class CSoulMetryMgr
{
public:
    virtual ~CSoulMetryMgr() = default;

    static CSoulMetryMgr& GetInstance();

    void SetCompleteBit();
};
