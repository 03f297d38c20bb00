// The head-up display on the offline road of the shipped program: the own character's frame, whose movie the
// game container loads with it, shows the local player's HP and class gauge, and the monster the player strikes
// gets one target plate however often it is struck.
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>

namespace
{
TEST(HudRoadTest, TheFrameShowsTheLocalPlayersHpAndAStruckMonsterGetsOneTargetPlate)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::kOfflineIni);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/hud.txt"));
    const std::string console = Console(result);
    ExpectExit(result, 0);
    EXPECT_EQ(console.find("Missing child movie(..\\Assets\\GUI\\HpState.gfx)"), std::string::npos);
    EXPECT_TRUE(std::regex_search(console, std::regex(R"(\[player\] GameContainer: SetHp\(\d+, 3000\))")))
        << "the test character's HP and maximum HP";
    EXPECT_NE(console.find("[player] GameContainer: SetSoulumsowrdSp(0, 0)"), std::string::npos)
        << "the class gauge of class 1";
    std::smatch hit;
    ASSERT_TRUE(std::regex_search(console, hit, std::regex(R"(MoverAttack>> target\((\d+)\))")));
    const std::string plate = "[player] GameContainer: NewCreateMonterTarget(" + hit[1].str() + ")";
    EXPECT_EQ(Count(result, plate), 1u) << "the second blow makes no second plate";
    if (::testing::Test::HasFailure()) std::printf("%s\n", console.c_str());
}
} // namespace
