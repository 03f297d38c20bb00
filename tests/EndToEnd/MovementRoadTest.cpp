// The local player's movement on the offline road, played by the sample root's movement script: the test
// player walks forward with the "Up" key, stops when the key is released, and walks to the left with the
// "Left" key, which turns it a quarter to the left; it keeps to the test world's ground. Each step's state comes
// from the program's own "MoverState" log line. A player placed inside one of the test world's monsters is pushed
// out of it.
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace
{
struct MoverState
{
    float position[3] = {};
    float yaw = 0.0f;
    float destYaw = 0.0f;
    int motion = -1;
    int moving = -1;
};

std::vector<MoverState> MoverStates(const std::string& console)
{
    std::vector<MoverState> states;
    std::istringstream lines(console);
    for (std::string line; std::getline(lines, line);)
    {
        const size_t start = line.find("MoverState>> id(");
        if (start == std::string::npos) continue;
        MoverState s;
        unsigned id = 0;
        const int read = std::sscanf(line.c_str() + start,
                                     "MoverState>> id(%u) pos(%f, %f, %f) yaw(%f) dest yaw(%f) motion(%d) moving(%d)",
                                     &id, &s.position[0], &s.position[1], &s.position[2], &s.yaw, &s.destYaw,
                                     &s.motion, &s.moving);
        if (read == 8) states.push_back(s);
    }
    return states;
}

float GroundDistance(const MoverState& a, const MoverState& b)
{
    return std::hypot(a.position[0] - b.position[0], a.position[1] - b.position[1]);
}

// The angle from one yaw to the next, in (-180, 180].
float ShortestTurn(float from, float to)
{
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180.0f) turn -= 360.0f;
    if (turn <= -180.0f) turn += 360.0f;
    return turn;
}

TEST(MovementRoadTest, TheMovementKeysWalkAndTurnTheLocalPlayerOnTheGround)
{
    Testing::SampleClient client;
    // The test player starts a little above the test world's floor (height 0).
    client.WriteGeneralIni(Testing::OfflineIni(1, "TestScenePosX=40\r\n"
                                                  "TestScenePosY=-20\r\nTestScenePosZ=30\r\n"));
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/movement.txt"));
    const std::string console = result.standardOutput + result.standardError;
    ExpectExit(result, 0);
    const std::vector<MoverState> states = MoverStates(console);
    ASSERT_EQ(states.size(), 7u) << console;
    const MoverState& placed = states[0];
    const MoverState& walking = states[1];
    const MoverState& released = states[2];
    const MoverState& later = states[3];
    const MoverState& left = states[4];

    EXPECT_NEAR(placed.position[0], 40.0f, 0.01f);
    EXPECT_NEAR(placed.position[1], -20.0f, 0.01f);
    EXPECT_EQ(placed.moving, 0);
    EXPECT_EQ(placed.motion, 1) << "standing";

    // Held "Up": the player runs forward and its feet are on the floor.
    EXPECT_GT(GroundDistance(placed, walking), 20.0f);
    EXPECT_EQ(walking.moving, 1);
    EXPECT_EQ(walking.motion, 5) << "running";
    EXPECT_NEAR(walking.position[2], 0.0f, 0.01f) << "on the ground, not where it was placed";
    EXPECT_NEAR(walking.yaw, walking.destYaw, 0.5f) << "it faces where it goes";

    // Released: it stops and stands.
    EXPECT_EQ(released.moving, 0);
    EXPECT_EQ(released.motion, 1);
    EXPECT_NEAR(GroundDistance(released, later), 0.0f, 0.01f) << "standing still";

    // Held "Left": it walks off a quarter to the left of the view and faces that way.
    EXPECT_GT(GroundDistance(later, left), 20.0f);
    EXPECT_NEAR(ShortestTurn(walking.yaw, left.yaw), 90.0f, 1.0f);
    EXPECT_NEAR(left.position[2], 0.0f, 0.01f);
    const float heading = std::atan2(left.position[0] - later.position[0], -(left.position[1] - later.position[1]));
    EXPECT_NEAR(ShortestTurn(left.yaw, heading * 180.0f / 3.14159265f), 0.0f, 2.0f) << "it moved the way it faces";

    const MoverState& autoRunning = states[5];
    const MoverState& stopped = states[6];
    EXPECT_EQ(autoRunning.moving, 1) << "the auto-run key runs on with no key held";
    EXPECT_EQ(autoRunning.motion, 5) << "running";
    EXPECT_GT(GroundDistance(left, autoRunning), 20.0f);
    EXPECT_EQ(stopped.moving, 0) << "the back key ended the auto-run; let go, the player stands";
    if (::testing::Test::HasFailure()) std::printf("%s\n", console.c_str());
}

TEST(MovementRoadTest, APlayerPlacedInsideAMonsterIsPushedOutOfItAndTheMonsterCollidesAgainOnceTheyPart)
{
    Testing::SampleClient client;
    // The test world's scene script puts a monster at (150, -250); the player starts 20 units beside it.
    client.WriteGeneralIni(Testing::OfflineIni(1, "TestScenePosX=130\r\n"
                                                  "TestScenePosY=-250\r\nTestScenePosZ=30\r\n"));
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/overlap.txt"));
    const std::string console = result.standardOutput + result.standardError;
    ExpectExit(result, 0);
    const size_t inside = console.find("UpdateOverlapCollision>> inside mover(");
    const size_t apart = console.find("UpdateOverlapCollision>> apart from mover(");
    ASSERT_NE(inside, std::string::npos) << "the monster the player stands in stops colliding with it";
    ASSERT_NE(apart, std::string::npos);
    EXPECT_LT(inside, apart);
    const std::vector<MoverState> states = MoverStates(console);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_LT(states[0].position[0], 130.0f) << "pushed away from the monster";
    EXPECT_NEAR(states[0].position[1], -250.0f, 0.5f) << "straight away from it";
    if (::testing::Test::HasFailure()) std::printf("%s\n", console.c_str());
}
} // namespace
