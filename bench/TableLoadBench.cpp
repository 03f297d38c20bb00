// Loading a data root of every table: 1200 records in each (256 in the tables keyed by a byte),
// over 200,000 records in all.
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableConfig.h"
#include "GameClient/Table/TableRow.h"
#include "tools/TableWriter/DistinctRecord.h"
#include "tools/TableWriter/TableFileWriter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <malloc.h>
#include <vector>

namespace
{
constexpr uint32_t kRecordsPerTable = 1200;

// How many keys a key field of the kind can hold (at least); a key is the first field of its record.
uint32_t KeysOf(TableFields::FieldKind kind)
{
    using TableFields::FieldKind;
    // For the wider kinds 65536 is only a lower bound, which is enough while kRecordsPerTable
    // stays below it.
    return kind == FieldKind::Byte || kind == FieldKind::SignedByte ? 256u : 65536u;
}

// The value is narrowed to the key's width, and keys stay distinct as long as it is below KeysOf
// for that kind. In a signed byte 200 is stored as -56, which no other value under 256 gives.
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
        // Files left by a stopped run would be read by ReadEveryFile and spoil the comparison, so
        // the folder starts empty.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Write("Data_c", MakeDataCFile(1, 2, 3));
        for (const TableRow& row : GameTableManager::GetTableRows())
        {
            const TableFields::FieldLayout& layout = row.layout();
            // A table keyed by a byte gets min(1200, 256) = 256 records, since a 257th would
            // repeat a key.
            const uint32_t count = std::min(kRecordsPerTable, KeysOf(layout.front().kind));
            TableFileWriter writer;
            for (uint32_t i = 0; i < count; ++i)
            {
                const auto record = row.MakeRecord();
                FillDistinct(record.get(), layout, i);
                // This has to follow FillDistinct, so that the key ends up as the record's index
                // whatever the fill put there.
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
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement.
        std::ofstream(folder / (TableConfig::LocalizedName(name) + ".res"), std::ios::binary) << contents;
        bytes += contents.size();
    }
};

// The limit: every file of the root read whole into memory, as a loader that did nothing else would.
size_t ReadEveryFile(const std::filesystem::path& folder)
{
    size_t bytes = 0;
    // One buffer serves all the files, so it allocates only when a file is larger than those
    // before it.
    std::vector<char> contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        std::ifstream file(entry.path(), std::ios::binary);
        contents.resize(static_cast<size_t>(entry.file_size()));
        file.read(contents.data(), static_cast<std::streamsize>(contents.size()));
        bytes += static_cast<size_t>(file.gcount());
        benchmark::DoNotOptimize(contents.data());
    }
    return bytes;
}

// Each round loads the root and then reads its files raw, so that the ratio compares the two at the same load;
// "held_MB" is what the loaded tables keep allocated.
void LoadAllTables(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    CGeneral::GetInstance()->m_iFileArchive = 0;
    // The library may call this function several times while it settles the iteration count; being
    // static, the root is written once and removed at program exit.
    static const DataRoot root;
    Clock::duration loadTime{}, readTime{};
    double held = 0;
    for (auto _ : state)
    {
        // Taken before the manager exists, so that its own allocations count as held.
        const size_t before = mallinfo2().uordblks;
        const Clock::time_point start = Clock::now();
        {
            // The inner scope destroys the tables before the raw read starts. That teardown is in
            // neither load_ms nor raw_read_ms, but the benchmark's own time includes it along with
            // both.
            GameTableManager tables;
            if (!tables.LoadAll(root.folder.string()))
            {
                state.SkipWithError("the data root did not load");
                // SkipWithError does not end a range-based loop by itself, so the function returns
                // here.
                return;
            }
            loadTime += Clock::now() - start;
            // Unlike the times, which add up over the rounds, this keeps the last round's figure.
            held = static_cast<double>(mallinfo2().uordblks - before);
            benchmark::DoNotOptimize(tables.GetItem(5));
        }
        const Clock::time_point read = Clock::now();
        benchmark::DoNotOptimize(ReadEveryFile(root.folder));
        readTime += Clock::now() - read;
    }
    const double rounds = static_cast<double>(state.iterations());
    state.counters["records"] = static_cast<double>(root.records);
    state.counters["file_MB"] = static_cast<double>(root.bytes) / 1e6;
    state.counters["load_ms"] = std::chrono::duration<double, std::milli>(loadTime).count() / rounds;
    state.counters["raw_read_ms"] = std::chrono::duration<double, std::milli>(readTime).count() / rounds;
    // Both sums cover the same rounds, so no division by their number is needed; 3 would mean that
    // loading takes three times as long as reading the bytes.
    state.counters["ratio_x"] = std::chrono::duration<double>(loadTime) / std::chrono::duration<double>(readTime);
    state.counters["held_MB"] = held / 1e6;
    state.counters["held_per_file_byte"] = held / static_cast<double>(root.bytes);
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);
} // namespace
