// The player script as a program reads the shipped client through it: "print scene" and "print player" give one
// line of JSON each, "wait scene" waits for the world, and a click or console line the program does not take
// ends the run with 2 and the line that says why, as a line the script cannot parse does.
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace
{
// Every line of standard output that is a JSON object, parsed.
std::vector<nlohmann::json> JsonLines(const std::string& output)
{
    std::vector<nlohmann::json> lines;
    std::istringstream stream(output);
    std::string line;
    while (std::getline(stream, line))
    {
        if (!line.empty() && line.front() == '{') lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

TEST(PlayerScriptRoadTest, PrintSceneAndPrintPlayerAreJsonLinesAndWaitSceneWaitsForTheWorld)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::OfflineIni(0, "TestScenePosX=25\r\nTestScenePosY=-300\r\n"));
    const std::string script =
        client.WriteDataFile("player.txt", "print player\nprint scene\nwait scene PlayScene 60\nprint scene\n"
                                           "print player\nquit\n");
    const Testing::ProgramResult result = client.Play(script, 90.0);
    const Testing::ConsoleOnFailure console{result};

    ExpectExit(result, 0);
    const std::vector<nlohmann::json> lines = JsonLines(result.standardOutput);
    ASSERT_EQ(lines.size(), 4u) << result.standardOutput;

    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"player": null})")) << "no local player before the world";
    EXPECT_TRUE(lines[1]["world"].is_null()) << "no world before the first load: " << lines[1];

    EXPECT_EQ(lines[2], nlohmann::json::parse(R"({"scene": "PlayScene", "active": true,
                                                  "world": {"kind": "maze", "id": 10001}, "worldReady": true})"));

    const nlohmann::json& player = lines[3]["player"];
    ASSERT_TRUE(player.is_object()) << lines[3];
    EXPECT_EQ(player["scene"], "PlayScene");
    EXPECT_EQ(player["world"], nlohmann::json::parse(R"({"kind": "maze", "id": 10001})"));
    EXPECT_TRUE(player["id"].is_number_unsigned());
    EXPECT_DOUBLE_EQ(player["position"]["x"].get<double>(), 25.0) << "the test position of General.ini";
    EXPECT_DOUBLE_EQ(player["position"]["y"].get<double>(), -300.0);
    EXPECT_TRUE(player["position"]["z"].is_number());
    EXPECT_TRUE(player["yaw"].is_number());
    // The test character's record holds 100 HP; the refresh of its class data after the record raises the maximum.
    EXPECT_DOUBLE_EQ(player["hp"].get<double>(), 100.0) << "the HP of the test character's record";
    EXPECT_GT(player["maxHp"].get<double>(), player["hp"].get<double>());
    EXPECT_TRUE(player["target"].is_null()) << "nothing is targeted on entering";

    // The console's plain lines: in the world, and the close, once each.
    EXPECT_EQ(Count(result, "QMClient: in the world: maze 10001\n"), 1u);
    EXPECT_EQ(Count(result, "QMClient: the client closes\n"), 1u);
}

// The login screen with no server listening: the login panel stands and takes clicks.
const std::string kNoServerIni = Testing::OnlineIni(1, 0);

struct RefusedLine
{
    const char* line;
    const char* reason;
};

class PlayerScriptRefusedLineRoadTest : public testing::TestWithParam<RefusedLine>
{
};

TEST(PlayerScriptRoadTest, WithNoServerListeningTheClientSaysSoInOneLineAndWaitsAtTheLoginScreen)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(kNoServerIni);
    const std::string script = client.WriteDataFile(
        "player.txt", "wait log \"Shift the current panel (LoginPanel_cl)\" 60\nwait seconds 3\nprint ui\nquit\n");
    const Testing::ProgramResult result = client.Play(script, 90.0);
    const Testing::ConsoleOnFailure console{result};

    ExpectExit(result, 0);
    EXPECT_EQ(Count(result, "QMClient: no server answers at 127.0.0.1:1 (connect Error): the client waits on its "
                            "screen\n"),
              1u);
    EXPECT_TRUE(Contains(result, "[player] panel LoginPanel_cl\n"));
}

TEST_P(PlayerScriptRefusedLineRoadTest, EndsTheRunWithTwoAndNamesTheLine)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(kNoServerIni);
    const std::string script = client.WriteDataFile(
        "player.txt", std::string("wait log \"Shift the current panel (LoginPanel_cl)\" 60\n"
                                  "wait log \"SceneChange EndEffect : Complete\"\n") +
                          GetParam().line + "\nwait seconds 20\nquit\n");
    const Testing::ProgramResult result = client.Play(script, 90.0);
    const Testing::ConsoleOnFailure console{result};

    ExpectExit(result, 2);
    EXPECT_EQ(Count(result, "player script " + script + ":3: " + GetParam().reason + "\n"), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    PlayerScriptRoadTest, PlayerScriptRefusedLineRoadTest,
    testing::Values(
        RefusedLine{"click loginScene NoSuchButton 1",
                    "click loginScene NoSuchButton: the program has no handler for 'NoSuchButton'"},
        RefusedLine{"click loginScene enterlogin \"rowan\"",
                    "click loginScene enterlogin: 'enterlogin' takes 2 arguments, got 1"},
        RefusedLine{"console NoSuchCommand 1", "unknown console command \"NoSuchCommand\""}));
} // namespace
