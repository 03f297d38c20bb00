// A key binding changed in the shipped program on the offline road: a capture started for "Up Key" takes the next
// released key, after which the old key does nothing and the new one runs the player forward; a key another
// action holds moves over once the box is confirmed, leaving that action unbound.
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace
{
struct PlayerPoint
{
    float x = 0.0f;
    float y = 0.0f;
};

std::vector<PlayerPoint> MoverPositions(const std::string& console)
{
    std::vector<PlayerPoint> positions;
    std::istringstream lines(console);
    for (std::string line; std::getline(lines, line);)
    {
        const size_t start = line.find("MoverState>> id(");
        if (start == std::string::npos) continue;
        unsigned id = 0;
        PlayerPoint p;
        float z = 0.0f;
        if (std::sscanf(line.c_str() + start, "MoverState>> id(%u) pos(%f, %f, %f)", &id, &p.x, &p.y, &z) == 4)
            positions.push_back(p);
    }
    return positions;
}

float Distance(const PlayerPoint& a, const PlayerPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool Logged(const std::string& console, const std::string& line)
{
    return console.find(line + "\n") != std::string::npos;
}

TEST(KeyBindingRoadTest, ACapturedKeyDrivesTheActionAndAConfirmedConflictUnbindsTheOtherAction)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::kOfflineQuietIni);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/key-binding.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);

    EXPECT_TRUE(Logged(text, "KeyBinding>> 0 X"));
    const std::vector<PlayerPoint> positions = MoverPositions(text);
    ASSERT_EQ(positions.size(), 3u);
    EXPECT_LT(Distance(positions[0], positions[1]), 0.01f) << "W is no movement key any more";
    EXPECT_GT(Distance(positions[1], positions[2]), 20.0f) << "the captured key runs the player forward";

    EXPECT_TRUE(Logged(text, "KeyBinding>> 1 R")) << "confirmed, the key moved over";
    EXPECT_TRUE(Logged(text, "KeyBinding>> 7 ")) << "and the other action has none";
    EXPECT_TRUE(Logged(text, "KeyBinding>> kind(0) action(-1) pad(-1) waiting(0)")) << "the capture ended";
}
} // namespace
