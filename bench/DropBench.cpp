// Drops at volume: 300 drops lying in the world, the drop handler's frames with their ticks every 0.1 s, the
// nearest-drop search within 10000 units of the pick-up key, and the landing search of a message of 127 items
// among them (at most 32 navigation queries each).
#include "GameClient/GameObject/CDropObject.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/CMyPlayer.h"
#include "GameClient/GameObject/CPlayer.h"
#include "GameClient/Manager/ContentsSnapshot.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "Platform/Engine/VisGame_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int32_t kDrops = 300;

Testing::CharacterTableRows GoldRows()
{
    Testing::CharacterTableRows rows;
    tb_Item gold;
    gold.id = CDropObject::kGoldId;
    gold.Item_Classify = 9;
    tb_Item_Classify classify;
    classify.id = 9;
    rows.items = {gold};
    rows.classifications = {classify};
    return rows;
}

struct DropWorld
{
    DropWorld()
    {
        STDropListInfo record;
        for (int32_t k = 0; k < kDrops; ++k)
        {
            STDropInfo drop;
            drop.position = {static_cast<float>(k % 20) * 50.0f, static_cast<float>(k / 20) * 50.0f, 0.0f};
            drop.itemId = static_cast<int32_t>(CDropObject::kGoldId);
            drop.itemCount = 10;
            drop.dropSerial = k + 1;
            record.drops.push_back(drop);
        }
        ContentsSnapshot::GetInstance().SpawnDrops(record);
    }
    ~DropWorld()
    {
        objects.ClearDropObjects();
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
    }
    Testing::CharacterTables tables{GoldRows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 1, "me");
    DropObjectHandler& drops = ContentsSnapshot::GetInstance().GetDropObjectHandler();
};

void DropFrames(benchmark::State& state)
{
    DropWorld world;
    for (auto _ : state)
    {
        // A second of frames at 60 a second: six landed checks.
        for (int32_t frame = 0; frame < 60; ++frame) world.drops.UpdateDrops(1.0f / 60.0f);
    }
    state.counters["drops"] = static_cast<double>(world.objects.GetDropObjectCount());
}
BENCHMARK(DropFrames)->Unit(benchmark::kMillisecond);

void NearestDropOnKeyPress(benchmark::State& state)
{
    DropWorld world;
    for (auto _ : state)
        benchmark::DoNotOptimize(world.drops.FindNearestDrop(hkvVec3(500.0f, 400.0f, 0.0f), 10000.0f));
}
BENCHMARK(NearestDropOnKeyPress)->Unit(benchmark::kMicrosecond);

void LandingOfALargeMessage(benchmark::State& state)
{
    constexpr int32_t kItems = 127;
    DropWorld world;
    ContentsSnapshot& contents = ContentsSnapshot::GetInstance();
    for (auto _ : state)
        for (int32_t k = 0; k < kItems; ++k)
            benchmark::DoNotOptimize(contents.FindLandingPosition(hkvVec3(static_cast<float>(k % 20) * 50.0f, 0, 0)));
    state.counters["items"] = kItems;
    state.counters["drops"] = static_cast<double>(world.objects.GetDropObjectCount());
}
BENCHMARK(LandingOfALargeMessage)->Unit(benchmark::kMillisecond);
} // namespace
