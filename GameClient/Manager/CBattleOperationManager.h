#pragma once
// Battle operations and their score board.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>

#include "GameClient/Manager/PerFrameCallbackHandler.h"

class CBattleOperationManager : public PerFrameCallbackHandler
{
public:
    ~CBattleOperationManager() override = default;

    static CBattleOperationManager& GetInstance();

    void Release();
};
