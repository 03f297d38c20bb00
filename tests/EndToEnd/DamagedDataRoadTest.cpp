// The shipped program on damaged copies of the sample data root, as a new user meets them: a loading-screen
// movie that does not load, intro clips that are missing, a number in General.ini beyond what its setting holds,
// a General.ini or an option file that is no INI file, a test world the tables do not hold and a world whose scene
// file is missing. Each is named by one line and the program either goes on or ends; none leaves a frozen screen,
// and none writes over what the user wrote.
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{
TEST(DamagedDataRoadTest, ALoadingScreenMovieThatDoesNotLoadEndsTheProgramInsteadOfLeavingItLoadingForEver)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::kOfflineQuietIni);
    client.WriteAssetFile("GUI/LoadingContainer.gfx", "<movie width=\"1920\" height=\"1080\">\n<clip path=\"Loa");
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/offline.txt"), 60.0);
    const Testing::ConsoleOnFailure console{result};

    ExpectExit(result, 255);
    Testing::ExpectLog(result, {{"ReadMovieFile>> Damaged movie description("},
                                {"[warning] engine: Could not load movie: ..\\Assets\\GUI\\LoadingContainer.gfx"}});
    EXPECT_EQ(Count(result, "QuillmarshPanelBase_cl::LoadScaleformMovie>> Could not load movie: "
                            "..\\Assets\\GUI\\LoadingContainer.gfx -> g_spApp->Quit()"),
              1u);
    EXPECT_FALSE(Contains(result, "Play Scene ActivateScene >> Start")) << "the program went no further";
}

// Without its two logo clips the intro names each and waits on it for a skip key, as on a clip that plays; the
// Escape key goes on to the second logo and then to the test world.
TEST(DamagedDataRoadTest, MissingIntroClipsAreNamedAndTheIntroWaitsOnEachForASkipKey)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::kOfflineQuietIni);
    for (const char* clip : {"Movie/Logo2.avi", "Movie/Logo3.avi"})
        std::filesystem::remove(client.WriteAssetFile(clip, ""));
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/missing-intro.txt"), 90.0);
    const Testing::ConsoleOnFailure console{result};

    ExpectExit(result, 0);
    Testing::ExpectLog(result, {{"LoginScene::PlayMovie>> No video(\\Movie\\Logo2.avi)"},
                                {"LoginScene::PlayMovie>> No video(\\Movie\\Logo3.avi)"}});
    // Four seconds into each missing logo the script looked: the intro still stood on the login scene.
    const std::string& printed = result.standardOutput;
    const size_t first = printed.find("\"scene\":\"LoginScene\"");
    ASSERT_NE(first, std::string::npos) << printed;
    EXPECT_NE(printed.find("\"scene\":\"LoginScene\"", first + 1), std::string::npos) << printed;
    EXPECT_TRUE(Contains(result, "Play Scene ActivateScene >> End"));
}

// A test world's scene file that holds random bytes is named once; the world loads for what it has and the
// offline road plays on in it.
TEST(DamagedDataRoadTest, ASceneFileOfRandomBytesIsNamedOnceAndTheWorldStillLoads)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::kOfflineQuietIni);
    client.WriteAssetFile("World/Scenes/TestField.vscene", std::string("\x00\x93\x11\xfe\x07\x00\x42\x01", 8));
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/offline.txt"), 60.0);
    const Testing::ConsoleOnFailure console{result};

    ExpectExit(result, 0);
    EXPECT_EQ(Count(result, "WorldResourceHandler::LoadScene>> Not a text scene file(World/Scenes/TestField.vscene)"),
              1u);
    EXPECT_TRUE(Contains(result, "Play Scene ActivateScene >> End"));
}

TEST(DamagedDataRoadTest, ANumberBeyondItsSettingIsNamedOnceItsDefaultServesAndTheFileKeepsWhatTheUserWrote)
{
    Testing::SampleClient client;
    client.WriteGeneralIni("[System Info]\r\nFile Version=24\r\nFile Archive=4294967297\r\n[Network Info]\r\nMODE=0\r\n"
                           "[Test Info]\r\nTestClient=1\r\nNormalLogShowLv=1\r\n");
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/offline.txt"));
    const Testing::ConsoleOnFailure console{result};

    ExpectExit(result, 0);
    EXPECT_EQ(Count(result, "ReadNumberText>> Value out of range in " + client.DataFile("General.ini") +
                                ": [System Info] File Archive=4294967297, 0 used instead"),
              1u);
    EXPECT_FALSE(Contains(result, "Failed loading table file"));
    EXPECT_TRUE(Contains(result, "Play Scene ActivateScene >> End")) << "the tables load as with File Archive=0";
    const std::string written = client.ReadDataFile("General.ini");
    EXPECT_NE(written.find("File Archive=4294967297\r\n"), std::string::npos) << written;
    EXPECT_NE(written.find("Language=English\r\n"), std::string::npos) << "the chosen language is written";
}

TEST(DamagedDataRoadTest, AGeneralIniThatIsNoIniFileIsNamedTheProgramStartsOnItsDefaultsAndLeavesTheFileAlone)
{
    Testing::SampleClient client;
    const std::string notIni = "My settings: fast, English, no server please.\n";
    client.WriteDataFile("General.ini", notIni);
    const std::string script =
        client.WriteDataFile("player.txt", "wait log \"ActivateScene(LoginScene) End...\" 30\nwait frames 30\nquit\n");
    const Testing::ProgramResult result = client.Play(script, 60.0);
    const Testing::ConsoleOnFailure console{result};

    ExpectExit(result, 0);
    EXPECT_EQ(Count(result, "ReadGeneralIni>> Not an INI file(" + client.DataFile("General.ini") +
                                "): every setting takes its default, and the file is left as it is"),
              1u);
    EXPECT_EQ(client.ReadDataFile("General.ini"), notIni);
}
// An option file that is no INI file is named, the options take their defaults, and the file stays as the user
// left it, through the start-up's rewrite and the shutdown's save.
TEST(DamagedDataRoadTest, AnOptionFileThatIsNoIniFileIsNamedTheProgramPlaysOnItsDefaultsAndLeavesTheFileAlone)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::kOfflineQuietIni);
    const std::string letter = "Dear diary,\nthe marsh was quiet today.\n";
    client.WriteDataFile("UserData/GameCommonOption.ini", letter);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/offline.txt"), 60.0);
    const Testing::ConsoleOnFailure console{result};

    ExpectExit(result, 0);
    EXPECT_EQ(Count(result, "COptionManager::ReadCommonOptionFile>> Not an INI file("), 1u);
    EXPECT_EQ(client.ReadDataFile("UserData/GameCommonOption.ini"), letter);
}

// A world that cannot be loaded ends the run as a fatal error does, naming the world, instead of leaving the
// loading screen up until the user kills the program.
struct UnloadableWorld
{
    const char* testScene;
    const char* sceneFileToRemove;
    const char* refusal;
    const char* fatalError;
};

class UnloadableWorldRoadTest : public testing::TestWithParam<UnloadableWorld>
{
};

TEST_P(UnloadableWorldRoadTest, EndsTheRunWithTwoHundredFiftyFiveAndNamesTheWorld)
{
    const UnloadableWorld& world = GetParam();
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::OfflineIni(0, std::string("TestScene=") + world.testScene + "\r\n"));
    if (*world.sceneFileToRemove)
    {
        ASSERT_TRUE(std::filesystem::remove(client.DataFile(std::string("../Assets/") + world.sceneFileToRemove)));
    }
    const std::string script =
        client.WriteDataFile("player.txt", "wait log \"Play Scene ActivateScene >> End\" 90\nquit\n");
    const Testing::ProgramResult result = client.Play(script, 100.0);
    const Testing::ConsoleOnFailure console{result};

    ExpectExit(result, 255);
    EXPECT_EQ(Count(result, world.refusal), 1u);
    EXPECT_EQ(Count(result, world.fatalError), 1u);
    EXPECT_FALSE(Contains(result, "Play Scene ActivateScene >> End")) << "the program went no further";
    EXPECT_FALSE(Contains(result, "player script")) << "the program ended before the script's wait ran out";
}

INSTANTIATE_TEST_SUITE_P(
    DamagedDataRoadTest, UnloadableWorldRoadTest,
    testing::Values(UnloadableWorld{"9999", "", "ChangeMaze>> Scene load refused(9999): the tables hold no such world",
                                    "[warning] engine: Failed to load scene: (no scene file)"},
                    UnloadableWorld{"10001", "World/Scenes/TestField.vscene",
                                    "ChangeMaze>> Scene load refused(10001): World/Scenes/TestField.vscene",
                                    "[warning] engine: Failed to load scene: World/Scenes/TestField.vscene"}));
} // namespace
