// Loading one large action-data file: 500 actions of 20 triggers each, every trigger an attack judgment (the
// largest record, 152 fields), written by the tools' writer.
#include "GameClient/Action/ActionTriggerFactory.h"
#include "GameClient/Action/VActionResourceLump.h"
#include "Platform/Engine/VChunkFile.h"
#include "tools/ActionData/ActionDataFileWriter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <sys/resource.h>

namespace
{
// One benchmark run loads 500 x 20 = 10000 triggers per iteration, the figure reported as the
// triggers counter.
constexpr int kActions = 500;
constexpr int kTriggersPerAction = 20;

// The constructor builds and saves the file and the destructor deletes it, so the file exists
// exactly as long as this object.
struct ActionFile
{
    std::filesystem::path path = std::filesystem::temp_directory_path() / "qm-action-bench.adf";
    size_t bytes = 0;

    ActionFile()
    {
        ActionDataFile data;
        data.actions.resize(kActions);
        for (int i = 0; i < kActions; ++i)
        {
            // The index gives each action a distinct name, Action000 to Action499.
            std::snprintf(data.actions[i].m_szName, sizeof data.actions[i].m_szName, "Action%03d", i);
            for (int t = 0; t < kTriggersPerAction; ++t)
            {
                ActionTrigger* trigger = CreateActionTriggerOfKind(eTRIGGER_ATTACK_JUDGMENT);
                data.actions[i].m_aTriggers.emplace_back(trigger);
                // Gives up the reference held here, leaving the trigger to the action's list.
                trigger->Release();
            }
        }
        VChunkFile file;
        file.BeginWriting();
        WriteActionDataFile(file, data);
        bytes = file.GetBytes().size();
        file.SaveAs(path.string());
    }
    ~ActionFile() { std::filesystem::remove(path); }
};

void LoadLargeActionFile(benchmark::State& state)
{
    // Static, because the library may call this function several times while it settles the
    // iteration count; the file is written only once, outside the timed loop.
    static const ActionFile file;
    for (auto _ : state)
    {
        // A fresh lump each time, so its construction and destruction are timed too.
        VActionResourceLump lump;
        if (!lump.LoadFromFile(file.path.string().c_str()))
        {
            state.SkipWithError("the action file did not load");
            return;
        }
        benchmark::DoNotOptimize(lump.GetActionCount());
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["triggers"] = kActions * kTriggersPerAction;
    state.counters["file_MB"] = static_cast<double>(file.bytes) / 1e6;
    // Linux reports ru_maxrss in kilobytes. It is the peak of the whole process, so building the
    // file counts as well.
    state.counters["peak_RSS_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(LoadLargeActionFile)->Unit(benchmark::kMillisecond);
} // namespace
