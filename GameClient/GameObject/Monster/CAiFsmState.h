#pragma once
// One registered state of the AI's state machine: the transitions that leave it in their order of priority and
// its three actions, members of the controller or none.
#include "GameClient/GameObject/Monster/CAiTransition.h"

#include <cstdint>
#include <memory>
#include <vector>

class CAi;

using AiAction = void (CAi::*)();
using AiUpdateAction = void (CAi::*)(float);

struct CAiFsmState
{
    std::vector<std::unique_ptr<CAiTransition>> transitions;
    int32_t state = 0;
    AiAction enter = nullptr;
    AiUpdateAction update = nullptr;
    AiAction exit = nullptr;
};
