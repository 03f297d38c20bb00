// The item-name index built over an item table of 20000 named items (time, and the heap blocks, bytes and buckets
// it takes), and a search through one bucket.
#include "GameClient/Manager/CItemNameAutoCompleteManager.h"
#include "bench/HeapCount.h"
#include "tests/Support/CharacterTables.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
constexpr uint32_t kItems = 20000;

Testing::CharacterTableRows NamedItems()
{
    const char16_t* const kWords[] = {u"Sword", u"Potion", u"Ring", u"Helm", u"Cloak", u"Scroll", u"Gem", u"Boots"};
    Testing::CharacterTableRows rows;
    for (uint32_t id = 1; id <= kItems; ++id)
    {
        tb_Item item;
        item.id = id;
        // Item and script row share one id, so each item leads to a name of its own row.
        item.Item_Script_ID = id;
        rows.items.push_back(item);
        tb_item_script script;
        script.id = id;
        // Id 10 gives words 10 % 8 = 2 and 10 / 8 = 1 and letter 10 % 26 = 10: "Ring of Potion K".
        // The pattern repeats after 832 ids, so each name belongs to about 24 items.
        script.itemName = std::u16string(kWords[id % 8]) + u" of " + kWords[(id / 8) % 8] + u" " +
                          std::u16string(1, static_cast<char16_t>(u'A' + id % 26));
        rows.itemScripts.push_back(script);
    }
    return rows;
}

void BuildItemNameIndex(benchmark::State& state)
{
    Testing::CharacterTables tables{NamedItems()};
    CItemNameAutoCompleteManager& names = CItemNameAutoCompleteManager::GetInstance();
    size_t blocks = 0;
    size_t bytes = 0;
    for (auto _ : state)
    {
        // The counters only grow and a delete does not lower them, so the difference also counts
        // blocks that the build frees again.
        const size_t before = Bench::ThreadHeapAllocations();
        const size_t bytesBefore = Bench::ThreadHeapBytes();
        names.Build();
        // Assigned, not summed: the figures reported are those of the last build alone.
        blocks = Bench::ThreadHeapAllocations() - before;
        bytes = Bench::ThreadHeapBytes() - bytesBefore;
    }
    state.counters["items"] = kItems;
    state.counters["buckets"] = static_cast<double>(names.GetBucketCount());
    state.counters["heap blocks"] = static_cast<double>(blocks);
    state.counters["heap bytes"] = static_cast<double>(bytes);
    // The manager is a shared instance, so its index is emptied before the tables go out of scope.
    names.Clear();
}
BENCHMARK(BuildItemNameIndex)->Unit(benchmark::kMillisecond);

void FindItemNames(benchmark::State& state)
{
    Testing::CharacterTables tables{NamedItems()};
    CItemNameAutoCompleteManager& names = CItemNameAutoCompleteManager::GetInstance();
    // Built once ahead of the loop, which leaves only the search in the measured time.
    names.Build();
    CItemNameAutoCompleteManager::NameMap result;
    for (auto _ : state)
    {
        // 312 items have names that begin this way, those with id % 64 = 50.
        names.Find(u"Ring of Gem", result);
        benchmark::DoNotOptimize(result.size());
    }
    state.counters["found"] = static_cast<double>(result.size());
    names.Clear();
}
BENCHMARK(FindItemNames)->Unit(benchmark::kMicrosecond);
} // namespace
