/*
 * Runs the program as a child process on a private copy of its data and assets in a temporary
 * folder, and helps tests check what it printed. A test constructs the client, writes its
 * settings, may edit files of the copy, then plays. PlayRun builds the run that both ways of
 * playing hand to RunProgram, and the check functions search the result's console as plain text.
 */
#include "tests/EndToEnd/SampleClient.h"

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <gtest/gtest.h>

#include "Platform/Engine/PlayerScript.h"

namespace Testing
{
namespace
{
// The sample's General.ini from its first test-item section on.
std::string TestItemSections(const std::string& generalIni)
{
    const size_t start = generalIni.find("[Class_");
    // Without such a section the result is empty, and WriteGeneralIni writes the settings alone.
    return start == std::string::npos ? std::string() : generalIni.substr(start);
}

// The program finds its assets beside its own folder ("..\Assets" from the executable's directory), so it runs
// from a folder of the copy: linked where the file system allows, copied otherwise.
void PlaceProgram(const std::filesystem::path& program, const std::filesystem::path& target)
{
    std::filesystem::create_directories(target.parent_path());
    // With the error code a failed link, for example across two file systems, does not throw, so
    // the copy can take its place. A failing copy does throw.
    std::error_code linkError;
    std::filesystem::create_hard_link(program, target, linkError);
    if (linkError)
        std::filesystem::copy_file(program, target);
}
} // namespace

// m_dir is declared before the two paths in the class, so the folder exists when they are built
// from it.
SampleClient::SampleClient() : m_dataRoot(m_dir.File("data")), m_program(m_dir.File("bin/QMClient"))
{
    PlaceProgram(QM_CLIENT_PROGRAM, m_program);
    const std::filesystem::path sample(QM_SAMPLE_DATA_ROOT);
    std::filesystem::copy(sample, m_dataRoot, std::filesystem::copy_options::recursive);
    std::filesystem::copy(sample.parent_path() / "Assets", m_dir.File("Assets"),
                          std::filesystem::copy_options::recursive);
    // Read before a test replaces General.ini, which would otherwise lose these sections.
    m_sampleTestItems = TestItemSections(m_dir.Read("data/General.ini"));
}

void SampleClient::WriteGeneralIni(std::string_view settings) const
{
    // The sections follow the settings directly, so the settings must end with a line break.
    m_dir.Write("data/General.ini", std::string(settings) + m_sampleTestItems);
}

std::string SampleClient::DataFile(std::string_view relative) const
{
    return m_dir.File("data/" + std::string(relative));
}

std::string SampleClient::WriteDataFile(std::string_view relative, std::string_view contents) const
{
    return m_dir.Write("data/" + std::string(relative), contents);
}

std::string SampleClient::ReadDataFile(std::string_view relative) const
{
    return m_dir.Read("data/" + std::string(relative));
}

std::string SampleClient::ReadAssetFile(std::string_view relative) const
{
    return m_dir.Read("Assets/" + std::string(relative));
}

std::string SampleClient::WriteAssetFile(std::string_view relative, std::string_view contents) const
{
    return m_dir.Write("Assets/" + std::string(relative), contents);
}

ProgramResult SampleClient::Play(const std::string& scriptPath, double timeoutSeconds) const
{
    return RunProgram(PlayRun(scriptPath, timeoutSeconds));
}

ProgramRun SampleClient::PlayRun(const std::string& scriptPath, double timeoutSeconds) const
{
    ProgramRun run;
    run.program = m_program;
    run.arguments = {"--language", "English", "MultiExecuteClient:yes"};
    run.workingDirectory = m_dataRoot;
    run.environment = {{PlayerScript::kEnvironmentVariable, scriptPath}};
    run.timeoutSeconds = timeoutSeconds;
    return run;
}

ProgramResult SampleClient::PlayUntilSignal(int signal, const std::string& afterText, double delaySeconds,
                                            double timeoutSeconds) const
{
    ProgramRun run = PlayRun("", timeoutSeconds);
    run.signal = signal;
    run.signalAfterText = afterText;
    run.signalDelaySeconds = delaySeconds;
    return RunProgram(run);
}

void ExpectExit(const ProgramResult& result, int exitCode)
{
    EXPECT_FALSE(result.timedOut);
    EXPECT_TRUE(result.status.exited) << "signal " << result.status.signal;
    EXPECT_EQ(result.status.exitCode, exitCode) << result.standardError;
}

std::string Console(const ProgramResult& result)
{
    // Standard output stands whole before standard error, so positions in this text tell the order
    // of two lines only when both came on the same stream.
    return result.standardOutput + result.standardError;
}

bool Contains(const ProgramResult& result, const std::string& part)
{
    return Console(result).find(part) != std::string::npos;
}

namespace
{
// The sample's files, loose (no archive), and the network section's head.
constexpr const char* kIniHead = "[System Info]\r\nFile Version=24\r\nFile Archive=0\r\n[Network Info]\r\n";
} // namespace

// The header's inline constants call this during static initialisation; kIniHead is constexpr and
// therefore already set by then.
std::string OfflineIni(int32_t logLevel, const std::string& testInfo)
{
    return std::string(kIniHead) + "MODE=0\r\n[Test Info]\r\nTestClient=1\r\nNormalLogShowLv=" +
           std::to_string(logLevel) + "\r\n" + testInfo;
}

std::string OnlineIni(uint16_t port, int32_t logLevel, const std::string& networkInfo)
{
    // The extra lines must come before "[Test Info]" to belong to the network section that
    // kIniHead opens, and each needs its own line break.
    return std::string(kIniHead) + "MODE=1\r\nAUTO=0\r\nIP=127.0.0.1\r\nPORT=" +
           std::to_string(port) + "\r\n" + networkInfo + "[Test Info]\r\nTestClient=0\r\nNormalLogShowLv=" +
           std::to_string(logLevel) + "\r\n";
}

void ExpectLog(const ProgramResult& result, std::initializer_list<ExpectedLine> lines)
{
    const std::string console = Console(result);
    std::string missing;
    for (const ExpectedLine& line : lines)
        if (console.find(line.part) == std::string::npos)
            missing += "\n  \"" + line.part + "\"" + (line.why.empty() ? "" : " (" + line.why + ")");
    EXPECT_TRUE(missing.empty()) << "the console lacks:" << missing;
}

size_t Count(const ProgramResult& result, const std::string& part)
{
    const std::string console = Console(result);
    size_t count = 0;
    // The search steps on by the part's length: "aa" counts twice in "aaaa", not three times.
    for (size_t at = console.find(part); at != std::string::npos; at = console.find(part, at + part.size()))
        ++count;
    return count;
}

std::vector<std::string> EffectStates(const std::string& console)
{
    constexpr std::string_view kPrefix = "MoverEffectState>> ";
    std::vector<std::string> states;
    std::istringstream lines(console);
    for (std::string line; std::getline(lines, line);)
        if (const size_t start = line.find(kPrefix); start != std::string::npos)
            states.push_back(line.substr(start + kPrefix.size()));
    return states;
}

std::string LineStartingWith(const std::string& console, const std::string& prefix, size_t from)
{
    const size_t at = console.find(prefix, from);
    if (at == std::string::npos) return {};
    // On a last line without a line break find gives npos; the length is then larger than the
    // rest, and substr stops at the console's end.
    return console.substr(at, console.find('\n', at) - at);
}

std::vector<std::string> PrintedCalls(const std::string& console, const std::string& movie,
                                      const std::string& function)
{
    std::vector<std::string> calls;
    // The closing space keeps a function "Show" from matching a header of "ShowAll".
    const std::string header = "[player] calls " + movie + " " + function + " ";
    const size_t at = console.rfind(header);
    if (at == std::string::npos) return calls;
    const int count = std::stoi(console.substr(at + header.size()));
    size_t line = console.find('\n', at) + 1;
    const std::string mark = "[player] " + movie + ": ";
    // After the header "[player] calls HUD Show 2" up to two lines "[player] HUD: ..." are taken,
    // each without its mark. A line without the mark ends the list early, so it may be shorter
    // than the count.
    for (int i = 0; i < count && console.compare(line, mark.size(), mark) == 0; ++i)
    {
        const size_t end = console.find('\n', line);
        calls.push_back(console.substr(line + mark.size(), end - line - mark.size()));
        line = end + 1;
    }
    return calls;
}

// Runs when the scope is left, also after a failed ASSERT. HasFailure covers the whole test so
// far, so in a loop the rounds after a failed one print their consoles too.
ConsoleOnFailure::~ConsoleOnFailure()
{
    if (::testing::Test::HasFailure()) std::printf("%s\n", Console(result).c_str());
}
} // namespace Testing
