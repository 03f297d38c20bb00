#pragma once
// The online roads into the test maze: the login road's server serves the sample's test maze with the Warrior's
// test weapon.
#include "tests/EndToEnd/OnlineRoad.h"

#include <cstdint>

namespace Testing
{
// The test maze of the sample tables and the Warrior's test weapon.
constexpr int16_t kSampleTestMaze = 10001;
constexpr int32_t kSampleWarriorWeapon = 111000001;

class OnlineMazeRoad : public OnlineRoad
{
protected:
    void SetUp() override
    {
        server.worldKind = 1;
        server.weaponItemId = kSampleWarriorWeapon;
        Serve(kSampleTestMaze);
    }
};
} // namespace Testing
