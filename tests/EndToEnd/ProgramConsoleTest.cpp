// What the shipped program says on its console: the command line it accepts when asked for it, the one line
// that says why a start-up stopped, and the lines it prints in their place among the log's when its console
// is a pipe.
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
constexpr const char* kStopPrefix = "QMClient: start-up stopped: ";

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lines of standard error that tell why start-up stopped.
std::vector<std::string> StopLines(const Testing::ProgramResult& result)
{
    std::vector<std::string> lines;
    std::istringstream in(result.standardError);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(kStopPrefix, 0) == 0) lines.push_back(line);
    return lines;
}

// A process that the process list shows as a running client (its program's name is "QMClient"), until the
// object ends.
class OtherClient
{
public:
    OtherClient()
    {
        m_pid = ::fork();
        if (m_pid == 0)
        {
            ::execl("/bin/sleep", "QMClient", "60", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        const std::string commandLine = "/proc/" + std::to_string(m_pid) + "/cmdline";
        for (int tries = 0; tries < 500 && ReadFile(commandLine).rfind("QMClient", 0) != 0; ++tries)
            ::usleep(10000);
    }
    ~OtherClient()
    {
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
    }
    OtherClient(const OtherClient&) = delete;
    OtherClient& operator=(const OtherClient&) = delete;

private:
    pid_t m_pid = -1;
};

TEST(ProgramConsoleTest, HelpPrintsTheCommandLineTheProgramAcceptsAndEndsWithExitCodeZeroBeforeAnythingStarts)
{
    const Testing::SampleClient client;
    const std::string generalIni = ReadFile(client.DataFile("General.ini"));
    for (const char* help : {"--help", "-h"})
    {
        SCOPED_TRACE(help);
        // Without the request for help, this command line would start the client and write its language.
        Testing::ProgramRun run = client.PlayRun(client.WriteDataFile("player.txt", "quit\n"), 30.0);
        run.arguments.push_back(help);
        const Testing::ProgramResult result = RunProgram(run);
        ExpectExit(result, 0);
        for (const char* accepted :
             {"--language", "English", "German", "French", "Spanish", "Polish", "Italian", "--authCode", "--ip",
              "--port", "--steam", "MultiExecuteClient:yes", "--help", "-h"})
            EXPECT_NE(result.standardOutput.find(accepted), std::string::npos) << accepted;
        // Where to start it, the script's variable and what each exit code means.
        for (const char* told : {"Start it in the data root, the folder that holds General.ini and the Table folder",
                                 "QM_PLAYER_SCRIPT=FILE", "\n  0    a normal end", "\n  2    the player script failed",
                                 "\n  255  start-up stopped"})
            EXPECT_NE(result.standardOutput.find(told), std::string::npos) << told;
        EXPECT_EQ(result.standardError, "") << "no log line: nothing started";
        EXPECT_EQ(ReadFile(client.DataFile("General.ini")), generalIni);
    }
}

struct StopCase
{
    const char* name;
    std::vector<std::string> arguments;
    bool otherClientRuns;
    std::function<void(const Testing::SampleClient&)> damage;
    const char* reasonWord; // what the line names as the reason
    // The folder it starts in, relative to the data root; the data root itself when empty.
    const char* startFolder = "";
};

TEST(ProgramConsoleTest, EachStopOfStartUpSaysWhyInOneLineOnStandardErrorAndEndsWithExitCodeMinusOne)
{
    const StopCase kCases[] = {
        {"no language, and nobody answers the language dialog", {"MultiExecuteClient:yes"}, false, nullptr, "language"},
        {"another client running", {"--language", "English"}, true, nullptr, "another client"},
        {"a table that fails to load",
         {"--language", "English", "MultiExecuteClient:yes"},
         false,
         [](const Testing::SampleClient& client) { client.WriteDataFile("Table/tb_Achievement.res", "not a table"); },
         "table"},
        {"a start outside the data root",
         {"--language", "English", "MultiExecuteClient:yes"},
         false,
         nullptr,
         "is outside the data root, which holds the Table folder: start it in the data root",
         ".."},
    };
    for (const StopCase& c : kCases)
    {
        SCOPED_TRACE(c.name);
        const Testing::SampleClient client;
        if (c.damage) c.damage(client);
        Testing::ProgramRun run = client.PlayRun(client.WriteDataFile("player.txt", "quit\n"), 60.0);
        run.arguments = c.arguments;
        if (*c.startFolder) run.workingDirectory = client.DataFile(c.startFolder);
        const auto other = c.otherClientRuns ? std::make_unique<OtherClient>() : nullptr;
        const Testing::ProgramResult result = RunProgram(run);
        ExpectExit(result, 255);
        const std::vector<std::string> lines = StopLines(result);
        EXPECT_EQ(lines.size(), 1u) << result.standardError;
        for (const std::string& line : lines)
            EXPECT_NE(line.find(c.reasonWord), std::string::npos) << line;
    }
}

TEST(ProgramConsoleTest, AScriptsPrintedLineStandsInItsPlaceAmongTheLogLinesWhenTheConsoleIsAPipe)
{
    const Testing::SampleClient client;
    client.WriteGeneralIni(Testing::kOfflineQuietIni);
    Testing::ProgramRun run =
        client.PlayRun(client.WriteDataFile("player.txt", "wait log \"Play Scene ActivateScene >> End\" 60\nquit\n"));
    run.errorIntoOutput = true;
    const Testing::ProgramResult result = RunProgram(run);
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    // The play scene runs the main script's InitScript, which prints its line, and then logs that it ran it.
    const size_t printed = result.standardOutput.find("[script] InitScript: module CObjectMng *");
    const size_t logged = result.standardOutput.find("GameCommon Scene ActivateScene >> RunGameScript");
    ASSERT_NE(printed, std::string::npos);
    ASSERT_NE(logged, std::string::npos);
    EXPECT_LT(printed, logged);
}
} // namespace
