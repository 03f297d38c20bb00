// Blows on the AI road's hunter, offline. Struck as its attack starts: the hunter attacks the local player twice;
// the first attack plays out with its bite and, after it, its roar, both waiting in its queue of delayed actions;
// the player strikes the hunter as its second attack starts, the blow throws it into its hit motion, and what that
// attack still had queued goes with it: the queue is empty at once, and neither bite nor roar follows the blow.
// Slammed in the air and later on the ground: a slam on a body knocked into the air hangs it briefly, and the
// next slam, on the ground, hangs it as a slam on the ground does.
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

namespace
{
// One field of each "MonsterAiState" line, in order.
std::vector<std::string> StateFields(const std::string& console, const std::string& field)
{
    const std::regex line("MonsterAiState>> [^\\r\\n]* " + field + R"(\(([-0-9.]+)\))");
    std::vector<std::string> values;
    for (auto it = std::sregex_iterator(console.begin(), console.end(), line); it != std::sregex_iterator(); ++it)
        values.push_back((*it)[1].str());
    return values;
}

TEST(StruckAttackRoadTest, AMonsterStruckAsItsAttackStartsDeliversNoneOfWhatThatAttackHadQueued)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::kAiWorldIni);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/ai-struck.txt"));
    const std::string console = Testing::Console(result);
    Testing::ExpectExit(result, 0);
    EXPECT_EQ(StateFields(console, "pending"), (std::vector<std::string>{"2", "0", "0"}))
        << "the attack queues its bite and roar; the blow at the next attack's start leaves nothing queued";
    const size_t blow = console.find("MoverAttack>> target(");
    ASSERT_NE(blow, std::string::npos);
    const std::regex roar(R"(ActionBuffer>> mover\(\d+\) skill\(3400\) kind\(2\))");
    const std::string before = console.substr(0, blow);
    const std::string after = console.substr(blow);
    EXPECT_TRUE(std::regex_search(before, roar)) << "the first attack's roar runs after its bite";
    EXPECT_FALSE(std::regex_search(after, std::regex(R"(ActionBuffer>> mover\(\d+\) skill\(3400\))")))
        << "nothing of the struck attack runs after the blow";
    EXPECT_TRUE(std::regex_search(console, std::regex(R"(skill\(3400\) sequence\(B_DMG_[LR]\))")))
        << "the blow throws the hunter into its hit motion";
    if (::testing::Test::HasFailure()) std::printf("%s\n", console.c_str());
}

TEST(StruckAttackRoadTest, ASlamInTheAirHangsTheBodyBrieflyAndALaterSlamOnTheGroundHangsItAsOnTheGround)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::kAiWorldIni);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/ai-slam.txt"));
    const std::string console = Testing::Console(result);
    Testing::ExpectExit(result, 0);
    const std::vector<std::string> hangs = StateFields(console, "hang");
    const std::vector<std::string> flying = StateFields(console, "flying");
    ASSERT_EQ(hangs.size(), 4u) << console;
    EXPECT_EQ(flying[0], "1") << "the knock-down lifts the hunter into the air";
    EXPECT_EQ(hangs[1], "0.05") << "a slam in the air hangs the body briefly";
    EXPECT_EQ(flying[2], "0") << "the hunter has landed and stands before the second slam";
    EXPECT_EQ(hangs[3], "0.20") << "a slam on the ground hangs it as on the ground, whatever came before";
    if (::testing::Test::HasFailure()) std::printf("%s\n", console.c_str());
}
} // namespace
