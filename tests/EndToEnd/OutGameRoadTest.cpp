// The out-game screens' own sights and sounds in the shipped program, against the protocol peer: the class
// videos of the class selection, the voices of the customising screen, a button sound of the login screen, and
// the message box opening with its sound and answering on two panels one after the other, the second of which
// quits the program.
#include "tests/EndToEnd/OnlineRoad.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace
{
class OutGameRoadTest : public Testing::OnlineRoad
{
protected:
    // The out-game screens log their steps at level 1; the server's own world serves.
    void SetUp() override { Serve(server.district, 1); }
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
