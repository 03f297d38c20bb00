// The player script through the shipped program: QMClient runs as a child process on a copy of the sample
// data root, offline, and plays the script that QM_PLAYER_SCRIPT names. A good script ends the program with
// exit code 0; a bad line prints its place and reason and ends it with exit code 2, through the ordinary
// shutdown.
#include "Platform/Engine/PlayerScript.h"
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{
class PlayerScriptRoadTest : public ::testing::Test
{
protected:
    void SetUp() override { client.WriteGeneralIni("[Network Info]\r\nMODE=0\r\n"); }

    Testing::ProgramResult PlayScript(const std::string& script) const
    {
        return client.Play(client.WriteDataFile("player.txt", script));
    }

    Testing::SampleClient client;
};

TEST_F(PlayerScriptRoadTest, AScriptThatWaitsAndQuitsEndsTheProgramWithExitCodeZero)
{
    const Testing::ProgramResult result = PlayScript("wait frames 5\nquit\n");
    ExpectExit(result, 0);
    EXPECT_EQ(result.standardError.find("player script"), std::string::npos) << result.standardError;
}

TEST_F(PlayerScriptRoadTest, PrintUiShowsTheProgramsCurrentPanelAndMovies)
{
    const Testing::ProgramResult result = PlayScript("wait frames 5\nprint ui\nquit\n");
    ExpectExit(result, 0);
    EXPECT_NE(result.standardOutput.find("[player] panel "), std::string::npos) << result.standardOutput;
    EXPECT_NE(result.standardOutput.find("[player] movies"), std::string::npos) << result.standardOutput;
}

struct BadScript
{
    const char* name;
    const char* script;
    int line;
    const char* reason;
};

TEST_F(PlayerScriptRoadTest, ABadLineEndsTheProgramWithItsMessageAndExitCodeTwo)
{
    const BadScript kScripts[] = {
        {"unknown word", "wait frames 2\njump\nquit\n", 2, "unknown command \"jump\""},
        {"wrong arguments", "press\n", 1, "wrong arguments, expected: press KEY"},
        {"bad number", "wait frames many\n", 1, "bad number \"many\""},
        {"unknown key", "tap NOPE\n", 1, "unknown key \"NOPE\""},
        {"unterminated quote", "click loginScene onClickLogin \"rowan\n", 1, "unterminated quote"},
        {"a movie that is not loaded", "wait frames 2\nclick noSuchMovie onClick\nquit\n", 2,
         "movie \"noSuchMovie\" is not loaded"},
        {"a wait that times out", "wait log \"no such line\" 0.05\nquit\n", 1,
         "timed out after 0.05 s waiting for log \"no such line\""},
    };
    for (const BadScript& c : kScripts)
    {
        SCOPED_TRACE(c.name);
        const std::string path = client.WriteDataFile("player.txt", c.script);
        const Testing::ProgramResult result = client.Play(path);
        ExpectExit(result, PlayerScript::kFailedExitCode);
        const std::string message = "player script " + path + ":" + std::to_string(c.line) + ": " + c.reason;
        EXPECT_NE(result.standardError.find(message), std::string::npos) << result.standardError;
    }
}

TEST_F(PlayerScriptRoadTest, AMissingScriptFileEndsTheProgramWithExitCodeTwo)
{
    const std::string path = client.DataFile("missing.txt");
    const Testing::ProgramResult result = client.Play(path);
    ExpectExit(result, PlayerScript::kFailedExitCode);
    EXPECT_NE(result.standardError.find("player script " + path + ":0: cannot read the file"), std::string::npos)
        << result.standardError;
}
} // namespace
