// The cut-scenes on the offline road: the shipped program, started on the sample data root in the cut-scene
// world, plays that world's intro when the player arrives in its cut-scene box: the intro camera flies from the
// player's position while the player's input is locked, the music is muted and the player's double stands in,
// and afterwards the scene script hears of the cut-scene and the player has the input, the follow camera, the
// music, the listener and the maze's action mode back.
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace
{
const std::string kCinemaWorld = Testing::OfflineIni(1, "TestScene=10004\r\n");

// The lines of the console in order, and where a line containing the text is (npos when none).
struct ConsoleLines
{
    explicit ConsoleLines(const Testing::ProgramResult& result)
    {
        std::istringstream stream(result.standardOutput + result.standardError);
        for (std::string line; std::getline(stream, line);)
            lines.push_back(line);
    }
    size_t Find(const std::string& part, size_t from = 0) const
    {
        for (size_t i = from; i < lines.size(); ++i)
            if (lines[i].find(part) != std::string::npos) return i;
        return std::string::npos;
    }
    size_t Count(const std::string& part) const
    {
        size_t count = 0;
        for (const std::string& line : lines)
            count += line.find(part) != std::string::npos ? 1 : 0;
        return count;
    }
    std::vector<int> CameraModes() const
    {
        std::vector<int> modes;
        for (const std::string& line : lines)
        {
            const size_t at = line.find("CameraState>> mode(");
            if (at != std::string::npos) modes.push_back(std::atoi(line.c_str() + at + 19));
        }
        return modes;
    }
    std::vector<std::string> lines;
};

TEST(CutSceneRoadTest, TheWorldsIntroPlaysUnderTheLockAndHandsControlBack)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(kCinemaWorld);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/cutscene.txt"));
    const ConsoleLines console(result);
    ExpectExit(result, 0);

    const size_t box = console.Find("EventBox collisoin occure! boxType : 14(2)");
    const size_t locked = console.Find("SetEnableInputProcess(FALSE) => from 'CutSceneManager_cl::SetUserLock");
    const size_t start = console.Find("cutscene start Cutscene/CinemaField_Intro.cut");
    const size_t end = console.Find("cutscene end Cutscene/CinemaField_Intro.cut");
    const size_t unlocked = console.Find("SetEnableInputProcess(TRUE) => from 'CutSceneManager_cl::SetUserLock");
    const size_t final = console.Find("cutscene final");
    const size_t closed = console.Find("[script] OnCinematicMovieClose: , Cutscene/CinemaField_Intro.cut");
    ASSERT_NE(box, std::string::npos) << "the player arrives in the world's cut-scene box";
    ASSERT_NE(start, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    EXPECT_LT(box, locked);
    EXPECT_LT(locked, start);
    // The input stays locked for the whole cut-scene, whatever the scene's own fades do meanwhile: the one unlock is
    // the cut-scene's end, which puts the player back.
    ASSERT_NE(unlocked, std::string::npos);
    EXPECT_GT(unlocked, start);
    EXPECT_GT(console.Find("my player visible true"), unlocked);
    EXPECT_EQ(console.Count("SetEnableInputProcess(TRUE) => from 'CutSceneManager_cl::SetUserLock"), 1u);
    EXPECT_GT(final, end);
    // The narrator's voice is a plug-in request: it reaches the sound system at its place in the field.
    const size_t voice =
        console.Find("GameSoundSystem::PlayEventAt>> Voice/CinemaField_Narrator at (120.0, 80.0, 0.0)");
    ASSERT_NE(voice, std::string::npos);
    EXPECT_GT(voice, start);
    EXPECT_LT(voice, end);
    // The script's prints go to the standard output, the log to the standard error: only their presence counts.
    EXPECT_NE(closed, std::string::npos) << "the scene script hears of the cut-scene";
    EXPECT_EQ(console.Count("cutscene start"), 1u) << "the box plays its cut-scene once";
    // The cut-scene's dimming and its clearing are the script helper's mask and recovery; its end recovers again.
    const size_t masked = console.Find("DoScreenMask : The MaskColor is (0,0,0,96)");
    ASSERT_NE(masked, std::string::npos);
    EXPECT_GT(masked, start);
    EXPECT_EQ(console.Count("DoScreenFadeRecovery"), 2u);

    // The intro camera had the view during the cut-scene, placed at the player; the follow camera has it after.
    const std::vector<int> modes = console.CameraModes();
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_EQ(modes[0], 1) << "the camera animation";
    EXPECT_EQ(modes[1], 0) << "following the player again";

    // Meanwhile the main camera heard the world, the music was silent, the player's double stood in with its class's
    // cut-scene model, actions were frozen and the player's particles hidden; all of it went back with the
    // cut-scene's end.
    const size_t during = console.Find("CinemaState>> playing(1) cinematic(1) listener(camera) music muted(1) "
                                       "double(shown) model(Character/Warrior/Warrior_Cutscene.model)");
    const size_t after = console.Find("CinemaState>> playing(0) cinematic(0)");
    ASSERT_NE(during, std::string::npos);
    ASSERT_NE(after, std::string::npos);
    EXPECT_NE(console.lines[during].find("freeze(1) particles(0)"), std::string::npos) << console.lines[during];
    // The double's idle is no sequence of its model: it comes from the file named after the model and the idle.
    EXPECT_EQ(console.Count("PlayCutsceneDoubleAnimation>> Idle(Idle)"), 1u);
    EXPECT_GT(after, final);
    EXPECT_NE(console.lines[after].find("music muted(0) double(none) model() freeze(0) particles(1)"), std::string::npos)
        << console.lines[after];
    // Entering the world gave the player the action data of a maze, and the cut-scene's end gave it back the same.
    EXPECT_NE(console.lines[during].find("action mode(2)"), std::string::npos) << console.lines[during];
    EXPECT_NE(console.lines[after].find("action mode(2)"), std::string::npos) << console.lines[after];
    // The world's portal, far from the start, shows on both maps from the world's loading on: frame 1 for a portal
    // of jump type 1 without its effect, and on the world map with its name.
    const struct
    {
        const char* view;
        const char* portal;
    } maps[] = {{"MapIcons>> minimap ", " portal(3:1) "}, {"MapIcons>> worldmap ", " portal(3:1=Fenward Gate) "}};
    for (const auto& map : maps)
    {
        const size_t icons = console.Find(map.view);
        ASSERT_NE(icons, std::string::npos) << map.view;
        EXPECT_NE(console.lines[icons].find(map.portal), std::string::npos) << console.lines[icons];
    }
    // The minimap's frame named its check boxes and showed them (the script waits for both calls); its quest box
    // switched the four quest layers off and the wheel made the map 1.98 times as large.
    EXPECT_NE(console.Find("MapIcons>> minimap scale(1.98) off(11,12,17,21)"), std::string::npos);
    // The minimap draws its icons with clips attached to its layer clips: the portal's clip shows frame 1.
    const size_t clips = console.Find("MapIcons>> minimap clips ");
    ASSERT_NE(clips, std::string::npos);
    EXPECT_NE(console.lines[clips].find(" portal(potal_icon0:1) "), std::string::npos) << console.lines[clips];
    // Entering the world loaded its map data: the minimap shows the picture of the entry that holds the player
    // and the maze's name.
    EXPECT_NE(console.Find("MapIcons>> minimap picture(SampleWorld_mini.png) name(Test Field)"), std::string::npos);
    // Below it the maze's episode line: its number and name, and its difficulty.
    EXPECT_NE(console.Find("MapIcons>> minimap episode(Lv 0. Test Field|Normal)"), std::string::npos);
    if (::testing::Test::HasFailure())
        for (const std::string& line : console.lines)
            std::printf("%s\n", line.c_str());
}
// A creature far ahead of the follow camera, which the intro camera loses from view, is neither hidden nor shown
// by the visibility limit while the intro plays: the limit's pass waits for the cut-scene's end.
TEST(CutSceneRoadTest, AfterTheIntroThePlayersBasicHudGivesTheHotKeyBarItsToggleBack)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(kCinemaWorld);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/cutscene.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::string& printed = result.standardOutput;
    const size_t calls = printed.find("calls GameContainer SetHotKeyToggleUI");
    ASSERT_NE(calls, std::string::npos);
    const std::string listed = printed.substr(calls);
    const size_t hidden = listed.rfind("GameContainer: SetHotKeyToggleUI(false)");
    ASSERT_NE(hidden, std::string::npos) << "the cut-scene hid the toggle";
    EXPECT_NE(listed.find("GameContainer: SetHotKeyToggleUI(true)", hidden), std::string::npos)
        << "the restore after it shows it again";
}

TEST(CutSceneRoadTest, WhileTheIntroPlaysTheVisibilityLimitHidesNothing)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::OfflineIni(2, "TestScene=10004\r\n"));
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/cutscene.txt"));
    const ConsoleLines console(result);
    ExpectExit(result, 0);
    const size_t start = console.Find("cutscene start Cutscene/CinemaField_Intro.cut");
    const size_t end = console.Find("cutscene end Cutscene/CinemaField_Intro.cut");
    ASSERT_NE(start, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(console.Find("UpdateVisibility>> ", start), console.Find("UpdateVisibility>> ", end))
        << "no pass between the intro's start and its end";
    if (::testing::Test::HasFailure())
        for (const std::string& line : console.lines)
            std::printf("%s\n", line.c_str());
}
} // namespace
