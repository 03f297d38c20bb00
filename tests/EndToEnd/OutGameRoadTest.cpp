// The out-game screens' own sights and sounds in the shipped program, against the protocol peer: the class
// videos of the class selection, the voices of the customising screen, a button sound of the login screen, and
// the message box opening with its sound and answering on two panels one after the other, the second of which
// quits the program.
#include "tests/EndToEnd/SampleClient.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace
{
class OutGameRoadTest : public ::testing::Test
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

TEST_F(OutGameRoadTest, ClassVideosAndVoicesPlayAndEveryScreensMessageBoxAnswers)
{
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/outgame.txt"));
    ExpectExit(result, 0);
    const std::string console = Console(result);
    for (const char* line : {"CharacterCreatePanel_cl::PlayClassVideo>> \\Movie\\Class_Warrior.avi",
                             "CharacterCreatePanel_cl::PlayClassVideo>> \\Movie\\Class_Warrior_Skill.avi",
                             "GameSoundSystem::PlayEvent2D>> Voice_Warrior_Greeting",
                             "GameSoundSystem::PlayEvent2D>> Voice_Warrior_Battle",
                             "GameSoundSystem::PlayEvent2D>> UI/Button/Btn_Click",
                             "GameSoundSystem::PlayEvent2D>> UI/in/System_Popup",
                             "CharacterSelectPanel_cl::onClickExitBtn() -> g_spApp->Quit()"})
        EXPECT_NE(console.find(line), std::string::npos) << "missing: " << line;
    EXPECT_EQ(console.find("refused from movie"), std::string::npos) << "every box click reached the box";
    EXPECT_EQ(peer.ReceivedOf(3, 1).size(), 1u) << "the name box's first button created the character";
    if (HasFailure()) std::printf("%s\n", console.c_str());
}
} // namespace
