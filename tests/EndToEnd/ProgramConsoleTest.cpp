// What the shipped program says on its console: the command line it accepts when asked for it, and the lines it
// prints in their place among the log's when its console is a pipe.
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace
{
using namespace Testing;

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ProgramConsoleTest, HelpPrintsTheCommandLineTheProgramAcceptsAndEndsWithExitCodeZeroBeforeAnythingStarts)
{
    const SampleClient client;
    const std::string generalIni = ReadFile(client.DataFile("General.ini"));
    for (const char* help : {"--help", "-h"})
    {
        SCOPED_TRACE(help);
        // Without the request for help, this command line would start the client and write its language.
        ProgramRun run = client.PlayRun(client.WriteDataFile("player.txt", "quit\n"), 30.0);
        run.arguments.push_back(help);
        const ProgramResult result = RunProgram(run);
        ExpectExit(result, 0);
        for (const char* accepted :
             {"--language", "English", "German", "French", "Spanish", "Polish", "Italian", "--authCode", "--ip",
              "--port", "--steam", "MultiExecuteClient:yes", "--help", "-h"})
            EXPECT_NE(result.standardOutput.find(accepted), std::string::npos) << accepted;
        EXPECT_EQ(result.standardError, "") << "no log line: nothing started";
        EXPECT_EQ(ReadFile(client.DataFile("General.ini")), generalIni);
    }
}

TEST(ProgramConsoleTest, AScriptsPrintedLineStandsInItsPlaceAmongTheLogLinesWhenTheConsoleIsAPipe)
{
    const SampleClient client;
    client.WriteGeneralIni(kOfflineQuietIni);
    ProgramRun run =
        client.PlayRun(client.WriteDataFile("player.txt", "wait log \"Play Scene ActivateScene >> End\" 60\nquit\n"));
    run.errorIntoOutput = true;
    const ProgramResult result = RunProgram(run);
    const ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    // The play scene runs the main script's InitScript, which prints its line, and then logs that it ran it.
    const size_t printed = result.standardOutput.find("[script] InitScript: module CObjectMng *");
    const size_t logged = result.standardOutput.find("GameCommon Scene ActivateScene >> RunGameScript");
    ASSERT_NE(printed, std::string::npos);
    ASSERT_NE(logged, std::string::npos);
    EXPECT_LT(printed, logged);
}
} // namespace
