// The AI road: offline, the AI road's world places a monster whose AI runs on this client. Its AI script
// configures the controller, the monster takes the local player as its target, comes closer and attacks with
// its skill, whose damage frame judges the player; the console's AI state lines show it, in the body its row's
// parts give it, waiting far away at first, near the player when it attacks and still in its skill state at the
// bite, before the skill action ends; the bitten player shows the damage flash of a monster's hit, and the flash is
// off again once the attack has ended.
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

namespace
{
struct AiStateLine
{
    std::string label;
    float distance = 0.0f;
    std::string body;
};

std::vector<AiStateLine> AiStates(const std::string& console)
{
    static const std::regex line(R"(MonsterAiState>> id\(\d+\) state\(\d+ ([^)]*)\) target\(\d+\) pos\([^)]*\) )"
                                 R"(distance\(([-0-9.]+)\) body\(([^)]*)\))");
    std::vector<AiStateLine> states;
    for (auto it = std::sregex_iterator(console.begin(), console.end(), line); it != std::sregex_iterator(); ++it)
        states.push_back({(*it)[1].str(), std::stof((*it)[2].str()), (*it)[3].str()});
    return states;
}

// The damage flash of each "MoverEffectState" line: the kind of the flash, -1 for none.
std::vector<std::string> Flashes(const std::string& console)
{
    static const std::regex line(R"(MoverEffectState>> [^\r\n]* flash\((-?\d+)\))");
    std::vector<std::string> flashes;
    for (auto it = std::sregex_iterator(console.begin(), console.end(), line); it != std::sregex_iterator(); ++it)
        flashes.push_back((*it)[1].str());
    return flashes;
}

TEST(AiRoadTest, AMonsterWhoseAiRunsHereComesForTheLocalPlayerAndAttacks)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::kAiWorldIni);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/ai.txt"));
    const std::string console = result.standardOutput + result.standardError;
    const auto has = [&](const std::string& text) { return console.find(text) != std::string::npos; };
    ExpectExit(result, 0);
    EXPECT_TRUE(has("[script] Hunter AI configured"));
    EXPECT_TRUE(has("[script] the hunter waits: CAi *")) << "the monster's controller reaches scripts";
    EXPECT_TRUE(has("ActionAttack>> ")) << "the hunter used its skill";
    EXPECT_TRUE(std::regex_search(console, std::regex(R"(ActionProcess>> \d+ skill\(3400\) event\(1\) targets\(1\))")))
        << "its bite judged the player at the damage frame";
    EXPECT_EQ(Flashes(console), (std::vector<std::string>{"2", "-1"}))
        << "the bitten player flashes with a monster's damage flash, and the flash has faded out after the attack";
    const std::vector<AiStateLine> states = AiStates(console);
    ASSERT_EQ(states.size(), 3u);
    EXPECT_GT(states[0].distance, 500.0f) << "the hunter starts far from the player";
    EXPECT_EQ(states[0].body, "Character/Monster/Marsh") << "the hunter wears the body of its row's parts";
    EXPECT_LT(states[1].distance, 200.0f) << "it came within its skill's range";
    EXPECT_EQ(states[1].label, "Skill_1");
    EXPECT_EQ(states[2].label, "Skill_1") << "the skill state waits while the attack animation plays";
    EXPECT_TRUE(std::regex_search(console, std::regex(R"(SkillAction>> mover\(\d+\) skill\(3400\) end)")))
        << "the attack ended as the hunter's skill action";
    EXPECT_FALSE(has("Lua Error"));
    if (::testing::Test::HasFailure()) std::printf("%s\n", console.c_str());
}
} // namespace
