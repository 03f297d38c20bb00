// The local player's nearby-marker search: the nearest talkable NPC within 300 and the interactive object
// ahead among a crowd of NPCs, once per search, and the paced step of a moving player (a search at most every
// 0.1 s after moving).
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "Platform/Engine/VisGame_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr uint32_t kNpcTable = 401;

Testing::CharacterTableRows NpcRows()
{
    Testing::CharacterTableRows rows;
    tb_NPC npc = Testing::NpcRow(kNpcTable);
    npc.f11 = 1;
    rows.npcs = {npc};
    return rows;
}

struct NpcCrowd
{
    explicit NpcCrowd(int32_t count)
    {
        for (int32_t k = 0; k < count; ++k)
            objects.CreateNpc(hkvVec3(static_cast<float>(k % 20) * 60.0f, static_cast<float>(k / 20) * 60.0f, 0.0f),
                              static_cast<uint32_t>(1000 + k), kNpcTable, "");
    }
    ~NpcCrowd()
    {
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
    }
    Testing::CharacterTables tables{NpcRows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
};

void NearbySearch(benchmark::State& state)
{
    NpcCrowd crowd(static_cast<int32_t>(state.range(0)));
    crowd.player.SetPosition(hkvVec3(300.0f, 300.0f, 0.0f));
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(crowd.player.Nearby().FindNearestNpcMarker(LocalPlayerNearby::kNpcTalkRange));
        benchmark::DoNotOptimize(crowd.player.Nearby().FindInteractionAhead());
    }
}
BENCHMARK(NearbySearch)->Arg(20)->Arg(200);

// Sixty frames of 1/60 s with the player walking: the search runs on six of them.
void MovingPlayerSteps(benchmark::State& state)
{
    NpcCrowd crowd(200);
    for (auto _ : state)
    {
        int32_t searches = 0;
        for (int32_t frame = 0; frame < 60; ++frame)
        {
            crowd.player.SetPosition(hkvVec3(static_cast<float>(frame) * 5.0f, 300.0f, 0.0f));
            searches += crowd.player.MarkerPlates().StepNearbyTargetMarkers(1.0f / 60.0f) ? 1 : 0;
        }
        benchmark::DoNotOptimize(searches);
    }
}
BENCHMARK(MovingPlayerSteps);
} // namespace
