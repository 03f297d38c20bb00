#pragma once
// What the tooltip needs of subsystems that are not part of the program yet: the worn equipment, the in-game
// dialogs by the container kind of their slots, the item records of the item-use manager, the league's skills
// and the running boosters. Each hook is a row of TooltipEnvironmentHooks.inc; an unbound hook answers its
// neutral value. The local player is the object manager's.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "GameClient/Core/Hook.h"

class VUserInterfaceItem;

// A league skill of the player's league.
struct LeagueSkillEntry
{
    int32_t skillId = 0;
    int32_t availability = 0;
    int32_t level = 0;
    uint8_t hasNextLevel = 0;
    uint8_t maxReached = 0;
};

struct TooltipEnvironment
{
#define QM_HOOK_OWNER_NAME "TooltipEnvironment"
#define QM_HOOK_ROWS "GameClient/UI/Tooltip/TooltipEnvironmentHooks.inc"
#include "GameClient/Core/HookStructBody.inc"
};

TooltipEnvironment& GetTooltipEnvironment();

// The local player's level and total stat of a kind; 0 without one.
int32_t GetTooltipPlayerLevel();
float GetTooltipPlayerStat(int32_t statKind);
