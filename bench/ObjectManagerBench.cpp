// The object manager's frame: 200 monsters and 50 players thinking idle through one engine scene update and
// the manager's own update; and the character look-up by id, found or not (a miss walks every map).
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "tests/Support/CharacterTables.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr uint32_t kIdleMonsters = 200;
constexpr uint32_t kPlayers = 50;
constexpr uint32_t kFirstPlayer = 10000;

struct IdleWorld
{
    IdleWorld()
    {
        objects.CreateStandAlonePlayer(hkvVec3(), "Me");
        for (uint32_t i = 0; i < kIdleMonsters; ++i)
            objects.CreateMonster(hkvVec3(static_cast<float>(i), 0, 0), i + 1, 100, 0, 0);
        for (uint32_t i = 0; i < kPlayers; ++i)
            objects.CreateOutGamePlayer(hkvVec3(0, static_cast<float>(i), 0), u"P", 1, kFirstPlayer + i);
        Vision::GetTimer()->SetTimeDifference(1.0f / 60.0f);
    }
    ~IdleWorld()
    {
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
    }
    const Testing::CharacterTables tables{{.monsters = {Testing::MonsterRow(100)}}};
    CObjectMng objects;
};

void BM_ObjectManagerFrameWithIdleCharacters(benchmark::State& state)
{
    IdleWorld world;
    for (auto _ : state)
    {
        Vision::Game.RunThinkFunctions();
        world.objects.Update(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * (kIdleMonsters + kPlayers + 1));
}
BENCHMARK(BM_ObjectManagerFrameWithIdleCharacters);

void BM_GetMoverObject(benchmark::State& state)
{
    IdleWorld world;
    // A hit on a player (second map), a hit on a monster, and a miss.
    const uint32_t ids[] = {kFirstPlayer + 25, 150, 0xABCDEF};
    const uint32_t id = ids[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(world.objects.GetMoverObject(id));
}
BENCHMARK(BM_GetMoverObject)->Arg(0)->Arg(1)->Arg(2);
} // namespace
