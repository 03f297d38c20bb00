// The main of the benchmark program. The benchmarks run in a temporary folder of their own as the working
// directory, as the tests do: the process's configuration object is built over the working directory on first
// use and writes its "General.ini" there, and table and script fixtures write beside it. The parts of the program
// are connected as start-up connects them.
#include "tests/Support/TempDir.h"

#include "GameClient/System/ProgramParts.h"

#include <benchmark/benchmark.h>

#include <filesystem>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const Testing::TempDir home;
    std::filesystem::current_path(home.Path());
    ConnectProgramParts();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
