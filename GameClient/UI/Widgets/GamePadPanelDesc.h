#pragma once
// Where the buttons of one gamepad-capable dialog lie on the stage, grouped into button groups.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "GameClient/UI/Widgets/GamePadButton.h"

struct GamePadPanelDesc
{
    std::string givenName;
    std::string panelName;
    GamePadRect bounds;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    int32_t groupId = 0;
    int32_t dynamicMinGroupId = -1;
    int32_t dynamicMaxGroupId = -1;
    // Ascending group id; buttons in the order they were added.
    std::map<int32_t, std::vector<GamePadButton>> groups;
};
