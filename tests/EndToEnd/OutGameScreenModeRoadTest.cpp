// The out-game option dialog changes the screen in the shipped program: the borderless window chosen and applied
// on the character select screen takes the desktop's size, and the screen's mode and size are saved.
#include "tests/EndToEnd/OnlineRoad.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class OutGameScreenModeRoadTest : public Testing::OnlineRoad
{
protected:
    // The out-game screens log their steps at level 1; the server's own world serves.
    void SetUp() override { Serve(server.district, 1); }
};

TEST_F(OutGameScreenModeRoadTest, AnAppliedBorderlessWindowChangesTheScreenAndIsSaved)
{
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/outgame-screen.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    // The sample offers no window sizes of its own: the adapter's modes serve, the desktop's 1920 x 1080 among
    // them. Only a screen that changed stores the new mode, which the save then writes.
    const std::string general = client.ReadDataFile("General.ini");
    EXPECT_NE(general.find("SCREENMODE=1"), std::string::npos) << general;
    EXPECT_NE(general.find("WIDTH=1920"), std::string::npos) << general;
    EXPECT_NE(general.find("HEIGHT=1080"), std::string::npos) << general;
}
} // namespace
