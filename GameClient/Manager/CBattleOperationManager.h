#pragma once
// Battle operations and their score board.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>

class CBattleOperationManager
{
public:
    virtual ~CBattleOperationManager() = default;

    static CBattleOperationManager& GetInstance();

    void Release();
};
