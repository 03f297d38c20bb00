// The global keys and the hot-key bar's item keys on the offline road. In the first district the UI-mode key shows
// its help pop-up once, however often it is pressed, and the character information key opens the status window on
// the player; the play scene tells the bar's item keys 41 and 44 to be usable, or locked (3) in a maze whose row
// locks the hot keys.
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
TEST(GlobalKeysRoadTest, TheUIModeKeyShowsItsHelpOnceAndTheCharacterKeyOpensTheStatusWindowOnThePlayer)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::OfflineIni(2, "TestScene=10003\r\nTestSceneType=0\r\n"));
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/global-keys.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    EXPECT_EQ(Testing::Count(result, "ShowHelpPopupOnce>> help pop-up 103"), 1u)
        << "the UI-mode key pressed twice shows its help pop-up the first time only";
    // The status window's character card names the player (the HUD's own frame has a call of the same name).
    const std::vector<std::string> shown =
        Testing::PrintedCalls(Testing::Console(result), "GameContainer", "SetMyCharacter");
    const auto card = std::find_if(shown.begin(), shown.end(), [](const std::string& call)
                                   { return call.rfind("SetMyCharacter(u\"", 0) == 0; });
    ASSERT_NE(card, shown.end()) << "the status window drew the player's card";
    EXPECT_EQ(card->find("SetMyCharacter(u\"\""), std::string::npos) << "the player's own name: " << *card;
}

// No column of a maze row locks the item keys (the byte once read so is the required level): they are usable in
// the test maze and in maze 10125, whose fifth column is 1, alike.
TEST(GlobalKeysRoadTest, TheHotKeyBarsItemKeysStayUsableInAMazeWhoseRequiredLevelIsOne)
{
    struct Case
    {
        int32_t maze;
        int32_t state;
    };
    for (const Case& c : {Case{10001, 0}, Case{10125, 0}})
    {
        Testing::SampleClient client;
        client.WriteGeneralIni(Testing::OfflineIni(1, "TestScene=" + std::to_string(c.maze) + "\r\n"));
        const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/hotkey-lock.txt"));
        const Testing::ConsoleOnFailure console{result};
        Testing::ExpectExit(result, 0);
        const std::vector<std::string> states =
            Testing::PrintedCalls(Testing::Console(result), "GameContainer", "SetHotKeyState");
        for (const int32_t key : {41, 44})
        {
            const std::string call = "SetHotKeyState(" + std::to_string(key) + ", " + std::to_string(c.state) + ")";
            EXPECT_NE(std::find(states.begin(), states.end(), call), states.end()) << "maze " << c.maze << ": " << call;
        }
    }
}
} // namespace
