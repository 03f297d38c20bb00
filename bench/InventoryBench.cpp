// The inventory at volume: the server's sorted order of a tab of 400 items (each of the 400 entries searches the
// collected items by server id, about 160,000 comparisons at most), and the full list of 400 items that fills the
// inventory tabs as the character enters the world.
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "tests/Support/CharacterTables.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int32_t kBenchItems = 400;
constexpr int32_t kBenchItemId = 5100;

Testing::CharacterTableRows BenchItemRows()
{
    Testing::CharacterTableRows rows;
    tb_Item item{};
    item.id = kBenchItemId;
    item.Item_Classify = 1;
    item.maxStack = 99;
    rows.items = {item};
    rows.classifications = {Testing::ItemClassifyRow(1, 0)};
    return rows;
}

STItemInfo BenchItem(int64_t serverId)
{
    STItemInfo item;
    item.itemId = kBenchItemId;
    item.serverId = serverId;
    item.count = 1;
    return item;
}

// The cash tab grown to hold 400 items, each in its slot.
void FillCashTab(InventoryDialog_cl& inventory)
{
    inventory.SetOpenRows(InventoryDialog_cl::kCashContainer, 34, kBenchItems);
    for (int32_t slot = 0; slot < kBenchItems; ++slot)
        inventory.UpdateSlotItem(InventoryDialog_cl::kCashContainer, slot, BenchItem(1000 + slot));
}

void BM_LineUpOf400Items(benchmark::State& state)
{
    const Testing::CharacterTables tables{BenchItemRows()};
    InventoryDialog_cl inventory;
    FillCashTab(inventory);
    // The reverse order: the k-th entry names the item the search meets last but k.
    std::vector<STItemLineUpEntry> order;
    for (int32_t k = 0; k < kBenchItems; ++k)
        order.push_back({InventoryDialog_cl::kCashContainer, static_cast<int16_t>(k), 1000 + kBenchItems - 1 - k, 1});
    for (auto _ : state)
    {
        inventory.LineUp(InventoryDialog_cl::kCashContainer, order);
        benchmark::DoNotOptimize(inventory.GetSlot(InventoryDialog_cl::kCashContainer, 0));
    }
}
BENCHMARK(BM_LineUpOf400Items);

void BM_FullInventoryListAtWorldEntry(benchmark::State& state)
{
    const Testing::CharacterTables tables{BenchItemRows()};
    InventoryDialog_cl inventory;
    inventory.SetOpenRows(InventoryDialog_cl::kCashContainer, 34, kBenchItems);
    for (auto _ : state) FillCashTab(inventory);
}
BENCHMARK(BM_FullInventoryListAtWorldEntry);
} // namespace
