// The in-game panel on the offline road of the shipped program: entering the test world builds the panel's
// dialogs and widgets, the game container loads the inventory with it, and the player opens the inventory with
// its key and closes it with the container's close button.
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
TEST(InGamePanelRoadTest, ThePlayerOpensTheInventoryByItsKeyAndClosesItByTheContainersButton)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::OfflineIni(1));
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/ingamepanel.txt"));
    const std::string console = Console(result);
    ExpectExit(result, 0);
    EXPECT_NE(console.find("[player] panel InGamePanel_cl"), std::string::npos);
    // The inventory, loaded with the container, opens only once its child movie has handed over its clip.
    EXPECT_EQ(Count(result, "[player] waited GameContainer: onToggleUI()"), 6u)
        << "the chat window, the quick menu, the quest tracker and the party frame opened as the play scene started, "
           "then the inventory opened and closed";
    EXPECT_NE(console.find("[player] GameContainer: SetChattingHitDisable(true)"), std::string::npos)
        << "opening the cursor dialog entered the UI mode";
    EXPECT_NE(console.find("[player] GameContainer: SetFocusOut()"), std::string::npos)
        << "closing the last one left it";
    EXPECT_EQ(console.find("Missing child movie(..\\Assets\\GUI\\inventory.gfx)"), std::string::npos);
    if (::testing::Test::HasFailure()) std::printf("%s\n", console.c_str());
}
TEST(InGamePanelRoadTest, AScriptOpensAnOnDemandWindowWithACharacterOnceItsMovieHasArrivedAndPlaysACinematicTalk)
{
    Testing::SampleClient client;
    // The script road's world: its scene script asks the panel for the item information window with a guide.
    client.WriteGeneralIni(Testing::OfflineIni(1, "TestScene=10003\r\n"));
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/scripts-field.txt"));
    const std::string console = Console(result);
    ExpectExit(result, 0);
    EXPECT_NE(console.find("[player] movies"), std::string::npos);
    EXPECT_NE(console.find("informationitem"), std::string::npos) << "the first request loaded its movie";
    EXPECT_EQ(Count(result, "[player] GameContainer: onToggleUI()"), 1u) << "then the window opened once";
    EXPECT_EQ(console.find("KeptObjectHandle"), std::string::npos) << "the guide was kept by its id";
    EXPECT_NE(console.find("[script] porter despawned: true, guide kept: true"), std::string::npos)
        << "the helper despawned the NPC of the porter's table at once";
    EXPECT_NE(console.find("[script] cinema talk: CinemaTalkDialog_cl *"), std::string::npos);
    EXPECT_NE(console.find("CinemaTalk>> file(Scripts/CinemaTalk/CT_Road_PC_A.xml) loaded(1) started(1) class(1) "
                           "plays(5 2r)"),
              std::string::npos)
        << "the class-1 player's own talk file, started on loading, one talk and one random talk of a group";
    EXPECT_NE(console.find("QuestAlramDialog_cl::OnWarp>> portal 3, 0 entries moved on"), std::string::npos)
        << "the script reached the quest tracker, which tracks nothing in the test world";
    if (::testing::Test::HasFailure()) std::printf("%s\n", console.c_str());
}

TEST(InGamePanelRoadTest, EscapeClosesTheWindowsASkillChangesSlotsTheTutorialSkipIsConfirmedAndEnterOpensTheChat)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::OfflineIni(1));
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/ingamepanel-keys.txt"));
    const std::string console = Console(result);
    ExpectExit(result, 0);
    // The script waits for two window toggles after the one Escape; the program ends 0 only when both came.
    EXPECT_NE(console.find("[player] GameContainer: SetFocusOut()"), std::string::npos) << "the UI mode was left";
    EXPECT_EQ(console.find("Missing child movie(..\\Assets\\GUI\\status.gfx)"), std::string::npos);
    EXPECT_NE(console.find("[player] waited GameContainer: DragAbleEff(199)"), std::string::npos)
        << "a skill was picked up";
    // The drop redraws the skill window's deck icons: the slash now on the bar's slot 5.
    EXPECT_NE(console.find("[player] GameContainer: InsertIcon(4, 5, u\"Icon_Slash.png\", 1)"), std::string::npos);
    EXPECT_NE(console.find("[player] GameContainer: ClearDragAbleEff()"), std::string::npos);
    EXPECT_NE(console.find("QuickSlot>> 0:1101 5:1001"), std::string::npos) << "the two skills traded places";
    EXPECT_EQ(console.find("SystemMenu"), std::string::npos) << "Escape was taken by the open windows";
    EXPECT_NE(console.find("Skip the tutorial?"), std::string::npos) << "the question was asked";
    EXPECT_NE(console.find("[script] OnSkipTutorial true false"), std::string::npos) << "and answered";
    EXPECT_NE(console.find("GameContainer: ShowTutorialEndButton(false"), std::string::npos);
    EXPECT_NE(console.find("[player] GameContainer: SetNotics(u\"\", u\"The tutorial ends here.\")"), std::string::npos)
        << "the scene script showed a notice through the panel's script class";
    EXPECT_NE(console.find("[player] GameContainer: SetTutorialKeyOpen(0, u\"Move\", u\"W\", u\"A\", u\"S\", u\"D\")"),
              std::string::npos)
        << "the movement prompts name the bound keys";
    EXPECT_NE(console.find("AddControlTutorial addType : 0"), std::string::npos);
    EXPECT_NE(console.find("[player] GameContainer: SetTutorialKeyMovement(6, true)\n"
                           "[player] GameContainer: SetTutorialKeyMovement(1, false)"),
              std::string::npos)
        << "holding the right key lights its prompt";
    const size_t opened = console.find("[chat] input open");
    EXPECT_NE(opened, std::string::npos) << "Enter with nothing open opens the chat input";
    EXPECT_NE(console.find("[chat] input closed", opened), std::string::npos) << "and the next Enter leaves it";
    EXPECT_NE(console.find("GameSoundSystem::PlayEvent2D>> UI/Button/Window_Normal"), std::string::npos)
        << "the container's button sound plays from the button folder";
    if (::testing::Test::HasFailure()) std::printf("%s\n", console.c_str());
}

TEST(InGamePanelRoadTest, TheSkillNavigationListsARowsNextSkillsStepsThroughThemAndClearsAfterTheLast)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::OfflineIni(1));
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/ingamepanel-skillhud.txt"));
    const std::string console = Console(result);
    ExpectExit(result, 0);
    EXPECT_EQ(console.find("Missing child movie(..\\Assets\\GUI\\skillnavi.gfx)"), std::string::npos);
    EXPECT_NE(console.find("SkillNavi>> started"), std::string::npos);
    // The chain goes on with the first skill key, "1"; each next skill is offered for two seconds.
    EXPECT_NE(console.find("[player] GameContainer: SetKeyText(u\"1\")"), std::string::npos);
    EXPECT_NE(console.find("[player] GameContainer: AddSkillNavi(u\"Shot\", u\"Icon_Shot.png\", 2000, false, false)"),
              std::string::npos);
    // The slash plays the stages of the sample's skill 5003, 400 ms, before its two seconds.
    EXPECT_NE(console.find("[player] GameContainer: AddSkillNavi(u\"Slash\", u\"Icon_Slash.png\", 2400, false, false)"),
              std::string::npos);
    // The player's navigation time runs from the used skill's animation length (none here) plus 2 s.
    const std::string state = "SkillNavi>> row 0 step -1 skills 5002 1001 0 0 time ";
    const size_t shown = console.find(state);
    EXPECT_NE(shown, std::string::npos);
    if (shown != std::string::npos)
    {
        const float timeLeft = std::strtof(console.c_str() + shown + state.size(), nullptr);
        EXPECT_GT(timeLeft, 0.0f);
        EXPECT_LE(timeLeft, 2.0f);
    }
    EXPECT_EQ(Count(result, "[player] GameContainer: NaxtSkillNavi()"), 2u);
    EXPECT_NE(console.find("SkillNavi>> none"), std::string::npos) << "the third step ended the navigation";
    if (::testing::Test::HasFailure()) std::printf("%s\n", console.c_str());
}

TEST(InGamePanelRoadTest, TheQuickSlotBarGetsItsMovieAndHearsThatAnExtraSkillBuffRanOut)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::OfflineIni(1));
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/quickslot.txt"));
    const std::string console = Console(result);
    ExpectExit(result, 0);
    EXPECT_EQ(console.find("Missing child movie(..\\Assets\\GUI\\hotkey.gfx)"), std::string::npos);
    EXPECT_NE(console.find("MoverBuff>> buff(512) queued(1)"), std::string::npos);
    EXPECT_NE(console.find("[player] GameContainer: SetExSkillState(0, 0, u\"\", u\"\")"), std::string::npos)
        << "the bar's clip was handed over, so the end of the extra skill reached the movie";
    if (::testing::Test::HasFailure()) std::printf("%s\n", console.c_str());
}

TEST(InGamePanelRoadTest, TheQuickSlotBarSwitchesToItsBattleModeAsThePlayerDrawsTheWeaponAndBackAsItPutsItAway)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::OfflineIni(1));
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/quickslot-pose.txt"));
    const std::string console = Console(result);
    ExpectExit(result, 0);
    // The test world is a maze (the first flag); the pose is the second. The player enters it in its battle pose,
    // which the bar hears, and the bar's full redraw as the play scene starts shows that mode again before the two
    // pose changes of the script.
    EXPECT_NE(console.find("[player] calls GameContainer SetMode 4"), std::string::npos);
    const size_t arrived = console.find("[player] GameContainer: SetMode(true, true)");
    const size_t putAway = console.find("[player] GameContainer: SetMode(true, false)", arrived);
    const size_t drawn = console.find("[player] GameContainer: SetMode(true, true)", putAway);
    EXPECT_NE(arrived, std::string::npos) << "arrived: the battle mode";
    EXPECT_NE(putAway, std::string::npos) << "put away: the normal mode";
    EXPECT_NE(drawn, std::string::npos) << "drawn again: the battle mode";
    EXPECT_LT(arrived, putAway);
    EXPECT_LT(putAway, drawn);
    if (::testing::Test::HasFailure()) std::printf("%s\n", console.c_str());
}

TEST(InGamePanelRoadTest, TheContainerLoadsTheHudWidgetsAndTheOverheadRendererItsPlateMovies)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::OfflineIni(1));
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/hud-widgets.txt"));
    const std::string console = Console(result);
    ExpectExit(result, 0);
    for (const char* movie : {"combo", "target", "bossstring", "totalmessegedevice"})
        EXPECT_EQ(console.find(std::string("Missing child movie(..\\Assets\\GUI\\") + movie + ".gfx)"),
                  std::string::npos)
            << movie;
    const size_t movies = console.find("[player] movies ");
    ASSERT_NE(movies, std::string::npos);
    const std::string loaded = console.substr(movies, console.find('\n', movies) - movies);
    for (const char* movie : {" HeadUpStat", " speechbubble", " targetmarker"})
        EXPECT_NE(loaded.find(movie), std::string::npos) << movie << " in " << loaded;
    EXPECT_EQ(console.find("Could not load movie"), std::string::npos);
    if (::testing::Test::HasFailure()) std::printf("%s\n", console.c_str());
}
} // namespace
