// The option files on the offline road of the shipped program: start-up loads a common option file of an
// older layout and writes it again in the current one, the keys of the language's default key file are the
// ones the local player answers, and a chat window position the player saved outlives a run in which he did not
// move the window.
#include "tests/EndToEnd/MoverPositions.h"
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Testing::Distance;
using Testing::MoverPositions;
using Testing::PlayerPoint;

TEST(OptionRoadTest, AnOlderCommonFileIsRewrittenAndTheDefaultKeyFileBindsTheMovementKeys)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::kOfflineQuietIni);
    client.WriteDataFile("UserData/GameCommonOption.ini",
                         "[Option Info]\r\nOPTFile Version=203\r\nRetired Key=1\r\n[Sound Option]\r\n"
                         "BG SOUND VOL=50\r\n[Game Option]\r\nCameraSensitivity=4\r\n");
    client.WriteDataFile("GameEtc/DefaultKeyOption_EN.ini", "[Key Option]\r\nUp Key=Up\r\n");
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/options.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);

    const std::string common = client.ReadDataFile("UserData/GameCommonOption.ini");
    EXPECT_NE(common.find("OPTFile Version=212"), std::string::npos) << common;
    EXPECT_EQ(common.find("Retired Key"), std::string::npos) << "the older file was deleted before it was written";
    EXPECT_NE(common.find("BG SOUND VOL=50"), std::string::npos) << "its values were loaded first";
    EXPECT_NE(common.find("CameraSensitivity=4"), std::string::npos);
    EXPECT_NE(common.find("SkillDitrctionCamera=1"), std::string::npos) << "every key of the layout is written";
    EXPECT_NE(common.find("[Control Option]"), std::string::npos);

    const std::vector<PlayerPoint> positions = MoverPositions(Testing::Console(result));
    ASSERT_EQ(positions.size(), 3u);
    EXPECT_LT(Distance(positions[0], positions[1]), 0.01f) << "W is no movement key any more";
    EXPECT_GT(Distance(positions[1], positions[2]), 20.0f) << "the arrow key runs the player forward";
}

// The saved position lies below what the headless screen shows: the window is kept on the screen for the run, and
// the file keeps what the player saved for a larger one.
TEST(OptionRoadTest, ASavedChatWindowPositionOutlivesARunThatDidNotMoveTheWindow)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::kOfflineQuietIni);
    constexpr const char* kUserFile = "UserData/User_0_Option_EN.ini";
    client.WriteDataFile(kUserFile, "[Chat Option]\r\nChattingUIPosX=123\r\nChattingUIPosY=456\r\n");
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/offline.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);

    const std::string user = client.ReadDataFile(kUserFile);
    EXPECT_NE(user.find("ChattingUIPosX=123"), std::string::npos) << user;
    EXPECT_NE(user.find("ChattingUIPosY=456"), std::string::npos) << user;
}
} // namespace
