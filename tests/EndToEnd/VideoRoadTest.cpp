// The video system in the shipped program, against the protocol peer: the login scene's intro logos play to
// their ends through decoders of the decoder library, which read the clips from the sample data through the
// program's file reader, and the class videos of the class selection play in their texture.
#include "tests/EndToEnd/SampleClient.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace
{
class VideoRoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        server.Serve(peer);
        client.WriteGeneralIni(Testing::OnlineIni(peer.Port(), 1));
    }

    // The server outlives the peer, whose thread runs the server's handlers until the peer ends.
    Testing::LoginRoad::Server server;
    Testing::ProtocolPeer peer;
    Testing::SampleClient client;
};

TEST_F(VideoRoadTest, TheIntroLogosPlayToTheirEndsThroughTheDecoderLibrary)
{
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/outgame.txt"));
    ExpectExit(result, 0);
    const std::string console = Console(result);
    // The length in the end line is the clip's own playing time, read from the clip file. The scene may see the
    // first logo's end before the video system's frame writes its line, so only the second logo's line is certain;
    // both logos opened.
    EXPECT_NE(console.find("video end [time:2500][name:\\Movie\\Logo3.avi]"), std::string::npos);
    EXPECT_EQ(console.find("LoginScene::PlayMovie>> No video"), std::string::npos);
    EXPECT_NE(console.find("CharacterCreatePanel_cl::PlayClassVideo>> \\Movie\\Class_Warrior.avi"), std::string::npos);
    EXPECT_EQ(console.find("GameVideoSystem Init"), std::string::npos) << "the decoder library loaded";
    EXPECT_EQ(console.find("VideoFileReader::Open>> Not found"), std::string::npos);
    if (HasFailure()) std::printf("%s\n", console.c_str());
}
} // namespace
