// The option files at login: reading the per-user file (about 180 profile reads) and saving the per-user and
// common files, far below one frame.
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/Testing.h"
#include "GameClient/Manager/COptionManager.h"
#include "tests/Support/TempDir.h"

#include <benchmark/benchmark.h>

namespace
{
void BM_ReadUserOptionFileAndSaveBoth(benchmark::State& state)
{
    Testing::TempDir root;
    CGeneral general(root.Path());
    general.m_iAccountKey = 1234;
    GeneralTesting::UseInstance(&general);
    COptionManager options;
    options.WriteUserOptionFile(1234);
    for (auto _ : state)
    {
        options.ReadUserOptionFile(general);
        options.WriteUserOptionFile(1234);
        options.WriteCommonOptionFile();
    }
    GeneralTesting::UseInstance(nullptr);
}
BENCHMARK(BM_ReadUserOptionFileAndSaveBoth)->Unit(benchmark::kMillisecond);
} // namespace
