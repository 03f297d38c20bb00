// The grab road: offline, the grab road's world places a monster whose attack grabs the local player, holds it
// stunned with its input off, and throws it. The thrown player flies in its knock-down to its landing point, and
// once it is down the grab ends: the monster goes on with the throw's follow-up judgment before its attack ends.
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>

namespace
{
TEST(GrabRoadTest, AThrownPlayerThatIsDownEndsTheGrabAndTheGrabberGoesOnWithItsFollowUp)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::OfflineIni(2, "TestScene=10043\r\n"));
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/grab.txt"));
    const std::string console = Testing::Console(result);
    Testing::ExpectExit(result, 0);
    EXPECT_TRUE(std::regex_search(console, std::regex(R"(MoverEffectState>> [^\r\n]* input\(0\))")))
        << "the held player has no input";
    EXPECT_TRUE(std::regex_search(console, std::regex(R"(MoverState>> id\(\d+\) [^\r\n]* motion\(22\))")))
        << "the held player is stunned";
    const size_t thrown = console.find("skill(3400) kind(41)");
    ASSERT_NE(thrown, std::string::npos) << "the grabber throws the player";
    const size_t ended = console.find("skill(3400) end", thrown);
    ASSERT_NE(ended, std::string::npos);
    const std::string afterTheThrow = console.substr(thrown, ended - thrown);
    EXPECT_TRUE(std::regex_search(afterTheThrow, std::regex(R"(ActionProcess>> \d+ skill\(3400\) event\(\d+\))")))
        << "once the thrown player is down, the grabber's follow-up judgment runs before its attack ends";
    EXPECT_TRUE(std::regex_search(console.substr(ended), std::regex(R"(MoverState>> id\(\d+\) [^\r\n]* motion\(19\))")))
        << "the thrown player lies in its knock-down";
    if (::testing::Test::HasFailure()) std::printf("%s\n", console.c_str());
}
} // namespace
