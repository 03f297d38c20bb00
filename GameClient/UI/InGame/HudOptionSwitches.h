#pragma once
// The two game options the head-up display reads: the low-HP warning (0 off) and the monster-name option (0
// shows the monsters' names on their target plates). They stay here, at the options' defaults, until the
// option model keeps them.
#include <cstdint>

struct HudOptionSwitches
{
    uint8_t lowHpWarning = 1;
    int32_t monsterName = 0;
};

HudOptionSwitches& GetHudOptionSwitches();
