// Loading a data root of every table: 1200 records in each (256 in the tables keyed by a byte),
// over 200,000 records in all.
#include "GameClient/System/CGeneral.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableConfig.h"
#include "tools/TableWriter/DistinctRecord.h"
#include "tools/TableWriter/ForEachTable.h"
#include "tools/TableWriter/TableFileWriter.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sys/resource.h>

namespace
{
constexpr uint32_t kRecordsPerTable = 1200;

struct DataRoot
{
    std::filesystem::path folder;
    size_t records = 0;
    uintmax_t bytes = 0;

    DataRoot()
    {
        folder = std::filesystem::temp_directory_path() / "qm-table-bench";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Write("Data_c", MakeDataCFile(1, 2, 3));
        ForEachTable(
            [&]<class Record>(const char* name)
            {
                using Key = TableKeyType<Record>;
                const uint64_t keys = uint64_t{std::numeric_limits<Key>::max()} - std::numeric_limits<Key>::min() + 1;
                const uint32_t count = static_cast<uint32_t>(std::min<uint64_t>(kRecordsPerTable, keys));
                TableFileWriter writer;
                for (uint32_t i = 0; i < count; ++i)
                {
                    Record record = DistinctRecord<Record>(i);
                    record.id = static_cast<Key>(i);
                    writer.WriteRecord(record);
                }
                records += count;
                Write(name, writer.Finish());
            });
    }
    ~DataRoot() { std::filesystem::remove_all(folder); }

    void Write(const char* name, const std::string& contents)
    {
        std::ofstream(folder / (TableConfig::LocalizedName(name) + ".res"), std::ios::binary) << contents;
        bytes += contents.size();
    }
};

void LoadAllTables(benchmark::State& state)
{
    CGeneral::GetInstance()->m_iFileArchive = 0;
    static const DataRoot root;
    for (auto _ : state)
    {
        GameTableManager tables;
        if (!tables.LoadAll(root.folder.string()))
        {
            state.SkipWithError("the data root did not load");
            return;
        }
        benchmark::DoNotOptimize(tables.GetItem(5));
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["records"] = static_cast<double>(root.records);
    state.counters["file_MB"] = static_cast<double>(root.bytes) / 1e6;
    state.counters["peak_RSS_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);
} // namespace
