// Key and pad bindings changed in the shipped program on the offline road: a capture started for "Up Key" takes
// the next released key, after which the old key does nothing and the new one runs the player forward; a key or
// pad button another action holds moves over once the box is confirmed, leaving that action unbound; START is
// refused and ends a pad capture.
#include "tests/EndToEnd/MoverPositions.h"
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
using Testing::Distance;
using Testing::MoverPositions;
using Testing::PlayerPoint;

// The newline pins the end of the line. Without it an unbound action, printed as "KeyBinding>> 7 "
// with nothing behind it, would also match a line that still names a key.
bool Logged(const std::string& console, const std::string& line)
{
    return console.find(line + "\n") != std::string::npos;
}

// The box ids of the container's "OpenMessageBox" calls of the last "print calls" block.
std::vector<std::string> LastPrintedBoxes(const std::string& console)
{
    // Each entry is the whole console line of a call, so callers search it for the text or id they
    // need.
    std::vector<std::string> boxes;
    std::istringstream lines(console);
    for (std::string line; std::getline(lines, line);)
    {
        // The heading of a new block drops what was gathered before it. If the script prints the
        // calls twice, a box listed in both blocks is therefore returned once, and a last block
        // without boxes gives an empty list.
        if (line.find("[player] calls GameContainer OpenMessageBox ") != std::string::npos) boxes.clear();
        if (line.find("[player] GameContainer: OpenMessageBox(") != std::string::npos) boxes.push_back(line);
    }
    return boxes;
}

// Counts lines, not occurrences: a box that holds the text twice still counts as one.
size_t CountOf(const std::vector<std::string>& boxes, const std::string& text)
{
    size_t count = 0;
    for (const std::string& box : boxes)
        count += box.find(text) != std::string::npos ? 1 : 0;
    return count;
}

// The script does the key presses, and the test reads the bindings and the player's positions from
// the console. The number before each binding is the action's, so 0 is the action first rebound,
// and 1 and 7 are the two sides of the conflict.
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
    // Stops the test before the indexing below, which needs all three points: one before the old
    // key is tried, one after it, and one after the new key.
    ASSERT_EQ(positions.size(), 3u);
    // The small tolerance allows for rounding in the printed positions, while the lower bound of
    // 20 on the next step is far above it. A key that still moved the player even a little would
    // fail here.
    EXPECT_LT(Distance(positions[0], positions[1]), 0.01f) << "W is no movement key any more";
    EXPECT_GT(Distance(positions[1], positions[2]), 20.0f) << "the captured key runs the player forward";

    EXPECT_TRUE(Logged(text, "KeyBinding>> 1 R")) << "confirmed, the key moved over";
    EXPECT_TRUE(Logged(text, "KeyBinding>> 7 ")) << "and the other action has none";
    EXPECT_TRUE(Logged(text, "KeyBinding>> kind(0) action(-1) pad(-1) waiting(0)")) << "the capture ended";
}

TEST(KeyBindingRoadTest, APadCaptureRefusesStartAndMovesAConfirmedConflictOver)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::kOfflineQuietIni);
    // Written before Play, because the client started there is meant to find the option file in
    // place.
    client.WriteDataFile("UserData/GameCommonOption.ini",
                         "[Option Info]\r\nOPTFile Version=212\r\n[Control Option]\r\nUseGamePad=0\r\n");
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/pad-binding.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);

    // Taking the last block only is what makes the exact counts below hold, as a box printed by an
    // earlier block would otherwise be counted again.
    const std::vector<std::string> boxes = LastPrintedBoxes(text);
    EXPECT_EQ(CountOf(boxes, "START cannot be bound."), 1u);
    EXPECT_EQ(CountOf(boxes, "X is bound to Attack. Bind it here instead?"), 1u);
    // All fields are back at their idle values: no action, no pad button and nothing waited for.
    EXPECT_TRUE(Logged(text, "KeyBinding>> kind(0) action(-1) pad(-1) waiting(0)")) << "START ended the capture";
    EXPECT_TRUE(Logged(text, "KeyBinding>> 4 pad X")) << "confirmed, the button moved over";
    EXPECT_TRUE(Logged(text, "KeyBinding>> 8 pad ")) << "and the other action has none";
    // This message is looked for in standard error, not in the console text. The space before the
    // newline belongs to it.
    EXPECT_NE(result.standardError.find("Released GamePad Key \n"), std::string::npos)
        << "letting the captured button go tells the debugger output";
}
TEST(KeyBindingRoadTest, TheOptionDialogsKeySlotTakesTheReleasedKeyAndTheConfirmedBindingDrivesTheAction)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::kOfflineQuietIni);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/options-key.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);

    // Only the start of the call is matched, up to the first argument 0; the new key is looked for
    // on its own in the next check.
    EXPECT_NE(text.find("[player] GameContainer: SetKeySettingInput(0, "), std::string::npos);
    EXPECT_NE(text.find(", u\"X\", "), std::string::npos) << "the slot shows its new key";
    EXPECT_NE(text.find("OptionDialog>> open(0)"), std::string::npos) << "confirm closed the dialog";
    const std::vector<PlayerPoint> positions = MoverPositions(text);
    // Two points are enough here, before and after the new key is held; the old key isn't tried in
    // this test.
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_GT(Distance(positions[0], positions[1]), 20.0f) << "the key the dialog took runs the player forward";
}
} // namespace
