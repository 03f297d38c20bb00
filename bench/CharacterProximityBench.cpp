// The character's proximity loops over 200 monsters: the body overlap of a player, its enemy block test and
// one frame of an action area that finds nobody to sweep. Each walks a copy of the monster map, taken on every
// call, as the character code does.
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "Platform/Engine/VisGame_cl.h"
#include "tests/Support/CharacterTables.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr uint32_t kMonstersInLine = 200;
constexpr uint32_t kLineMonsterTable = 100;

// The local player at the origin and 200 monsters of another nation in a line beyond its reach.
struct MonsterLine
{
    MonsterLine()
    {
        objects.CreateStandAlonePlayer(hkvVec3(), "Me");
        player = objects.GetMyPlayer();
        player->SetNation(1);
        player->SetupPhysicsAndBound(20.0f, 100.0f, 0.0f);
        player->ActionArea().SetActionArea(true, 1000.0f, 0.0f, 0.0f, hkvVec3(), 3);
        for (uint32_t i = 0; i < kMonstersInLine; ++i)
        {
            CMonster* monster =
                objects.CreateMonster(hkvVec3(100.0f + 10.0f * i, 0, 0), i + 1, kLineMonsterTable, 0, 0);
            monster->SetNation(2);
            monster->SetupPhysicsAndBound(20.0f, 100.0f, 0.0f);
        }
    }
    ~MonsterLine()
    {
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
    }
    // A monster is created only from its table row.
    const Testing::CharacterTables tables{{.monsters = {Testing::MonsterRow(kLineMonsterTable)}}};
    CObjectMng objects;
    CPlayer* player = nullptr;
};

void BM_GetBodyOverlap(benchmark::State& state)
{
    MonsterLine crowd;
    for (auto _ : state)
        benchmark::DoNotOptimize(crowd.player->ActionArea().GetBodyOverlap(hkvVec3()));
    state.SetItemsProcessed(state.iterations() * kMonstersInLine);
}
BENCHMARK(BM_GetBodyOverlap);

void BM_IsBlockedByEnemy(benchmark::State& state)
{
    MonsterLine crowd;
    for (auto _ : state)
        benchmark::DoNotOptimize(crowd.player->ActionArea().IsBlockedByEnemy());
    state.SetItemsProcessed(state.iterations() * kMonstersInLine);
}
BENCHMARK(BM_IsBlockedByEnemy);

void BM_UpdateActionArea(benchmark::State& state)
{
    MonsterLine crowd;
    for (auto _ : state)
        crowd.player->ActionArea().UpdateActionArea();
    state.SetItemsProcessed(state.iterations() * kMonstersInLine);
}
BENCHMARK(BM_UpdateActionArea);
} // namespace
