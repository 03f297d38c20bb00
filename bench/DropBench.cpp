// Drops at volume: 300 drops lying in a world with a navigation mesh and a ground, the drop handler's frames
// with their ticks every 0.1 s, the nearest-drop search within 10000 units of the pick-up key, and the landing
// search of a message of 127 items among them (at most 32 navigation queries each, counted).
#include "GameClient/GameObject/World/CDropObject.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/ContentsSnapshot.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/Physics/VisCollisionToolkit.h"
#include "Platform/Physics/vHavokAiModule.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"

#include <benchmark/benchmark.h>

#include <algorithm>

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
        // The drops land on the mesh, or on the ground where the mesh has no free spot for them.
        vHavokAiModule::GetInstance().AddNavArea({-3000.0f, -3000.0f, 3000.0f, 3000.0f, 0.0f});
        VisCollisionToolkit_cl::GetInstance().AddSurface(VisGroundSurface{-5000.0f, -5000.0f, 5000.0f, 5000.0f, 0.0f});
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
        LandAll();
    }
    // Ten seconds of frames: every drop ends its creation directing, and the tick files it on the ground.
    void LandAll()
    {
        Vision::GetTimer()->SetTimeDifference(0.1f);
        for (int32_t frame = 0; frame < 100; ++frame)
            for (int32_t k = 0; k < kDrops; ++k)
                if (CDropObject* drop = objects.GetDropObject(static_cast<uint64_t>(k + 1))) drop->ThinkFunction();
        Vision::GetTimer()->SetTimeDifference(0.0f);
        drops.UpdateDrops(0.11f);
    }
    ~DropWorld()
    {
        objects.ClearDropObjects();
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
        vHavokAiModule::GetInstance().ClearNavAreas();
        VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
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
    const vHavokAiModule& navigation = vHavokAiModule::GetInstance();
    int64_t mostQueries = 0;
    int64_t queries = 0;
    for (auto _ : state)
        for (int32_t k = 0; k < kItems; ++k)
        {
            const int64_t before = navigation.GetHeightQueryCount();
            benchmark::DoNotOptimize(contents.FindLandingPosition(hkvVec3(static_cast<float>(k % 20) * 50.0f, 0, 0)));
            const int64_t asked = navigation.GetHeightQueryCount() - before;
            mostQueries = std::max(mostQueries, asked);
            queries += asked;
        }
    state.counters["items"] = kItems;
    state.counters["queries per item"] =
        static_cast<double>(queries) / static_cast<double>(std::max<int64_t>(1, state.iterations() * kItems));
    state.counters["most queries"] = static_cast<double>(mostQueries);
    state.counters["drops"] = static_cast<double>(world.drops.GetDropCount());
}
BENCHMARK(LandingOfALargeMessage)->Unit(benchmark::kMillisecond);
} // namespace
