#pragma once
// The shipped program on a copy of the sample data root: the data root, the asset folder beside it and the
// program's folder are copied into a temporary folder, the test writes the data root's General.ini, and QMClient
// runs there as a child process, driven by a player script. Nothing of the build's own sample root or assets
// changes.
#include <string>
#include <string_view>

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
    // Runs the program to its end with the player script; the language is English, and another client
    // running on the machine does not stop this one.
    ProgramResult Play(const std::string& scriptPath, double timeoutSeconds = 120.0) const;

private:
    TempDir m_dir;
    std::string m_dataRoot;
    std::string m_program;
    std::string m_sampleTestItems;
};

// The program ended by itself with the exit code (not by a signal or the time-out).
void ExpectExit(const ProgramResult& result, int exitCode);
} // namespace Testing
