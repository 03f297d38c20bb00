// Scripts that never return, offline: the test world's scene script loops for ever at its top or in its start
// function. The instruction limit of General.ini ends the looping call and the play goes on; a Ctrl-C (SIGINT)
// or SIGTERM ends it too, and the program shuts down as usual.
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

namespace
{
using namespace Testing;

constexpr const char* kSceneScript = "Scripts/Scene/TestField.lua";
constexpr const char* kStartFunction = "function OnStartSceneScript(player, party)\n";
// Logged as the test world has loaded, just before its scene script runs.
constexpr const char* kWorldLoaded = "World/Scenes/TestField.vscene scene has 0 zones.";
// The most a setting can hold: seconds of the loop, so that only the signal ends it.
constexpr const char* kHighestLimit = "2147483647";

// Where the loop stands, the function that the program's line names and the program's report of the failure.
struct LoopPlace
{
    const char* name;
    bool inStartFunction;
    const char* function;
    const char* failure;
};
const LoopPlace kLoopPlaces[] = {
    {"at the top", false, "main chunk", "Lua Error : Scene Script has failed... (Scripts/Scene/TestField.lua)"},
    {"in OnStartSceneScript", true, "OnStartSceneScript",
     "Lua Error : 'OnStartSceneScript' Function failed... (Scripts/Scene/TestField.lua)"},
};

// The offline General.ini with the instruction limit.
std::string OfflineIniWithLimit(const char* limit)
{
    std::string ini = kOfflineQuietIni;
    const std::string section = "[System Info]\r\n";
    return ini.insert(ini.find(section) + section.size(), std::string("ScriptInstructionLimit=") + limit + "\r\n");
}

// The copy's scene script with the loop put in its place; false when the sample's script has no such place.
bool PutLoop(const SampleClient& client, const LoopPlace& place)
{
    std::string script = client.ReadAssetFile(kSceneScript);
    const size_t start = script.find(kStartFunction);
    if (!place.inStartFunction)
        script.insert(0, "while true do end\n");
    else if (start != std::string::npos)
        script.insert(start + std::string(kStartFunction).size(), "    while true do end\n");
    else
        return false;
    client.WriteAssetFile(kSceneScript, script);
    return true;
}

std::string EndedLine(const LoopPlace& place, const std::string& how)
{
    return std::string("'") + place.function + "' of Scripts/Scene/TestField.lua ended " + how;
}

TEST(ScriptCallLimitRoadTest, TheInstructionLimitEndsASceneScriptThatNeverReturnsAndThePlayGoesOn)
{
    for (const LoopPlace& place : kLoopPlaces)
    {
        SCOPED_TRACE(place.name);
        SampleClient client;
        client.WriteGeneralIni(OfflineIniWithLimit("1000000"));
        ASSERT_TRUE(PutLoop(client, place));
        const ProgramResult result = client.Play(client.DataFile("Scripts/Player/scripts.txt"));
        const ConsoleOnFailure console{result};
        ExpectExit(result, 0);
        EXPECT_TRUE(Contains(result, EndedLine(place, "after 1000000 instructions (ScriptInstructionLimit)")));
        EXPECT_TRUE(Contains(result, place.failure));
        Testing::ExpectLog(result, {{"[script] InitScript: module CObjectMng *", "the main script runs as before"},
                                    {"Play Scene ActivateScene >> End", "the program goes on in the world"}});
    }
}

struct SignalCase
{
    const char* name;
    const LoopPlace& place;
    int signal;
};

TEST(ScriptCallLimitRoadTest, ACloseSignalEndsASceneScriptThatNeverReturnsAndTheProgramShutsDown)
{
    const SignalCase cases[] = {
        {"Ctrl-C", kLoopPlaces[0], SIGINT},
        {"Ctrl-C", kLoopPlaces[1], SIGINT},
        {"SIGTERM", kLoopPlaces[1], SIGTERM},
    };
    for (const SignalCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.name) + " " + c.place.name);
        SampleClient client;
        client.WriteGeneralIni(OfflineIniWithLimit(kHighestLimit));
        ASSERT_TRUE(PutLoop(client, c.place));
        const ProgramResult result = client.PlayUntilSignal(c.signal, kWorldLoaded, 1.5, 60.0);
        const ConsoleOnFailure console{result};
        ExpectExit(result, 0);
        EXPECT_GE(result.secondsAfterSignal, 0.0) << "the signal went";
        EXPECT_LT(result.secondsAfterSignal, 5.0) << "the ordinary shutdown follows at once";
        EXPECT_TRUE(Contains(result, EndedLine(c.place, "by a close signal")));
        EXPECT_TRUE(Contains(result, c.place.failure));
    }
}
} // namespace
