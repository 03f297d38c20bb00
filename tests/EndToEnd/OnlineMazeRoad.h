#pragma once
// The online roads into the test maze: the login road's server serves the sample's test maze with the Warrior's
// test weapon.
#include "tests/EndToEnd/OnlineRoad.h"

#include <array>
#include <cstdint>

namespace Testing
{
// The test maze of the sample tables and the Warrior's test weapon.
constexpr int16_t kSampleTestMaze = 10001;
constexpr int32_t kSampleWarriorWeapon = 111000001;
// The test maze's shopkeeper (NPC row 204, object 5003), far from the start; a road that talks to him starts here,
// facing him within his talk range, as the default start faces the ferryman.
constexpr uint32_t kSampleShopkeeperObject = 5003;
constexpr std::array<float, 3> kSampleShopkeeperApproach{1420.0f, 1700.0f, 3.0f};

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
