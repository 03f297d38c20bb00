// The shadow type on the offline road of the shipped program: the in-game option dialog's graphic page switches
// the shadow type, and apply hands it to every character of the test world at once, as the console's shadow
// state shows before, after the first and after the second change.
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The console's "ShadowState>> " lines with the character count replaced by "<n>", in their order, and the
// character counts apart.
struct ShadowStates
{
    std::vector<std::string> lines;
    std::vector<int> characters;
};

ShadowStates ReadShadowStates(const std::string& console)
{
    static const std::regex state(R"(ShadowState>> expression\((-?\d+)\) characters\((\d+)\) own\((\d+)\) drawn\((\d+)\))");
    ShadowStates states;
    std::istringstream stream(console);
    for (std::string line; std::getline(stream, line);)
    {
        std::smatch match;
        if (!std::regex_search(line, match, state)) continue;
        const std::string n = match[2].str();
        const auto counted = [&](const std::string& value) { return value == n ? std::string("<n>") : value; };
        states.lines.push_back("expression(" + match[1].str() + ") own(" + counted(match[3].str()) + ") drawn(" +
                               counted(match[4].str()) + ")");
        states.characters.push_back(std::stoi(n));
    }
    return states;
}

TEST(OptionShadowRoadTest, AnAppliedShadowTypeSwitchesEveryCharacterOfTheWorld)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::kOfflineQuietIni);
    client.WriteDataFile("UserData/GameCommonOption.ini",
                         "[Option Info]\r\nOPTFile Version=212\r\n"
                         "[Graphic Option]\r\nGraphicQuality=3\r\nShadowType=1\r\n"
                         "[My Graphic Card]\r\nMy Default Graphic Option=0\r\n");
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/options-shadow.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);

    const ShadowStates states = ReadShadowStates(Testing::Console(result));
    ASSERT_EQ(states.characters.size(), 3u);
    EXPECT_GE(states.characters.front(), 1) << "at least the local player's character";
    EXPECT_EQ(states.characters[1], states.characters[0]);
    EXPECT_EQ(states.characters[2], states.characters[0]);
    EXPECT_EQ(states.lines, (std::vector<std::string>{
                                "expression(1) own(<n>) drawn(0)",
                                "expression(0) own(0) drawn(<n>)",
                                "expression(1) own(<n>) drawn(0)",
                            }));
    EXPECT_NE(client.ReadDataFile("UserData/GameCommonOption.ini").find("ShadowType=1"), std::string::npos)
        << "the last choice is saved";
}
} // namespace
