// The quest manager and the navigator at the sizes play reaches: the availability rules over 5000 episodes of
// which 1000 are complete, the half-second refresh over 200 NPCs, 300 monsters and 50 portal boxes, and a route
// over 200 places joined by 1000 warps.
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/Testing.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/IQuestUiHost.h"
#include "GameClient/Manager/QuestNavigator.h"
#include "GameClient/Table/GameTableManager.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/OS/Testing.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/TableFiles.h"
#include "tests/Support/TempDir.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
// Three independent benchmarks share these sizes. The first changes the player's level over a long
// episode list, the second drives the quest manager's callbacks by hand over a populated scene,
// and the third asks the navigator for routes to changing destinations. Each builds its table rows
// first, since the managers and objects under test work from loaded tables, and reports the sizes
// it reached as counters, so that a set-up that came out too small shows in the results.
constexpr uint32_t kQuestBenchEpisodes = 5000;
constexpr uint32_t kQuestBenchCompleted = 1000;
constexpr uint32_t kQuestBenchNpcs = 200;
constexpr uint32_t kQuestBenchMonsters = 300;
constexpr uint32_t kQuestBenchPortals = 50;
constexpr uint32_t kQuestBenchPlaces = 200;
constexpr uint32_t kQuestBenchWarps = 1000;
constexpr uint32_t kQuestBenchNpcTable = 60;
constexpr uint32_t kQuestBenchMonsterTable = 70;

// The play scene is ready; nothing else is shown.
struct QuestBenchHost : IQuestUiHost
{
    bool HasInGamePanel() const override { return false; }
    void SetQuestMainAlram(const std::u16string&) override {}
    void SetQuestSubAlram(const std::u16string&) override {}
    void ShowHelpPopupOnce(int32_t) override {}
    void ResetQuestJournal() override {}
    void RefreshQuestTracker() override {}
    void OpenQuestJournalTab(int32_t) override {}
    bool IsPlaySceneReady() const override { return true; }
    void AddPortalMapIcon(VEventBox&) override {}
    bool HasMonsterQuestDisplay(uint32_t) const override { return false; }
    void ShowHiddenQuest(const HiddenQuestInfo&) override {}
    void UpdateHiddenQuest(const HiddenQuestInfo&) override {}
    void EndHiddenQuest(uint8_t) override {}
};

// Episodes in chains of five: each needs the one before it; every fifth episode needs a higher level.
std::vector<tb_Quest_Episode> QuestBenchEpisodeRows()
{
    std::vector<tb_Quest_Episode> rows;
    for (uint32_t id = 1; id <= kQuestBenchEpisodes; ++id)
    {
        tb_Quest_Episode row{};
        row.id = id;
        // Index and id are the same number, so marking 1 to 1000 as completed means the same
        // episodes in either numbering.
        row.completeBitIndex = id;
        row.requiredLevel = static_cast<uint8_t>(id % 5 == 0 ? 40 : id % 30);
        row.giverNpcId = 1000 + id % kQuestBenchNpcs;
        if (id % 5 != 1) row.prerequisiteEpisodeIds[0] = id - 1;
        rows.push_back(row);
    }
    return rows;
}

void SetPlayerLevelOverEpisodes(benchmark::State& state)
{
    Testing::CharacterTables tables{{.questEpisodes = QuestBenchEpisodeRows()}};
    CQuestMgr quests;
    quests.SetClass(1);
    // Completes the first 200 chains whole, level 40 episodes included, and leaves the 800 chains
    // from episode 1001 on untouched.
    for (uint32_t id = 1; id <= kQuestBenchCompleted; ++id)
        quests.MarkEpisodeCompleted(id);
    int32_t level = 30;
    for (auto _ : state)
    {
        quests.SetPlayerLevel(level);
        // Alternates so that each call brings a level different from the last. Both values lie
        // above the 29 of the ordinary episodes and below the 40 of every fifth one.
        level = level == 30 ? 29 : 30;
    }
    state.counters["episodes held"] = static_cast<double>(quests.GetEpisodeCount());
}
BENCHMARK(SetPlayerLevelOverEpisodes)->Unit(benchmark::kMillisecond);

void RefreshQuestMarks(benchmark::State& state)
{
    CGeneral general{""};
    general.m_iTestClient = 1;
    GeneralTesting::UseInstance(&general);
    tb_Monster monster = Testing::MonsterRow(kQuestBenchMonsterTable);
    Testing::CharacterTables tables{{.monsters = {monster}, .npcs = {Testing::NpcRow(kQuestBenchNpcTable)}}};
    CObjectMng objects;
    // NPCs take object ids 100 to 299 and monsters 5000 to 5299, so the two ranges can't collide.
    for (uint32_t i = 0; i < kQuestBenchNpcs; ++i)
        objects.CreateNpc(hkvVec3(10.0f * static_cast<float>(i), 0, 0), 100 + i, kQuestBenchNpcTable, "Villager");
    for (uint32_t i = 0; i < kQuestBenchMonsters; ++i)
        objects.CreateMonster(hkvVec3(0, 10.0f * static_cast<float>(i), 0), 5000 + i, kQuestBenchMonsterTable, nullptr, nullptr);
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    for (uint32_t i = 0; i < kQuestBenchPortals; ++i)
    {
        auto box = std::make_unique<VEventBox>();
        box->m_id = static_cast<int32_t>(i + 1);
        box->m_type = VEventBox::kPortal;
        // Mixes the combinations of conditions: box index 1 has both episodes set, 2 only the
        // completed one, 3 only the open one, and 0 and 6 neither.
        box->m_openEpisode = i % 2 ? i : 0;
        box->m_completeEpisode = i % 3 ? i : 0;
        // Ownership passes to the scene manager here, so box is empty afterwards.
        scene.AddEventBox(std::move(box));
    }
    // Declared before the manager that is given its address, so it is destroyed after it.
    QuestBenchHost host;
    CQuestMgr quests;
    quests.SetUiHost(&host);
    for (auto _ : state)
    {
        // Set again in every iteration so that each pass starts with the same work pending.
        quests.SetDirty(CQuestMgr::kDirtyAll);
        // Moves the simulated clock on by half a second without waiting. The timer is updated
        // after that, so it sees the new time before the callbacks run.
        OS::Testing::AdvanceTickCount(500);
        Vision::GetTimer()->Update();
        // The manager's handler is called directly, once without callback data and once as the
        // start of a scene update, so other listeners of that callback add nothing to the
        // measurement.
        quests.OnHandleCallback(nullptr);
        IVisCallbackDataObject_cl frame(&Vision::Callbacks.OnUpdateSceneBegin);
        quests.OnHandleCallback(&frame);
    }
    state.counters["npcs"] = static_cast<double>(CObjectMng::GetInstance()->GetNpcs().size());
    state.counters["monsters"] = static_cast<double>(CObjectMng::GetInstance()->GetMonsters().size());
    state.counters["portals"] = static_cast<double>(scene.GetSortedEventBoxes(VEventBox::kPortal).size());
    // The scene manager is shared and the benchmark function can be run several times; boxes left
    // behind would add to the next run's fifty.
    scene.ClearEventBoxes();
    objects.DeleteAll();
    Vision::Game.FreeRemovedEntities();
    // Uninstalled before general goes out of scope, so that no pointer to a destroyed local
    // remains.
    GeneralTesting::UseInstance(nullptr);
}
BENCHMARK(RefreshQuestMarks)->Unit(benchmark::kMillisecond);

// Places in a ring, each with warps to the next and to four places further on, in a scattered table order.
std::vector<tb_Navigation_Warpmap> QuestBenchWarpRows()
{
    std::vector<tb_Navigation_Warpmap> rows;
    for (uint32_t id = 1; id <= kQuestBenchWarps; ++id)
    {
        // 37 and 200 have no common factor, so any 200 consecutive ids visit every place once, and
        // the 1000 rows give each place five outgoing warps.
        const uint32_t from = (id * 37) % kQuestBenchPlaces;
        // The step is 1 to 23, so no warp leads back to its own place. Id 1 starts at 37 with step
        // 14 and joins district 38 to 52; id 5 joins 186 to 187.
        const uint32_t step = id % 5 == 0 ? 1 : 1 + (id * 13) % 23;
        tb_Navigation_Warpmap row{};
        row.id = id;
        row.portalId = static_cast<uint16_t>(id);
        row.sourceDistrict = static_cast<uint16_t>(1 + from);
        // The remainder closes the ring before 1 is added, which keeps districts within 1 to 200.
        row.destDistrict = static_cast<uint16_t>(1 + (from + step) % kQuestBenchPlaces);
        rows.push_back(row);
    }
    return rows;
}

void FindRouteOverPlaces(benchmark::State& state)
{
    Testing::TempDir root;
    Testing::WriteEmptyTables(root);
    // The filled warp table has to be on disk before LoadAll reads the directory, and Build
    // follows the load because it works from those rows.
    Testing::WriteTable(root, "tb_Navigation_Warpmap", QuestBenchWarpRows());
    GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root));
    QuestNavigator navigator;
    navigator.Build();
    size_t hops = 0;
    uint16_t destination = 2;
    for (auto _ : state)
    {
        const NaviRoute route = navigator.FindStartPoint({1, 0, 0, 0}, {destination, 0, 0, 0});
        // An empty route is handled apart because size() - 1 would wrap around to a huge unsigned
        // number. A route of four entries counts as three hops.
        hops = route.empty() ? 0 : route.size() - 1;
        // Stays within 2 to 200, so the start, district 1, is never the destination. It runs 2,
        // 101, 200, 100 and so on, and reaches all 199 destinations before repeating, since 199 is
        // prime.
        destination = static_cast<uint16_t>(2 + (destination + 97) % (kQuestBenchPlaces - 1));
    }
    state.counters["places"] = static_cast<double>(navigator.GetNodeCount());
    state.counters["warps"] = static_cast<double>(navigator.GetLinkCount());
    // Describes the final iteration's route alone, not an average.
    state.counters["last hops"] = static_cast<double>(hops);
}
BENCHMARK(FindRouteOverPlaces)->Unit(benchmark::kMicrosecond);
} // namespace
