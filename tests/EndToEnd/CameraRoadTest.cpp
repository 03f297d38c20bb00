// The camera on the offline road, played by the sample root's camera script: the follow camera follows the
// test player, zooms between the class row's ends with the wheel, turns with the mouse and the rotation key,
// swings behind the character (turning it), hands over to the free filming camera and back behind the
// character; with the pad driving the game, the pad's stick and stick button turn and zoom it. Each step's
// state comes from the program's own "Camera state" log line.
#include "tests/EndToEnd/SampleClient.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace
{
struct CameraState
{
    int mode = -1;
    float eye[3] = {};
    float target[3] = {};
    float yaw = 0.0f;
    float pitch = 0.0f;
    float distance = 0.0f;
    int follow = -1;
    float at[3] = {};
    float turningTo = 0.0f;
    float facing = 0.0f;
};

std::vector<CameraState> CameraStates(const std::string& console)
{
    std::vector<CameraState> states;
    std::istringstream lines(console);
    for (std::string line; std::getline(lines, line);)
    {
        const size_t start = line.find("CameraState>> ");
        if (start == std::string::npos) continue;
        CameraState s;
        const int read = std::sscanf(
            line.c_str() + start,
            "CameraState>> mode(%d) eye(%f, %f, %f) target(%f, %f, %f) yaw(%f) pitch(%f) distance(%f) follow(%d) "
            "at(%f, %f, %f) turning to(%f) facing(%f)",
            &s.mode, &s.eye[0], &s.eye[1], &s.eye[2], &s.target[0], &s.target[1], &s.target[2], &s.yaw, &s.pitch,
            &s.distance, &s.follow, &s.at[0], &s.at[1], &s.at[2], &s.turningTo, &s.facing);
        if (read == 16) states.push_back(s);
    }
    return states;
}

float Distance(const float (&a)[3], const float (&b)[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The angle from one yaw to the next, in [0, 360).
float Turn(float from, float to)
{
    const float turn = std::fmod(to - from, 360.0f);
    return turn < 0.0f ? turn + 360.0f : turn;
}

// The camera script played offline; with `padDrivesTheGame` the player's common option file says so.
std::string PlayCameraScript(bool padDrivesTheGame)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::OfflineIni(1, "TestScenePosX=12.5\r\n"
                                                  "TestScenePosY=-3\r\nTestScenePosZ=110\r\n"));
    if (padDrivesTheGame)
        client.WriteDataFile("UserData/GameCommonOption.ini",
                             "[Option Info]\r\nOPTFile Version=212\r\n[Control Option]\r\nUseGamePad=0\r\n");
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/camera.txt"));
    ExpectExit(result, 0);
    return result.standardOutput + result.standardError;
}

constexpr size_t kCameraScriptStates = 11;

TEST(CameraRoadTest, TheCameraFollowsZoomsTurnsSwingsBehindAndChangesModes)
{
    const std::string console = PlayCameraScript(false);
    const std::vector<CameraState> states = CameraStates(console);
    ASSERT_EQ(states.size(), kCameraScriptStates) << console;
    const CameraState& placed = states[0];
    const CameraState& zoomedOut = states[1];
    const CameraState& zoomedIn = states[2];
    const CameraState& mouseTurned = states[3];
    const CameraState& keyTurned = states[4];
    const CameraState& behind = states[5];
    const CameraState& filming = states[6];
    const CameraState& flown = states[7];
    const CameraState& following = states[8];
    const CameraState& stickTurned = states[9];
    const CameraState& stickZoomed = states[10];

    // Following the test player at the class row's default distance, the look-at point at its height.
    EXPECT_EQ(placed.mode, 0);
    EXPECT_GE(placed.follow, 0);
    EXPECT_NEAR(placed.at[0], 12.5f, 0.01f);
    EXPECT_NEAR(placed.at[1], -3.0f, 0.01f);
    EXPECT_FLOAT_EQ(placed.distance, 350.0f);
    EXPECT_NEAR(Distance(placed.eye, placed.target), 350.0f, 0.1f);
    EXPECT_NEAR(placed.pitch, -15.0f, 0.01f) << "the row's initial pitch";

    // The wheel zooms to the row's farthest (450) and nearest (250) distance and no farther.
    EXPECT_FLOAT_EQ(zoomedOut.distance, 450.0f);
    EXPECT_NEAR(Distance(zoomedOut.eye, zoomedOut.target), 450.0f, 0.1f);
    EXPECT_FLOAT_EQ(zoomedIn.distance, 250.0f);

    // The mouse turns with the right button held, the rotation key by itself; the eye keeps its distance.
    EXPECT_GT(std::fabs(mouseTurned.yaw - zoomedIn.yaw), 1.0f);
    EXPECT_GT(std::fabs(keyTurned.yaw - mouseTurned.yaw), 1.0f);
    EXPECT_NEAR(Distance(keyTurned.eye, keyTurned.target), 250.0f, 0.1f);

    // Back behind: the camera has turned half round, and the character turns to the same yaw.
    EXPECT_NEAR(Turn(keyTurned.yaw, behind.yaw), 180.0f, 0.05f);
    EXPECT_NEAR(behind.turningTo, behind.yaw, 0.05f);
    EXPECT_NEAR(Distance(behind.eye, behind.target), 250.0f, 0.1f);

    // The filming camera starts above and behind the player and flies level with W.
    EXPECT_EQ(filming.mode, 3);
    EXPECT_NEAR(filming.eye[0], placed.at[0], 0.01f);
    EXPECT_NEAR(filming.eye[1], placed.at[1] - 200.0f, 0.01f);
    EXPECT_NEAR(filming.eye[2], placed.at[2] + 100.0f, 0.01f);
    EXPECT_GT(flown.eye[1], filming.eye[1] + 50.0f);
    EXPECT_NEAR(flown.eye[2], filming.eye[2], 0.01f);

    // Following again, near the player once more, behind the way the character now faces (not wrapped).
    EXPECT_EQ(following.mode, 0);
    EXPECT_NEAR(Distance(following.eye, following.target), 250.0f, 0.1f);
    EXPECT_LT(Distance(following.target, placed.target), 300.0f);
    EXPECT_NEAR(following.yaw, following.facing + 180.0f, 0.05f);

    // While the keyboard and the mouse drive the game, the pad's stick and stick button do nothing.
    EXPECT_FLOAT_EQ(stickTurned.yaw, following.yaw);
    EXPECT_FLOAT_EQ(stickZoomed.distance, following.distance);
    if (::testing::Test::HasFailure()) std::printf("%s\n", console.c_str());
}

TEST(CameraRoadTest, WhileThePadDrivesTheGameItsStickTurnsAndItsStickButtonZoomsTheCamera)
{
    const std::string console = PlayCameraScript(true);
    const std::vector<CameraState> states = CameraStates(console);
    ASSERT_EQ(states.size(), kCameraScriptStates) << console;
    const CameraState& following = states[8];
    const CameraState& stickTurned = states[9];
    const CameraState& stickZoomed = states[10];

    // The stick to the left turns the yaw up, at 1.3 times the key rate, and leaves the pitch.
    const float turn = Turn(following.yaw, stickTurned.yaw);
    EXPECT_GT(turn, 1.0f);
    EXPECT_LT(turn, 90.0f);
    EXPECT_FLOAT_EQ(stickTurned.pitch, following.pitch);
    EXPECT_NEAR(Distance(stickTurned.eye, stickTurned.target), following.distance, 0.1f);

    // One frame of the zoom-out action moves 15 units out.
    EXPECT_FLOAT_EQ(stickZoomed.distance, stickTurned.distance + 15.0f);
    EXPECT_NEAR(Distance(stickZoomed.eye, stickZoomed.target), stickZoomed.distance, 0.1f);
    if (::testing::Test::HasFailure()) std::printf("%s\n", console.c_str());
}

TEST(CameraRoadTest, OnlineTheCameraFollowsTheSelectedCharacterInTheWorld)
{
    // The server outlives the peer, whose thread runs the server's handlers until the peer ends.
    Testing::LoginRoad::Server server;
    Testing::ProtocolPeer peer;
    server.district = 2; // the sample tables' district whose world files the sample root holds
    server.Serve(peer);
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::OnlineIni(peer.Port(), 2));
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/online.txt"));
    const std::string console = result.standardOutput + result.standardError;
    ExpectExit(result, 0);
    const std::vector<CameraState> states = CameraStates(console);
    ASSERT_EQ(states.size(), 1u) << console;
    EXPECT_EQ(states[0].mode, 0);
    EXPECT_EQ(states[0].follow, static_cast<int>(Testing::LoginRoad::kCharacterId));
    EXPECT_FLOAT_EQ(states[0].distance, 350.0f) << "the Warrior's row";
    EXPECT_NEAR(Distance(states[0].eye, states[0].target), 350.0f, 0.1f);
}
} // namespace
