#pragma once
// The shipped program on a copy of the sample data root: the data root, the asset folder beside it and the
// program's folder are copied into a temporary folder, the test writes the data root's General.ini, and QMClient
// runs there as a child process, driven by a player script. Nothing of the build's own sample root or assets
// changes.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "tests/Support/ChildProcess.h"
#include "tests/Support/TempDir.h"

namespace Testing
{
class SampleClient
{
public:
    SampleClient();

    // Replaces the data root's General.ini; the test-item sections of the sample's own are kept after it.
    void WriteGeneralIni(std::string_view settings) const;
    // A file of the copied data root (a player script of the sample: "Scripts/Player/offline.txt").
    std::string DataFile(std::string_view relative) const;
    std::string WriteDataFile(std::string_view relative, std::string_view contents) const;
    std::string ReadDataFile(std::string_view relative) const;
    std::string ReadAssetFile(std::string_view relative) const;
    // A file of the copied asset folder beside the data root (a movie: "GUI/LoadingContainer.gfx").
    std::string WriteAssetFile(std::string_view relative, std::string_view contents) const;
    // Runs the program to its end with the player script; the language is English, and another client
    // running on the machine does not stop this one.
    ProgramResult Play(const std::string& scriptPath, double timeoutSeconds = 120.0) const;
    // The run that Play makes, for a test that changes its command line or its output before it runs it.
    ProgramRun PlayRun(const std::string& scriptPath, double timeoutSeconds = 120.0) const;
    // Runs the program without a player script, as a user starts it, and sends it the signal once its console
    // has shown the text and the delay has passed.
    ProgramResult PlayUntilSignal(int signal, const std::string& afterText, double delaySeconds,
                                  double timeoutSeconds = 120.0) const;

private:
    TempDir m_dir;
    std::string m_dataRoot;
    std::string m_program;
    std::string m_sampleTestItems;
};

// General.ini of the test client offline, its log keeping the information lines and the sent requests. The
// roads' fights are counted in blows against monsters of 300 hit points.
// General.ini of the test client offline with loose files, its log at the level given, and further "[Test Info]"
// lines ("TestScene=2\r\n").
std::string OfflineIni(int32_t logLevel, const std::string& testInfo = "");
inline const std::string kOfflineIni = OfflineIni(2, "TestMonsterHP=300\r\n");
// General.ini of the client online, without the automatic login, against the server on the loopback port, its
// log at the level given, and further "[Network Info]" lines ("ShopHosts=...\r\n").
std::string OnlineIni(uint16_t port, int32_t logLevel, const std::string& networkInfo = "");
// General.ini of the test client offline in the AI road's world (maze 10040), its log keeping the sent requests.
inline const std::string kAiWorldIni = OfflineIni(2, "TestScene=10040\r\n");
// The same without the sent requests: the log keeps the information lines only.
inline const std::string kOfflineQuietIni = OfflineIni(1, "TestMonsterHP=300\r\n");

// The program ended by itself with the exit code (not by a signal or the time-out).
void ExpectExit(const ProgramResult& result, int exitCode);

// The program's console: its log lines (on standard error) and what the player script prints.
std::string Console(const ProgramResult& result);
bool Contains(const ProgramResult& result, const std::string& part);
// A part the console should hold, and what it shows when it is there.
struct ExpectedLine
{
    std::string part;
    std::string why; // what the line shows, named in the failure; may stay empty
};
// Every part stands in the console; one failure names all that are missing, each with what it would have shown.
void ExpectLog(const ProgramResult& result, std::initializer_list<ExpectedLine> lines);
// How often the part stands in the console, the occurrences not overlapping.
size_t Count(const ProgramResult& result, const std::string& part);
// The console's first line from the position on that starts with the prefix, up to its end; empty when none does.
std::string LineStartingWith(const std::string& console, const std::string& prefix, size_t from = 0);
// The logged "MoverEffectState" lines of a console, in order, without their prefix.
std::vector<std::string> EffectStates(const std::string& console);
// Every call of one movie function so far, from the console's last "print calls <movie> <function>" (whose
// header gives their count), each as "Function(arguments)".
std::vector<std::string> PrintedCalls(const std::string& console, const std::string& movie,
                                      const std::string& function);

// A road that went wrong is read best from the program's own console.
struct ConsoleOnFailure
{
    const ProgramResult& result;
    ~ConsoleOnFailure();
};
} // namespace Testing
