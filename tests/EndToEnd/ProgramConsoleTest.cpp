// What the shipped program says on its console: the lines it prints stand in their place among the log's when
// its console is a pipe.
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using namespace Testing;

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
