// The out-game option dialog changes the screen in the shipped program: the borderless window chosen and applied
// on the character select screen takes the desktop's size, and the screen's mode and size are saved.
#include "tests/EndToEnd/SampleClient.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class OutGameScreenModeRoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        server.Serve(peer);
        client.WriteGeneralIni("[System Info]\r\nFile Version=24\r\nFile Archive=0\r\n[Network Info]\r\nMODE=1\r\n"
                               "AUTO=0\r\nIP=127.0.0.1\r\nPORT=" +
                               std::to_string(peer.Port()) + "\r\n[Test Info]\r\nTestClient=0\r\nNormalLogShowLv=1\r\n");
    }

    // The server outlives the peer, whose thread runs the server's handlers until the peer ends.
    Testing::LoginRoad::Server server;
    Testing::ProtocolPeer peer;
    Testing::SampleClient client;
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
