// The scripts of the shipped program, offline: the sample root's main script and the test world's scene script
// run against the program's module, and a script that fails, or is a compiled chunk, is logged with its file
// (and line) while the program goes on into the world.
#include "tests/EndToEnd/SampleClient.h"
#include "tests/Support/CompiledChunk.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace
{
// A missing part gives npos, the largest size_t, which compares as behind every part that was
// found.
size_t Position(const Testing::ProgramResult& result, const std::string& part)
{
    return Console(result).find(part);
}

// The settings name no TestScene, so the client enters its default test world, whose scene script
// is Scripts/Scene/TestField.lua. The tests below that change this file start from the same script
// and settings.
TEST(ScriptRoadTest, TheMainScriptAndTheSceneScriptRunAgainstTheModule)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::kOfflineQuietIni);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/scripts.txt"));
    // Declared after the result it refers to, so it is destroyed first and can still read it.
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    Testing::ExpectLog(result, {{"[script] InitScript: module CObjectMng *"},
                                {"[script] OnStartSceneScript: CMyPlayer *, CParty *", "the local player is typed"},
                                {"[script] CreateEntity VisBaseEntity_cl * LanternPost", "the scene's lantern post"},
                                {"SetSkillDect : 5001", "the scene's skill key"}});
    // A failed script leaves the exit code at 0, as the next test shows, so only the console can
    // tell that none failed.
    EXPECT_FALSE(Contains(result, "GameScript : InitScript function is failed."));
    EXPECT_FALSE(Contains(result, "Lua Error"));
}

// kOfflineQuietIni ends inside "[Test Info]", so the appended TestScene line still belongs to that
// section. Its line break keeps it apart from the test-item sections that WriteGeneralIni adds.
TEST(ScriptRoadTest, AFailingScriptIsLoggedWithItsFileAndLineAndTheProgramGoesOn)
{
    Testing::SampleClient client;
    // The test world whose scene script fails when it starts.
    client.WriteGeneralIni(std::string(Testing::kOfflineQuietIni) + "TestScene=10002\r\n");
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/scripts.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    // The first part shows that the start function was entered before it failed; the InitScript
    // and ActivateScene parts show that the main script and the scene change were not held up by
    // the failure.
    Testing::ExpectLog(result,
                       {{"[script] OnStartSceneScript: CMyPlayer *"},
                        {"Lua Error : Scripts/Scene/ScriptErrorField.lua:5: number must not be negative"},
                        {"Lua Error : 'OnStartSceneScript' Function failed... (Scripts/Scene/ScriptErrorField.lua)"},
                        {"[script] InitScript: module CObjectMng *"},
                        {"Play Scene ActivateScene >> End", "the program goes on in the world"}});
}
// The "[script]" lines are the scripts' own prints, so a step that does not run shows up as a
// missing line.
TEST(ScriptRoadTest, ASceneScriptDrivesTheObjectManagerTheCharactersAndThePanelsTimers)
{
    Testing::SampleClient client;
    // The script road's own world, whose scene script works the object manager, a guide, a monster and the panel.
    client.WriteGeneralIni(std::string(Testing::kOfflineQuietIni) + "TestScene=10003\r\n");
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/scripts-field.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    // The two "Error in" lines come from calls with a wrong argument type. They carry the script's
    // own tag and are not logged as "Lua Error", which the last check of this test rules out. The
    // monster takes two lines: still there in the frame of its Destroy, gone when the first timer
    // expires.
    Testing::ExpectLog(result, {{"[script] OnStartSceneScript: CMyPlayer *, InGamePanel_cl *"},
                                {"[script] guide found by name: 900001"},
                                {"[script] OnTriggerSectorEvent: 900001, 1, CNpc *, true", "the switch reports"},
                                {"[script] guide's chat and name places: 0,0 / 0,0", "nothing is drawn headless"},
                                {"[script] guide set up again as \"AGuideWhoseNameRunsOnPastThirty\"",
                                 "a script's set-up of an NPC runs the NPC's own, which bounds its wide name"},
                                {"[script] Error in InputProcess (arg 2), expected 'INT' got 'string'"},
                                {"[script] Error in LearnSkill (arg 2), expected 'char const *' got 'table'"},
                                {"[script] the local player is never clipped by distance"},
                                {"[script] OnPlaySceneActivate: the local player at 10,-310",
                                 "the scene script's step aside outlasts the activation's ground snap"},
                                {"[script] guide's quests: talk 4294967295, something to give false"},
                                {"[script] monster found by name: 900002"},
                                {"[script] monster still there this frame: true", "a script's Destroy is deferred"},
                                {"[script] OnFirstTimer: monster gone true"},
                                {"[script] timer added during expiry: nil"}});
    // ExpectLog finds its parts in any order, so the order of the timers needs a comparison of its
    // own.
    EXPECT_LT(Position(result, "[script] OnFirstTimer"), Position(result, "[script] OnSecondTimer"))
        << "the timer added during an expiry runs later";
    // The sound's part stops at the opening bracket, which leaves the position itself unchecked.
    Testing::ExpectLog(result, {{"[script] OnTimerComplete: 7"},
                                {"GameSoundSystem::PlayEventAt>> Object/Road_Bell at (",
                                 "the scheduled behaviour rings its sound event at the local player"}});
    EXPECT_FALSE(Contains(result, "Behavior 6 of MyPlayer is not played"));
    EXPECT_TRUE(Contains(result, "GameSoundSystem::PlayWave>> Sounds/Road_Chime.wav"))
        << "and plays its sound file there";
    // Without a number or a name, this part also matches such a line for another behaviour or
    // character.
    EXPECT_FALSE(Contains(result, "is not played"));
    EXPECT_FALSE(Contains(result, "Lua Error"));
}

TEST(ScriptRoadTest, ACompiledChunkInPlaceOfTheSceneScriptIsRefused)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::kOfflineQuietIni);
    // The chunk is compiled from the same script that runs as text in the first test, so the
    // refusal is due to its form and not to what it does.
    const std::string chunk = Testing::CompiledChunk(client.ReadAssetFile("Scripts/Scene/TestField.lua"));
    // Fatal, because an empty chunk would overwrite the script with an empty file, and the run
    // would no longer test a refusal.
    ASSERT_FALSE(chunk.empty());
    client.WriteAssetFile("Scripts/Scene/TestField.lua", chunk);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/scripts.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    // The first line gives the reason, the second the failure of the script as a whole. The second
    // names the script and not OnStartSceneScript, so the refusal comes before that function could
    // be called.
    Testing::ExpectLog(result, {{"Lua Error : Scripts/Scene/TestField.lua is a compiled chunk; scripts are read as "
                                 "text only",
                                 ""},
                                {"Lua Error : Scene Script has failed... (Scripts/Scene/TestField.lua)"}});
    // As text, the same script prints this line in the first test.
    EXPECT_FALSE(Contains(result, "[script] OnStartSceneScript")) << "nothing of the chunk ran";
    EXPECT_TRUE(Contains(result, "Play Scene ActivateScene >> End")) << "the program goes on in the world";
}

// The scene script's own ways of making code from text follow the rule of script files: the chunk it dumps is
// refused, the text it builds runs, and the program goes on into the world.
TEST(ScriptRoadTest, ASceneScriptThatMakesCodeFromACompiledChunkIsRefused)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::kOfflineQuietIni);
    // The added lines stand at the script's top level, so they run as the file is loaded, before
    // OnStartSceneScript is called. For the dumped function loadstring returns nil and a message
    // that begins with the chunk name 'dumped'; tostring is needed because nil cannot be joined to
    // a string. Were the chunk accepted, the message would be nil and the join would raise an
    // error. The text chunk returns 6 * 7, printed as 42.
    client.WriteAssetFile("Scripts/Scene/TestField.lua",
                          client.ReadAssetFile("Scripts/Scene/TestField.lua") +
                              "local made, why = loadstring(string.dump(function() return 1 end), 'dumped')\n"
                              "print('[script] a dumped chunk: ' .. tostring(made) .. ', ' .. why)\n"
                              "print('[script] a built text: ' .. loadstring('return 6 * 7')())\n");
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/scripts.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    // The refusal reaches the script as a return value and not as a raised error, so the rest of
    // the file still loads and its start function runs.
    Testing::ExpectLog(result, {{"[script] a dumped chunk: nil, dumped is a compiled chunk; scripts are read as text "
                                 "only",
                                 ""},
                                {"[script] a built text: 42"},
                                {"[script] OnStartSceneScript: CMyPlayer *, CParty *"},
                                {"Play Scene ActivateScene >> End", "the program goes on in the world"}});
}
} // namespace
