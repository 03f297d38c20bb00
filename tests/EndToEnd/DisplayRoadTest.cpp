// The in-world video display of the shipped program on the offline road: in the display road's world (maze
// 10080) the scene script puts a display beside the start; the video receivers give it a receiver, whose clip
// shows on both surfaces of the display's mesh and loops past its end, and whose volume follows the player's distance: 256 x (1 - d/r) x the environment volume,
// lower as the player walks away; close by, the display holds the music silent.
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

namespace
{
constexpr float kVolumeDistance = 600.0f;

struct DisplayLine
{
    int status = 0;
    int volume = 0;
    float distance = 0.0f;
};

std::vector<DisplayLine> DisplayLines(const std::string& console)
{
    const std::regex line(
        R"(DisplayState>> \[Screen\] movie\(\\Movie\\Screen\.avi\) status\((\d+)\) volume\((\d+)\) texture\(64x36\) surfaces\(2\) distance\(([\d.]+)\))");
    std::vector<DisplayLine> lines;
    for (std::sregex_iterator it(console.begin(), console.end(), line), end; it != end; ++it)
        lines.push_back({std::stoi((*it)[1]), std::stoi((*it)[2]), std::stof((*it)[3])});
    return lines;
}

TEST(DisplayRoadTest, TheDisplaysClipLoopsAndItsSoundFadesAsThePlayerWalksAway)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::OfflineIni(2, "TestScene=10080\r\n"));
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/display.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::string text = Testing::Console(result);

    EXPECT_NE(text.find("[script] the screen stands: true"), std::string::npos);
    EXPECT_NE(text.find("VideoReceiver Add : [VideoReceiver0] receiver"), std::string::npos)
        << "the display of the video kind has its receiver, named by the receivers while it had no key yet";
    EXPECT_NE(text.find("DisplayState>> displays(1) music(0.00)"), std::string::npos)
        << "close to the display (1 - d/r above 0.5) the music is held silent";
    const std::vector<DisplayLine> lines = DisplayLines(text);
    ASSERT_EQ(lines.size(), 2u) << "the display's two state lines: the clip's picture on both surfaces of its mesh";
    EXPECT_EQ(lines[0].status, 3) << "two seconds in, the 1.5-second clip plays again";
    EXPECT_EQ(lines[1].status, 3);
    ASSERT_LT(lines[0].distance, kVolumeDistance);
    EXPECT_GT(lines[0].volume, 0) << "the player stands within the display's volume distance";
    // The environment volume is at most 1, so the level is at most 256 x (1 - d/r).
    EXPECT_LE(lines[0].volume, static_cast<int>(256.0f * (1.0f - lines[0].distance / kVolumeDistance)));
    EXPECT_GT(lines[1].distance, lines[0].distance) << "the player walked away";
    EXPECT_LT(lines[1].volume, lines[0].volume) << "and the display's sound is quieter";
}
} // namespace
