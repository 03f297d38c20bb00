#pragma once
#include <cstdint>
#include <string>

#include "GameClient/UI/Widgets/GamePadRect.h"

// One button of a gamepad panel, in movie-stage pixels.
struct GamePadButton
{
    std::string name;
    int32_t groupId = 0;
    bool defaultFocus = false;
    GamePadRect bounds;
};
