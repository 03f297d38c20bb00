#pragma once
// Weekly missions and their rewards.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>

#include "GameClient/Manager/PerFrameCallbackHandler.h"

class CWeeklyMissionManager : public PerFrameCallbackHandler
{
public:
    ~CWeeklyMissionManager() override = default;

    static CWeeklyMissionManager& GetInstance();

    void Release();
};
