// The visibility limit over 500 candidates (200 players and 300 monsters in and out of view), one pass per
// iteration at each object-visibility option (drawn limits 20, 40 and 100; frame skipping from 2000, 3000
// and 5000 units; 15, 30 and 50 players); and the burst of queued monsters created in one frame outside the
// mazes that create them one by one.
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/GamePlugin/SystemOption.h"
#include "tests/Support/CharacterTables.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
constexpr uint32_t kCandidatePlayers = 200;
constexpr uint32_t kCandidateMonsters = 300;
constexpr uint32_t kBurst = 100;
constexpr uint32_t kCandidateMonsterTable = 100;

hkvVec3 Spiral(uint32_t i)
{
    // A spiral out to about 6000 units, so that some stand behind the camera and some far away.
    const float angle = static_cast<float>(i) * 0.7f;
    const float radius = 50.0f + 12.0f * static_cast<float>(i);
    return hkvVec3(radius * std::cos(angle), radius * std::sin(angle), 0.0f);
}

struct CandidateCrowd
{
    CandidateCrowd()
    {
        objects.CreatePlayer(hkvVec3(), "Me", 1, 1, true, 0);
        for (uint32_t i = 0; i < kCandidatePlayers; ++i)
            objects.CreatePlayer(Spiral(i), "P", 1, 1000 + i, false, 0);
        for (uint32_t i = 0; i < kCandidateMonsters; ++i)
            objects.CreateMonster(Spiral(i + kCandidatePlayers), 5000 + i, kCandidateMonsterTable, nullptr, nullptr);
        VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
        context->SetSize(1920, 1080);
        context->GetCamera()->SetPosition(hkvVec3());
        context->GetCamera()->SetRotationMatrix(hkvMat3());
    }
    ~CandidateCrowd()
    {
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
        VisRenderContext_cl::GetMainRenderContext()->SetSize(0, 0);
        SystemOption::GetInstance().SetObjectVisibility(0);
    }
    const Testing::CharacterTables tables{{.monsters = {Testing::MonsterRow(kCandidateMonsterTable)}}};
    CObjectMng objects;
};

void BM_VisibilityPassOver500Candidates(benchmark::State& state)
{
    CandidateCrowd crowd;
    SystemOption::GetInstance().SetObjectVisibility(static_cast<int32_t>(state.range(0)));
    for (auto _ : state)
        crowd.objects.UpdateVisibility(0.25f);
    state.SetItemsProcessed(state.iterations() * (kCandidatePlayers + kCandidateMonsters));
}
BENCHMARK(BM_VisibilityPassOver500Candidates)->Arg(0)->Arg(1)->Arg(2);

void BM_MonsterBurstInOneFrame(benchmark::State& state)
{
    const Testing::CharacterTables tables{{.monsters = {Testing::MonsterRow(kCandidateMonsterTable)}}};
    CObjectMng objects;
    for (auto _ : state)
    {
        state.PauseTiming();
        objects.DestroyAllMonster();
        Vision::Game.FreeRemovedEntities();
        for (uint32_t i = 0; i < kBurst; ++i)
        {
            STMonsterInOutInfo record;
            record.npc.objectId = 100 + i;
            record.npc.place = {static_cast<float>(i), 0.0f, 0.0f, 0.0f};
            record.npc.value = static_cast<int32_t>(kCandidateMonsterTable);
            record.values[0] = -1; // no owner
            objects.AddPendingMonster(record);
        }
        state.ResumeTiming();
        objects.ProcessPendingMonsters(0.1f, true);
    }
    objects.DeleteAll();
    Vision::Game.FreeRemovedEntities();
    state.SetItemsProcessed(state.iterations() * kBurst);
}
BENCHMARK(BM_MonsterBurstInOneFrame);
} // namespace
