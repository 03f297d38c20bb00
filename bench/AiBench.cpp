// The monster AI of 300 monsters: one second of frames at 60 a second for all of them (a decision each 1.0 s
// with its variables read; the idle stance's clock each frame), the navigation mesh's paths that the planners
// ask for (seven attempts of at most 15 points), and the spacing grid rebuilt with 80-unit cells.
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/Testing.h"
#include "GameClient/GameObject/Monster/CAi.h"
#include "GameClient/GameObject/Monster/CMonsterCellGrid.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Physics/vHavokAiModule.h"
#include "tests/Support/CharacterTables.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
constexpr uint32_t kPackMonsters = 300;
constexpr uint32_t kPackMonsterTable = 100;
// The local player's id and the target of every monster; the monsters' own ids run from 5000 to
// 5299, clear of it.
constexpr uint32_t kMyId = 1;
constexpr int kFramesPerSecond = 60;

// Lays the monsters out on a spiral around the origin, 0.7 radians and 10 units further out per
// index: monster 0 stands at radius 100, monster 299 at 100 + 2990 = 3090, well inside the
// navigation area of 8000 units each way.
hkvVec3 PackPlace(uint32_t i)
{
    const float angle = static_cast<float>(i) * 0.7f;
    const float radius = 100.0f + 10.0f * static_cast<float>(i);
    return hkvVec3(radius * std::cos(angle), radius * std::sin(angle), 0.0f);
}

// The world both monster benchmarks run in. The members are built before the constructor body
// runs, in the order declared below, so the table rows are there before any monster is made from
// them.
struct Pack
{
    Pack()
    {
        general.m_iTestClient = 1;
        GeneralTesting::UseInstance(&general);
        vHavokAiModule::GetInstance().AddNavArea({-8000.0f, -8000.0f, 8000.0f, 8000.0f, 0.0f});
        objects.CreatePlayer(hkvVec3(), "Me", 1, kMyId, true, 0);
        for (uint32_t i = 0; i < kPackMonsters; ++i)
        {
            CMonster* monster = objects.CreateMonster(PackPlace(i), 5000 + i, kPackMonsterTable, nullptr, nullptr);
            monster->Stats().SetMaxHP(100.0f);
            monster->SetHP(100.0f);
            monster->CreateAi();
            CAi& ai = *monster->GetAi();
            // The farthest monster starts 3090 units from the player at the origin, so this
            // distance condition does not hold at the start.
            ai.RegisterConditions(FSMSTATES_SELECT_ACTION, FSMSTATES_WAIT, FSMVAR_TARGETDISTANCE, ">", 20000.0f, 0.0f, 1);
            ai.RegisterConditions(FSMSTATES_SELECT_ACTION, FSMSTATES_WAIT, FSMVAR_HEALTH, "<", 10.0f, 0.0f, 2);
            ai.RegisterConditions(FSMSTATES_SELECT_ACTION, FSMSTATES_GAZE, FSMVAR_TARGET_DIRECTION, ">", 170.0f, 0.0f, 1);
            ai.FinishSetup();
            // The target is set before the first state starts, so the distance and direction
            // conditions have a player to measure against.
            monster->SetTargetID(kMyId);
            ai.StartState(FSMSTATES_SELECT_ACTION);
            ais.push_back(&ai);
        }
    }
    // Undoes the set-up while the members still exist, since they are destroyed only after this
    // body. The navigation areas and the cell grid belong to process-wide instances and would
    // otherwise carry over into the next benchmark.
    ~Pack()
    {
        // These pointers lead into AIs reached through the monsters, so they go before the
        // monsters do.
        ais.clear();
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
        vHavokAiModule::GetInstance().ClearNavAreas();
        CMonsterCellGrid::GetInstance().Clear();
        // Unhooks the configuration before the member it points to is destroyed.
        GeneralTesting::UseInstance(nullptr);
    }
    const Testing::CharacterTables tables{{.monsters = {Testing::MonsterRow(kPackMonsterTable)}}};
    CGeneral general{""};
    CObjectMng objects;
    // Borrowed pointers, gathered once so that the timed loop does not look up each monster.
    std::vector<CAi*> ais;
};

void BM_AiUpdateOf300MonstersForOneSecond(benchmark::State& state)
{
    // Built once per run, outside the timing; the AIs keep their state from one iteration to the
    // next.
    Pack pack;
    for (auto _ : state)
        for (int frame = 0; frame < kFramesPerSecond; ++frame)
            for (CAi* ai : pack.ais) ai->Update(1.0f / kFramesPerSecond);
    // An item is one monster's whole second: 300 per iteration, although 300 x 60 = 18000 updates
    // run.
    state.SetItemsProcessed(state.iterations() * kPackMonsters);
}
BENCHMARK(BM_AiUpdateOf300MonstersForOneSecond)->Unit(benchmark::kMillisecond);

// The 14 areas cover x from 0 to 2800. The start at x = 10 lies in the first and the goals at 2700
// to 2706 in the last, so a full path crosses 13 borders.
void BM_PlannerPathsSevenAttempts(benchmark::State& state)
{
    vHavokAiModule& navigation = vHavokAiModule::GetInstance();
    navigation.ClearNavAreas();
    // A chain of touching areas, so that a path bends through several borders.
    for (int i = 0; i < 14; ++i)
        navigation.AddNavArea({i * 200.0f, 0.0f, i * 200.0f + 200.0f, 200.0f, 0.0f});
    std::vector<hkvVec3> points;
    for (auto _ : state)
        for (int attempt = 0; attempt < 7; ++attempt)
            benchmark::DoNotOptimize(navigation.ComputePath(hkvVec3(10.0f, 100.0f, 0.0f),
                                                            hkvVec3(2700.0f + attempt, 100.0f, 0.0f), 30.0f,
                                                            vHavokAiModule::kMaxPathPoints, points));
    state.SetItemsProcessed(state.iterations() * 7);
    navigation.ClearNavAreas();
}
BENCHMARK(BM_PlannerPathsSevenAttempts);

// No AI is updated here, so every pass works on the same spiral of monsters.
void BM_SpacingGridRebuiltFor300Monsters(benchmark::State& state)
{
    Pack pack;
    for (auto _ : state) pack.objects.UpdateMonsterCells(1.0f);
    state.SetItemsProcessed(state.iterations() * kPackMonsters);
}
BENCHMARK(BM_SpacingGridRebuiltFor300Monsters);
} // namespace
