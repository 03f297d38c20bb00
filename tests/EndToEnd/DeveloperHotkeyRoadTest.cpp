// The developer hot keys on the offline road of the shipped program, in the AI road's world: the test character
// (authority level 1) takes the marsh hunter's AI away with Ctrl+F3, destroys every monster with Ctrl+F2 and runs
// at the fast speed after Ctrl+F.
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace
{
// The monster counts the object list showed on screen, in order.
std::vector<int> MonsterCounts(const std::string& console)
{
    static const std::regex line(R"(\[player\] screen -?\d+ -?\d+ MonsterCount: (\d+))");
    std::vector<int> counts;
    for (auto it = std::sregex_iterator(console.begin(), console.end(), line); it != std::sregex_iterator(); ++it)
        counts.push_back(std::stoi((*it)[1].str()));
    return counts;
}

TEST(DeveloperHotkeyRoadTest, TheTestClientsHotKeysTakeTheAiAwayDestroyTheMonstersAndRunFast)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::kAiWorldIni);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/developer-hotkeys.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);

    const size_t withAi = text.find("MonsterAiState>> id(");
    ASSERT_NE(withAi, std::string::npos) << "the hunter thinks with its AI";
    EXPECT_NE(text.find("MonsterAiState>> none", withAi), std::string::npos) << "Ctrl+F3 took every AI away";

    const std::vector<int> counts = MonsterCounts(text);
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_GT(counts[0], 0) << "the monsters stay without their AI";
    EXPECT_EQ(counts[1], 0) << "Ctrl+F2 destroys every monster";

    std::smatch speeds;
    ASSERT_TRUE(std::regex_search(text, speeds,
                                  std::regex(R"(MyCharacter>> [^\r\n]* speed\((\d+)\)[\s\S]*MyCharacter>> [^\r\n]* )"
                                             R"(speed\((\d+)\))")));
    EXPECT_NE(speeds[1].str(), "2000");
    EXPECT_EQ(speeds[2].str(), "2000") << "Ctrl+F runs at the fast speed";
}
} // namespace
