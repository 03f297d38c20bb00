// The skill list's target collection: 500 monsters around the local player, a skill of 100 targets and an area
// reaching about half of them, judged several times a frame as a busy fight does.
#include "GameClient/Action/AttackJudgmentTrigger.h"
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/GamePlugin/tagATTACK_AREA.h"
#include "tests/Support/CharacterTables.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr uint32_t kFightMonsters = 500;
constexpr int32_t kJudgmentsPerFrame = 8;

// The same row goes into the tables and to the collection call. Its limit of 100 fits the uint8_t
// that counts the hits; a limit above 255 would not.
tb_Skill HundredTargets()
{
    tb_Skill row{};
    row.id = 1;
    row.maxTarget = 100;
    return row;
}

struct Fight
{
    Fight()
    {
        objects.CreateStandAlonePlayer(hkvVec3(), "Me");
        // The grid has 25 columns and 20 rows, 40 units apart: i = 0 stands at (-500, -400) and i
        // = 499 at (460, 360). The first corner is about 640 units from the player, beyond the
        // range of 500 set below.
        for (uint32_t i = 0; i < kFightMonsters; ++i)
        {
            const float x = static_cast<float>(i % 25) * 40.0f - 500.0f;
            const float y = static_cast<float>(i / 25) * 40.0f - 400.0f;
            objects.CreateMonster(hkvVec3(x, y, 0.0f), i + 1, 100, 0, 0);
        }
        trigger.m_nTargetKind = 4;
        trigger.m_fScopeAngle = 180.0f;
        trigger.m_fScopeRange = 500.0f;
        trigger.m_fScopeHeight = 300.0f;
    }
    // Freeing comes last, so that it also covers the entities removed by the two calls before it.
    ~Fight()
    {
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
    }
    // Declared first, so the tables exist before the objects are made and outlast them.
    const Testing::CharacterTables tables{{.monsters = {Testing::MonsterRow(100)}, .skills = {HundredTargets()}}};
    CObjectMng objects;
    AttackJudgmentTrigger trigger;
    CMySkillList skills;
};

void BM_CollectAreaTargetsOf500Movers(benchmark::State& state)
{
    Fight fight;
    CPlayer& attacker = *fight.objects.GetMyPlayer();
    const tb_Skill row = HundredTargets();
    // The attacker does not move, so the area is worked out once and stays out of the timing.
    const tagATTACK_AREA area = CMySkillList::CalcAttackOffset(attacker, attacker.GetPosition(), 0.0f, fight.trigger);
    int64_t hits = 0;
    for (auto _ : state)
    {
        for (int32_t judgment = 0; judgment < kJudgmentsPerFrame; ++judgment)
        {
            // The target arrays are static and would carry over from one judgment to the next, so
            // each one starts from empty arrays and a zero count.
            CMySkillList::ClearAttackTargetArrays();
            uint8_t count = 0;
            fight.skills.CollectAreaTargets(attacker, area, fight.trigger, count, row);
            hits += count;
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * kJudgmentsPerFrame);
}
BENCHMARK(BM_CollectAreaTargetsOf500Movers);
} // namespace
