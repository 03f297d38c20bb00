// The part-break road: offline, the part-break world's shell crab (a monster of kind 11), with the hit points that
// "TestMonsterHP" gives it, loses its shell to three blows aimed at it; its hit points stay whole while the shell
// takes them, and once the break motion ends the crab is replaced by its broken body under the same id, which the next blow strikes.
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

namespace
{
const std::string kPartBreakIni = Testing::OfflineIni(2, "TestScene=10041\r\nTestMonsterHP=360\r\n");

struct Blow
{
    std::string target;
    std::string hitPoints;
    std::string table;
    bool operator==(const Blow&) const = default;
};

TEST(MonsterRoadTest, ThreeBlowsOnTheShellBreakItAndTheCrabBecomesItsBrokenBodyUnderTheSameId)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(kPartBreakIni);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/partbreak.txt"));
    const std::string console = result.standardOutput + result.standardError;
    ExpectExit(result, 0);
    EXPECT_NE(console.find("[script] the shell crab waits"), std::string::npos);
    const std::regex blowLine(R"(MoverAttack>> target\((\d+)\) damage\(60\) hp\((-?\d+)/360\) table\((\d+)\))");
    std::vector<Blow> blows;
    for (auto it = std::sregex_iterator(console.begin(), console.end(), blowLine); it != std::sregex_iterator(); ++it)
        blows.push_back({(*it)[1], (*it)[2], (*it)[3]});
    ASSERT_EQ(blows.size(), 4u);
    const std::string crab = blows[0].target;
    EXPECT_EQ(blows, (std::vector<Blow>{{crab, "360", "150"}, {crab, "360", "150"}, {crab, "360", "150"},
                                        {crab, "300", "151"}}))
        << "the crab has the hit points the settings give; its shell holds half of them and takes the first three "
           "blows; the broken body takes the last";
    const std::string signedId = std::to_string(static_cast<int32_t>(std::stoul(crab)));
    EXPECT_NE(console.find("DestroyMonster Success( " + signedId + " )"), std::string::npos);
    if (::testing::Test::HasFailure()) std::printf("%s\n", console.c_str());
}
} // namespace
