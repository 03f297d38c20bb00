// The world map's frame while it is shown, over a scripted "totalmap" movie: about 100 quest NPCs, a quarter of
// each category, whose marks the map rebuilds every frame beside the NPC layer, with the movie calls and display
// writes and heap blocks per frame. After the warm-up frame no clip is attached.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/UI/Map/WorldMapDialog_cl.h"
#include "Platform/UIRuntime/ScaleformMovieScript.h"
#include "Platform/UIRuntime/Testing.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "bench/HeapCount.h"

namespace
{
constexpr uint32_t kWorldMapBenchNpcs = 100;
// All hundred NPCs share this one row, the single NPC row the character tables hold; their ids run
// from 1000 to 1099.
constexpr uint32_t kWorldMapBenchNpcRow = 60;
constexpr uint32_t kWorldMapBenchFirstNpc = 1000;
// The quest icon states the world map marks: talk, finish, progress, start, repeat.
constexpr int32_t kWorldMapBenchStates[] = {7, 5, 3, 2, 6};

// Ids run from 1 to 100 and the type is the id modulo 4, so each of the types 0 to 3 gets 25 rows.
// An NPC's quest id must be among these rows for its type to be found in the tables.
std::vector<tb_Quest_Episode> WorldMapBenchEpisodes()
{
    std::vector<tb_Quest_Episode> rows;
    for (uint32_t id = 1; id <= kWorldMapBenchNpcs; ++id)
    {
        tb_Quest_Episode row{};
        row.id = id;
        row.episodeType = static_cast<uint8_t>(id % 4);
        rows.push_back(row);
    }
    return rows;
}

// Builds the movie the map draws into: the clips it looks up by path, and the library symbols its
// icons are made from. Each symbol gets a SetData function under its "@" name. A layer or symbol
// that the map uses and this list lacks would change what is measured.
ScaleformMovieScript WorldMapBenchScript()
{
    ScaleformMovieScript script;
    script.Clip("WorldMap").Clip("WorldMap.player").Clip("WorldMap.camera_direction");
    for (const char* layer :
         {"icons_party_layer", "icons_NPC_layer", "icons_potal_layer", "icons_questMain_layer", "icons_questSub_layer",
          "icons_questHelper_layer", "icons_questRepeat_layer", "icons_questLink_layer", "icons_monster_layer"})
        script.Clip(std::string("WorldMap.") + layer);
    for (const char* symbol : {"party_icon", "NPC_icon", "potal_icon", "questMain_icon", "questSub_icon",
                               "questHelper_icon", "questRepeat_icon", "questLink_icon", "social_icon", "monster_icon"})
    {
        script.LibrarySymbol(symbol);
        script.Define(std::string("@") + symbol, "SetData");
    }
    return script;
}

void BM_WorldMapFrameHundredQuestNpcs(benchmark::State& state)
{
    // The movie manager is global, so the reset here and the one at the end keep this movie and
    // its call log from mixing with another benchmark's.
    UIRuntime::Testing::Reset();
    Testing::CharacterTables tables{
        {.npcs = {Testing::NpcRow(kWorldMapBenchNpcRow)}, .questEpisodes = WorldMapBenchEpisodes()}};
    CObjectMng objects;
    Testing::MakeLocalPlayer(objects, 7, "me");
    VScaleformManager::GlobalManager().RegisterMovieScript("bench_totalmap.gfx", WorldMapBenchScript());
    VScaleformMovieInstance* movie = VScaleformManager::GlobalManager().LoadMovie("bench_totalmap.gfx");
    VScaleformValue mapClip;
    movie->GetVariable(WorldMapDialog_cl::kMapClip, mapClip);
    WorldMapDialog_cl map;
    // The clip is stored under its name before the map is told that the name is registered, since
    // the notice carries the name alone.
    map.StoreDictionaryValue(WorldMapDialog_cl::kMapClip, mapClip);
    map.OnValueRegistered(WorldMapDialog_cl::kMapClip);
    for (uint32_t i = 0; i < kWorldMapBenchNpcs; ++i)
    {
        // The NPCs stand on a grid of ten by ten, 10 units apart: i = 37 gives (70, 30, 0).
        CNpc* npc = objects.CreateNpc(hkvVec3(10.0f * static_cast<float>(i % 10), 10.0f * static_cast<float>(i / 10), 0),
                                      kWorldMapBenchFirstNpc + i, kWorldMapBenchNpcRow, "Villager");
        // Five states cycle against four quest types. As 5 and 4 share no factor, each of the 20
        // pairs comes up five times in 100 NPCs. The quest id i + 1 matches the episode rows,
        // which start at 1: i = 0 gets state 7 and quest 1, of type 1.
        npc->SetQuestIcon(kWorldMapBenchStates[i % std::size(kWorldMapBenchStates)], i + 1);
        map.AddNpcIcon(*npc);
    }
    map.Open(nullptr);
    constexpr float kFrame = 1.0f / 120.1f;
    // The warm-up frame. The baselines below are taken after it, so what the first frame sets up
    // is left out of the counters.
    map.Update(kFrame);
    const size_t callsBefore = movie->GetCallLog().size();
    const uint64_t writesBefore = movie->GetDisplayChangeCount();
    const VUserInterfaceMapIconCache* npcCache = map.GetIconCache(MapIconLayer_Npc);
    const size_t poolBefore = npcCache ? npcCache->GetPoolCount() : 0;
    // Read last of the baselines, so that nothing the other reads allocate is counted.
    const size_t heapBefore = Bench::ThreadHeapAllocations();
    for (auto _ : state)
        map.Update(kFrame);
    const auto frames = static_cast<double>(state.iterations());
    state.counters["movie calls"] = static_cast<double>(movie->GetCallLog().size() - callsBefore) / frames;
    state.counters["display writes"] = static_cast<double>(movie->GetDisplayChangeCount() - writesBefore) / frames;
    state.counters["heap blocks"] = static_cast<double>(Bench::ThreadHeapAllocations() - heapBefore) / frames;
    // A total over the run, not a share per frame as the counters above: a pool that is reused
    // leaves it at 0. Without a cache both sides count as 0.
    state.counters["npc pool growth"] = static_cast<double>((npcCache ? npcCache->GetPoolCount() : 0) - poolBefore);
    // The map closes and drops its marks while the NPCs they were made from still exist; only then
    // are the objects deleted.
    map.Close();
    map.ClearAllMapIcons();
    objects.DeleteAll();
    objects.DestroyMyPlayer();
    UIRuntime::Testing::Reset();
}
BENCHMARK(BM_WorldMapFrameHundredQuestNpcs);
} // namespace
