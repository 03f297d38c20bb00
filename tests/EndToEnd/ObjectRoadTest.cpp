// The object registry on the offline road: the test client's test player lives in the object manager as the
// local player, and the developer console's object lists ("GameObjectList", "MonsterList") show on screen
// while they are switched on and go away when switched off again.
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The "[player] screen" lines of each look at the screen; the script ends each look with "print ui", whose
// panel line closes the block (an empty look gives an empty block).
std::vector<std::vector<std::string>> ScreenBlocks(const std::string& output)
{
    const std::string screen = "[player] screen ";
    std::vector<std::vector<std::string>> blocks;
    std::vector<std::string> current;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line))
    {
        if (line.rfind(screen, 0) == 0)
            current.push_back(line.substr(screen.size()));
        else if (line.rfind("[player] panel ", 0) == 0)
            blocks.push_back(std::exchange(current, {}));
    }
    return blocks;
}

TEST(ObjectRoadTest, TheTestPlayerIsTheLocalPlayerAndTheConsoleSwitchesTheObjectListsOnAndOff)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::kOfflineQuietIni);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/objects.txt"));
    const std::string console = result.standardOutput + result.standardError;
    ExpectExit(result, 0);
    EXPECT_NE(console.find("CObjectMng>> Local player 10001("), std::string::npos)
        << "the test character (id 10001) is filed as the local player";
    EXPECT_EQ(console.find("Failed console line"), std::string::npos);

    const auto blocks = ScreenBlocks(result.standardOutput);
    ASSERT_EQ(blocks.size(), 3u);
    // The local player is not one of the other players; the test world's scene script spawns two monsters that
    // stay (a third goes at once) and three NPCs, and the world holds nine event boxes (the start, two
    // interaction boxes, the ferry's landing, the boss sector, the gate, the maze portal, the scene directing and
    // the sector around the start).
    const std::vector<std::string> objectList = {
        "10 200 StartGameObjectList--------------------------------------------",
        "10 220 PlayerCount: 0",
        "10 240 MonsterCount: 2",
        "10 260 NPCCount: 3",
        "10 280 DropObjectCount: 0",
        "10 300 ProjectionTileCount: 0",
        "10 320 EventObjectCount: 9",
        "10 340 EndGameObjectList--------------------------------------------",
    };
    const std::vector<std::string> monsterList = {
        "10 200 StartMonsterList(2)--------------------------------------------",
        "10 220 Monster(-84967296): Pos(150.000000 -250.000000 0.000000) IsBoss(0) IsFlying(0)",
        "10 240 Monster(-84967295): Pos(-150.000000 -250.000000 0.000000) IsBoss(0) IsFlying(0)",
        "10 260 EndMonsterList--------------------------------------------",
    };
    EXPECT_EQ(blocks[0], objectList) << "GameObjectList on";
    EXPECT_EQ(blocks[1], monsterList) << "GameObjectList entered again is off; MonsterList on starts at the top";
    EXPECT_TRUE(blocks[2].empty()) << "both lists off again";
    if (::testing::Test::HasFailure()) std::printf("%s\n", console.c_str());
}

// The "InteractiveState>> " lines of the console, without their prefix.
std::vector<std::string> InteractiveStates(const std::string& console)
{
    const std::string prefix = "InteractiveState>> ";
    std::vector<std::string> states;
    std::istringstream lines(console);
    std::string line;
    while (std::getline(lines, line))
        if (const size_t start = line.find(prefix); start != std::string::npos)
            states.push_back(line.substr(start + prefix.size()));
    return states;
}

TEST(ObjectRoadTest, EachInteractionBoxOfTheWorldHasItsObjectWhichSeesTheTestPlayerOnlyNearIt)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::kOfflineQuietIni);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/interactions.txt"));
    const std::string console = result.standardOutput + result.standardError;
    ExpectExit(result, 0);
    EXPECT_EQ(console.find("Failed console line"), std::string::npos);
    // Box 2 stands 160 units along the ground from the start and the test player stands below the boxes'
    // centres: 186 units, within the row's 300; box 3 lies far beyond. The near one is in its near state (4),
    // the far one went back to idle (2) after going away (5).
    const std::vector<std::string> expected = {"id(2) state(4) distance(186) motion() shown(1)",
                                               "id(3) state(2) distance(1016) motion() shown(1)"};
    EXPECT_EQ(InteractiveStates(console), expected);
    if (::testing::Test::HasFailure()) std::printf("%s\n", console.c_str());
}

const std::string kInteractionIni = Testing::OfflineIni(2, "TestScene=10042\r\n");

TEST(ObjectRoadTest, HoldingThePickUpKeyBeforeTheInteractiveObjectAheadRunsItsTimedInteractionToItsEnd)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(kInteractionIni);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/interaction.txt"));
    const std::string console = result.standardOutput + result.standardError;
    ExpectExit(result, 0);
    EXPECT_NE(console.find("[script] the interaction field is empty"), std::string::npos);
    EXPECT_EQ(console.find("timed out"), std::string::npos)
        << "the plate of the object ahead comes up, and the held key runs the progress circle to its end";
    // Near (4), interacting (6) while the key is held, near again once it is over. (How far the step forward
    // went depends on the frames' lengths, so the distances are left out.)
    std::vector<std::string> states;
    for (const std::string& state : InteractiveStates(console))
        states.push_back(state.substr(0, state.find(" distance")));
    EXPECT_EQ(states, (std::vector<std::string>{"id(2) state(4)", "id(2) state(6)", "id(2) state(4)"}));
    EXPECT_NE(console.find("eSUB_CMD_MAZE_INTERACTION_CLICK_REQ"), std::string::npos)
        << "the full gauge asks the server for the interaction";
    if (::testing::Test::HasFailure()) std::printf("%s\n", console.c_str());
}

// A key let go while the interaction runs cancels it: the object leaves its interaction for its cancelled state (7)
// though the pick-up key is still held, and the server hears of the cancel instead of being asked for the
// interaction.
TEST(ObjectRoadTest, AnotherKeyLetGoDuringTheTimedInteractionCancelsIt)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(kInteractionIni);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/interaction-cancel.txt"));
    const std::string console = result.standardOutput + result.standardError;
    ExpectExit(result, 0);
    EXPECT_EQ(console.find("timed out"), std::string::npos) << "the progress circle ran before the key";
    std::vector<std::string> states;
    for (const std::string& state : InteractiveStates(console))
        states.push_back(state.substr(0, state.find(" distance")));
    EXPECT_EQ(states, (std::vector<std::string>{"id(2) state(6)", "id(2) state(7)"}));
    EXPECT_NE(console.find("eSUB_CMD_MAZE_INTERACTION_MOTION"), std::string::npos) << "the cancel is sent";
    EXPECT_EQ(console.find("eSUB_CMD_MAZE_INTERACTION_CLICK_REQ"), std::string::npos)
        << "the gauge never filled: the interaction is not asked for";
    if (::testing::Test::HasFailure()) std::printf("%s\n", console.c_str());
}
} // namespace
