// Loading a data root of every table: 1200 records in each (256 in the tables keyed by a byte),
// over 200,000 records in all.
#include "GameClient/System/CGeneral.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableConfig.h"
#include "GameClient/Table/TableRow.h"
#include "tools/TableWriter/DistinctRecord.h"
#include "tools/TableWriter/TableFileWriter.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sys/resource.h>

namespace
{
constexpr uint32_t kRecordsPerTable = 1200;

// How many keys a key field of the kind can hold (at least); a key is the first field of its record.
uint32_t KeysOf(TableFields::FieldKind kind)
{
    using TableFields::FieldKind;
    return kind == FieldKind::Byte || kind == FieldKind::SignedByte ? 256u : 65536u;
}

void SetKey(void* record, const TableFields::FieldSlot& key, uint32_t value)
{
    using TableFields::FieldAt;
    using TableFields::FieldKind;
    switch (key.kind)
    {
    case FieldKind::Byte: FieldAt<uint8_t>(record, key) = static_cast<uint8_t>(value); break;
    case FieldKind::SignedByte: FieldAt<int8_t>(record, key) = static_cast<int8_t>(value); break;
    case FieldKind::Short: FieldAt<uint16_t>(record, key) = static_cast<uint16_t>(value); break;
    case FieldKind::SignedShort: FieldAt<int16_t>(record, key) = static_cast<int16_t>(value); break;
    case FieldKind::SignedInt: FieldAt<int32_t>(record, key) = static_cast<int32_t>(value); break;
    default: FieldAt<uint32_t>(record, key) = value; break;
    }
}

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
        for (const TableRow& row : GameTableManager::GetTableRows())
        {
            const TableFields::FieldLayout& layout = row.layout();
            const uint32_t count = std::min(kRecordsPerTable, KeysOf(layout.front().kind));
            TableFileWriter writer;
            for (uint32_t i = 0; i < count; ++i)
            {
                const auto record = row.MakeRecord();
                FillDistinct(record.get(), layout, i);
                SetKey(record.get(), layout.front(), i);
                writer.WriteFields(record.get(), layout);
            }
            records += count;
            Write(row.name, writer.Finish());
        }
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
