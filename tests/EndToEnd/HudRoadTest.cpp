// The head-up display on the offline road of the shipped program: the own character's frame, whose movie the
// game container loads with it, shows the local player's HP and class gauge, the EXP gauge shows the share of its
// level's EXP, the monster the player strikes gets one target plate however often it is struck, and a buff with an
// icon shows in the buff row with its sweep, drawn again as it crosses five seconds.
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

namespace
{
TEST(HudRoadTest, TheFrameShowsTheLocalPlayersHpAStruckMonsterGetsOneTargetPlateAndABuffItsIconAndSweep)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::kOfflineIni);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/hud.txt"));
    const std::string console = Console(result);
    ExpectExit(result, 0);
    EXPECT_EQ(console.find("Missing child movie(..\\Assets\\GUI\\HpState.gfx)"), std::string::npos);
    EXPECT_TRUE(std::regex_search(console, std::regex(R"(\[player\] (waited )?GameContainer: SetHp\(\d+, 3000\))")))
        << "the test character's HP and maximum HP";
    EXPECT_NE(console.find("[player] GameContainer: SetSoulumsowrdSp(0, 0)"), std::string::npos)
        << "the class gauge of class 1";
    EXPECT_NE(console.find("GameContainer: SetEXPGage(0, 2500000, u\"0.00\")"), std::string::npos)
        << "the EXP gauge of the test character's level 100, none of its EXP yet";
    std::smatch hit;
    ASSERT_TRUE(std::regex_search(console, hit, std::regex(R"(MoverAttack>> target\((\d+)\))")));
    const std::string plate = "[player] GameContainer: NewCreateMonterTarget(" + hit[1].str() + ")";
    EXPECT_EQ(Count(result, plate), 1u) << "the second blow makes no second plate";
    EXPECT_NE(console.find("[player] GameContainer: AddBuff(514, u\"Icon/Buff/Might.png\", 1, 0)"), std::string::npos);
    EXPECT_NE(console.find("[player] GameContainer: BuffCoolStart(514, 6000, 0, 0)"), std::string::npos)
        << "the whole sweep as the icon comes";
    const std::regex crossing(R"(\[player\] GameContainer: BuffCoolStart\(514, 6000, (\d+), 0\))");
    int32_t latestElapsed = 0;
    for (auto it = std::sregex_iterator(console.begin(), console.end(), crossing); it != std::sregex_iterator(); ++it)
        latestElapsed = std::max(latestElapsed, std::stoi((*it)[1]));
    EXPECT_GE(latestElapsed, 1000) << "drawn again as five seconds are left";
    EXPECT_LT(latestElapsed, 1200);
    if (::testing::Test::HasFailure()) std::printf("%s\n", console.c_str());
}

// The test client has no server to send the titles that make the own plate: the world's loading makes it, and the
// renderer draws it with the player's name in the name place, "For" and "Test" in the title places and the own
// relation (0).
TEST(HudRoadTest, TheTestClientsOwnPlateNamesThePlayerForTest)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::kOfflineIni);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/test-client-plate.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string prefix = "SetStatText(u\"\", u\"For\", u\"Test\", u\"";
    const std::vector<std::string> plates =
        Testing::PrintedCalls(Testing::Console(result), "HeadUpStat", "SetStatText");
    const auto own = std::find_if(plates.begin(), plates.end(),
                                  [&prefix](const std::string& call) { return call.rfind(prefix, 0) == 0; });
    ASSERT_NE(own, plates.end()) << "the own plate drawn with its test texts";
    EXPECT_NE(own->compare(prefix.size(), 1, "\""), 0) << "the player's name is not empty: " << *own;
    EXPECT_NE(own->find("\", 0, u\"\", u\"\", "), std::string::npos) << "the own relation: " << *own;
}
} // namespace
