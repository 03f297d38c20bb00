// The grab road: offline, the grab road's world places a monster whose AI runs on this client and whose skill
// seizes the player it hits. The local player is held at the monster's hand with its input off, thrown to the
// landing point, and once it has landed it is let go: the monster goes on with its follow-up judgment and the
// player, no longer held, gets up from the ground.
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

namespace
{
const char* const kGrabWorldIni = "[System Info]\r\nFile Version=24\r\nFile Archive=0\r\n[Network Info]\r\nMODE=0\r\n"
                                  "[Test Info]\r\nTestClient=1\r\nTestScene=10044\r\nNormalLogShowLv=2\r\n";

struct GrabLine
{
    int grab = 0;
    int knockDown = 0;
    int input = 0;
};

std::vector<GrabLine> GrabStates(const std::string& console)
{
    static const std::regex line(R"(MoverState>> id\(\d+\) [^\r\n]* grab\((\d+)\) knockdown\((-?\d+)\) input\((\d)\))");
    std::vector<GrabLine> states;
    for (auto it = std::sregex_iterator(console.begin(), console.end(), line); it != std::sregex_iterator(); ++it)
        states.push_back({std::stoi((*it)[1].str()), std::stoi((*it)[2].str()), std::stoi((*it)[3].str())});
    return states;
}

TEST(GrabRoadTest, AThrownPlayerIsLetGoOnceItLandsAndItsThrowerGoesOnWithItsFollowUp)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(kGrabWorldIni);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/grab.txt"));
    const std::string console = result.standardOutput + result.standardError;
    ExpectExit(result, 0);
    EXPECT_TRUE(std::regex_search(console, std::regex(R"(ActionProcess>> \d+ skill\(3401\) event\(1\) targets\(1\))")))
        << "the grappler's seizing judgment hit the player";
    EXPECT_TRUE(std::regex_search(console, std::regex(R"(ActionProcess>> \d+ skill\(3401\) event\(51\) targets\(1\))")))
        << "the grappler went on with its follow-up judgment once the thrown player had landed";
    const std::vector<GrabLine> states = GrabStates(console);
    ASSERT_EQ(states.size(), 5u);
    EXPECT_EQ(states[0].grab, 0) << "free before the attack";
    EXPECT_EQ(states[0].input, 1);
    EXPECT_EQ(states[1].grab, 1) << "held by the grappler";
    EXPECT_EQ(states[1].input, 0) << "a held player takes no input";
    EXPECT_EQ(states[2].grab, 2) << "thrown";
    EXPECT_EQ(states[2].knockDown, 6) << "the throw flies in the knock-down's air loop";
    EXPECT_EQ(states[3].grab, 0) << "let go once landed, as the follow-up starts";
    EXPECT_EQ(states[4].grab, 0) << "a grappler that still names its victim seizes nobody else";
    EXPECT_EQ(states[4].knockDown, 5) << "no longer held, the player lay down and got up";
    EXPECT_FALSE(console.find("Lua Error") != std::string::npos);
    if (::testing::Test::HasFailure()) std::printf("%s\n", console.c_str());
}
} // namespace
