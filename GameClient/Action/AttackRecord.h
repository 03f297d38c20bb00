#pragma once
// The attack side of a damage calculation: a row of the attack and skill data as the local simulation reads
// it: two flat powers, a power percent and the attack kind (2 magical, any other physical).
#include <cstdint>

struct AttackRecord
{
    static constexpr uint8_t kMagical = 2;

    float flatPower1 = 0.0f;
    float flatPower2 = 0.0f;
    float powerPercent = 0.0f;
    uint8_t attackKind = 0;
};
