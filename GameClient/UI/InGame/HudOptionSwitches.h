#pragma once
// The game option the head-up display reads that the option model does not keep yet: the low-HP warning (0 off).
// It stays here, at the option's default, until the option model keeps it.
#include <cstdint>

struct HudOptionSwitches
{
    uint8_t lowHpWarning = 1;
};

HudOptionSwitches& GetHudOptionSwitches();
