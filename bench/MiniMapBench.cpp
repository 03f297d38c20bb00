// One minimap redraw over a scripted "minimap" movie, with 150 NPCs and 150 monsters around the player, ten party
// members and ten league members in sight: every shown layer rebuilt, the clips turned and every icon cache driven.
// With everything standing still, and with the player pacing to and fro (the whole map moves under him), with the
// movie calls, display writes, heap blocks per redraw and the clips attached after the warm-up.
#include <benchmark/benchmark.h>

#include <string>

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/LeagueRecords.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/UI/Map/CMapDataManager.h"
#include "GameClient/UI/Map/MapIconLists.h"
#include "GameClient/UI/Map/MiniMapControl_cl.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconCache.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/UIRuntime/ScaleformMovieScript.h"
#include "Platform/UIRuntime/Testing.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/TempDir.h"
#include "bench/HeapCount.h"

namespace
{
// Builds a small game world around one player and times whole minimap updates over it.
// RunMiniMapRedraw fills the character tables, a map file, the scripted movie, the objects and the
// icon lists, then warms up and measures through one redraw lambda that moves the clock, and when
// walking the player, before each update. The two benchmarks differ only in that walk. Much of the
// state lives in singletons and in the engine's clock and file system, so the run ends by undoing
// what it set up there.
constexpr uint32_t kMiniMapBenchNpcs = 150;
constexpr uint32_t kMiniMapBenchMonsters = 150;
constexpr uint32_t kMiniMapBenchMembers = 10;
constexpr uint32_t kMiniMapBenchNpcRow = 60;
constexpr uint32_t kMiniMapBenchMonsterRow = 80;
constexpr uint32_t kMiniMapBenchMe = 1;
// The id ranges must not overlap, since objects and icons are tied together by id: NPCs take 1000
// to 1149, monsters 2000 to 2149, party members 3000 to 3009 and league members 4000 to 4009.
constexpr uint32_t kMiniMapBenchFirstNpc = 1000;
constexpr uint32_t kMiniMapBenchFirstMonster = 2000;
constexpr uint32_t kMiniMapBenchFirstParty = 3000;
constexpr uint32_t kMiniMapBenchFirstLeague = 4000;
// The grades the monsters take in turn: common, boss (frame 3, keeps its arrow), elite (frame 5).
constexpr uint8_t kMiniMapBenchGrades[] = {0, 4, 3};

ScaleformMovieScript MiniMapBenchScript()
{
    ScaleformMovieScript script;
    script.Clip("MiniMap");
    for (const char* clip : {"player", "camera_direction", "map", "compass"})
        script.Clip(std::string("MiniMap.") + clip);
    for (const char* layer : {"icons_monster_layer", "icons_party_layer", "icons_NPC_layer", "icons_potal_layer",
                              "icons_NPCProtect_layer", "icons_arrow_layer", "icons_questMain_layer",
                              "icons_questSub_layer", "icons_questHelp_layer", "icons_questRepeat_layer",
                              "icons_questObject_layer", "icons_questLink_layer", "icons_spawn_layer",
                              "icons_enemyPC_layer"})
        script.Clip(std::string("MiniMap.") + layer);
    // Symbols belong to the library and not to the MiniMap clip, so they carry no path. They do
    // not pair off with the layers by name: social_icon has no layer named after it, and
    // questHelper_icon goes with a layer spelled icons_questHelp_layer.
    for (const char* symbol : {"monster_icon", "party_icon", "NPC_icon", "potal_icon", "NPCProtect_icon", "arrow_icon",
                               "questMain_icon", "questSub_icon", "questHelper_icon", "questRepeat_icon",
                               "questObject_icon", "questLink_icon", "spawn_icon", "enemyPC_icon", "social_icon"})
        script.LibrarySymbol(symbol);
    script.Define("MiniMap", "LoadMapPath");
    return script;
}

// A world position (x, y) is the map position (x, 1000 - y); the player stands in the middle.
constexpr const char* kMiniMapBenchMapData =
    "<MapContents><MapData><Title>bench</Title><MapTopology>MiniMap</MapTopology>"
    "<TextureFile>Map/bench_mini.dds</TextureFile><TopPosition>(0,0,0)</TopPosition>"
    "<BottomPosition>(1000,1000,0)</BottomPosition><TopPosition2D>(0,1000)</TopPosition2D>"
    "<BottomPosition2D>(1000,0)</BottomPosition2D></MapData></MapContents>";

// The i-th of n things on a grid around the player, 12 units apart: the outer ones lie beyond the view.
hkvVec3 MiniMapBenchSpot(uint32_t i, float offset)
{
    // Fifteen columns 12 apart span 168 units, so starting 84 below 500 centres them: x runs from
    // 416 to 584. With offset 0, i = 112 is column 7, row 7, which is exactly the player's (500,
    // 500), and i = 149 lands on (584, 524). The callers pass offsets 0, 3 and 6 to keep NPCs,
    // members and monsters from covering one another.
    constexpr uint32_t kColumns = 15;
    return hkvVec3(500.0f - 84.0f + 12.0f * static_cast<float>(i % kColumns) + offset,
                   500.0f - 84.0f + 12.0f * static_cast<float>(i / kColumns) + offset, 0.0f);
}

void RunMiniMapRedraw(benchmark::State& state, bool walking)
{
    UIRuntime::Testing::Reset();
    // The three monster rows carry the grades 0, 4 and 3 in the order of kMiniMapBenchGrades. The
    // array itself only supplies the number of rows to cycle through, so a change to one must be
    // made to the other.
    Testing::CharacterTables tables{{.monsters = {Testing::MonsterRow(kMiniMapBenchMonsterRow, 0, 0),
                                                  Testing::MonsterRow(kMiniMapBenchMonsterRow + 1, 0, 4),
                                                  Testing::MonsterRow(kMiniMapBenchMonsterRow + 2, 0, 3)},
                                     .npcs = {Testing::NpcRow(kMiniMapBenchNpcRow)}}};
    Testing::TempDir root;
    // The name has to match the LoadSceneMap call below, which asks for Map/Bench, and the
    // directory has to be added before that call.
    root.Write("Map/Bench.xml", kMiniMapBenchMapData);
    Vision::File.AddDataDirectory(root.Path());
    CObjectMng objects;
    CPlayer* me = objects.CreatePlayer(hkvVec3(500, 500, 0), "me", 1, kMiniMapBenchMe, true, 0).GetPtr();
    VScaleformManager::GlobalManager().RegisterMovieScript("bench_minimap.gfx", MiniMapBenchScript());
    VScaleformMovieInstance* movie = VScaleformManager::GlobalManager().LoadMovie("bench_minimap.gfx");
    VScaleformValue mapClip;
    movie->GetVariable(MiniMapControl_cl::kMapClip, mapClip);
    MiniMapControl_cl minimap;
    minimap.Initialize();
    // The clip is handed to the control by hand: the value is stored first, and only then is the
    // control told that it has been registered.
    minimap.StoreDictionaryValue(MiniMapControl_cl::kMapClip, mapClip);
    minimap.OnValueRegistered(MiniMapControl_cl::kMapClip);
    minimap.LoadSceneMap(u"Map/Bench");
    MapIconLists& icons = minimap.GetMapIcons();
    for (uint32_t i = 0; i < kMiniMapBenchNpcs; ++i)
    {
        objects.CreateNpc(MiniMapBenchSpot(i, 0.0f), kMiniMapBenchFirstNpc + i, kMiniMapBenchNpcRow, "Villager");
        // The icon list takes only the id, so it must be the id the object was just created with.
        icons.Add(MapIconLayer_Npc, kMiniMapBenchFirstNpc + i);
    }
    for (uint32_t i = 0; i < kMiniMapBenchMonsters; ++i)
    {
        // The remainder deals the rows out in turn: i = 0, 1, 2, 3 gives rows 80, 81, 82, 80, so
        // 150 monsters make 50 of each grade.
        const uint32_t row = kMiniMapBenchMonsterRow + i % std::size(kMiniMapBenchGrades);
        objects.CreateMonster(MiniMapBenchSpot(i, 6.0f), kMiniMapBenchFirstMonster + i, row, "Mudfang", "");
        icons.Add(MapIconLayer_Monster, kMiniMapBenchFirstMonster + i);
    }
    CParty& party = CParty::GetInstance();
    CLeagueManager& league = CLeagueManager::GetInstance();
    STLeagueInfo leagueInfo{};
    league.SetMyLeagueInfo(&leagueInfo);
    const int32_t channel = CPacketParser::GetInstance().GetSocket().GetChannel();
    for (uint32_t i = 0; i < kMiniMapBenchMembers; ++i)
    {
        const uint32_t mate = kMiniMapBenchFirstParty + i;
        // Steps of 20 spread the ten members over the grid, up to i * 20 = 180 in row 12. The
        // allies below add 7, so no ally shares a spot with a mate.
        objects.CreatePlayer(MiniMapBenchSpot(i * 20, 3.0f), "Mate", 1, mate, false, 0);
        icons.Add(MapIconLayer_Party, mate);
        SPartyInfo member;
        member.entry = SPartyInfo::kMessageEntry;
        member.memberId = mate;
        member.login = true;
        // The map id is taken from the low 16 bits of the upper half of the player's own location:
        // 0x0000000500000007 would give 5. Together with the socket's channel this puts the member
        // in the same place as the player.
        member.mapId = static_cast<int16_t>(static_cast<uint16_t>(party.GetOwnLocation() >> 32));
        member.channel = channel;
        party.AddMember(member);
        const uint32_t ally = kMiniMapBenchFirstLeague + i;
        // Allies are not added to the icon lists here, unlike the NPCs, monsters and mates; the
        // league manager gets them through SetMembers and SetMemberLocation.
        objects.CreatePlayer(MiniMapBenchSpot(i * 20 + 7, 3.0f), "Ally", 1, ally, false, 0);
        STLeagueMemberInfo allyInfo;
        allyInfo.charId = ally;
        league.SetMembers(&allyInfo);
        league.SetMemberLocation(ally, static_cast<uint16_t>(GameWorldManager::s_currentWorldId),
                                 static_cast<uint8_t>(channel));
    }
    // Kept so that the shared clock can be put back at the end; redraws set the time as an offset
    // from it.
    const float start = Vision::GetTimer()->GetTime();
    float at = 1.0f;
    // The walker paces 40 units to and fro along x, one unit a redraw; the warm-up walks the whole way once.
    constexpr int32_t kPace = 40;
    int32_t step = 0;
    // Each frame comes past the next refresh, so that every frame redraws.
    const auto redraw = [&] {
        at += 0.05f;
        Vision::GetTimer()->SetTime(start + at);
        if (walking)
        {
            step = (step + 1) % (2 * kPace);
            // Folds the 80 steps into a walk there and back: step 39 gives 39, step 40 gives 40,
            // step 41 gives 39 and step 79 gives 1. The player's x therefore runs from 480 to 520
            // and returns, never jumping.
            const int32_t offset = step < kPace ? step : 2 * kPace - step;
            me->SetPosition(hkvVec3(480.0f + static_cast<float>(offset), 500.0f, 0.0f));
        }
        minimap.Update(0.05f);
    };
    // Eighty redraws are one full walk and bring step back to 0, so the measured part starts where
    // the walk starts. The standing run does the same number, which keeps the two comparable.
    for (int32_t i = 0; i < 2 * kPace; ++i)
        redraw();
    const size_t callsBefore = movie->GetCallLog().size();
    const uint64_t writesBefore = movie->GetDisplayChangeCount();
    const size_t heapBefore = Bench::ThreadHeapAllocations();
    // Every icon the caches hold, shown or pooled: it grows only by attaching clips.
    const auto iconsMade = [&] {
        size_t count = 0;
        for (const int32_t layer : {MapIconLayer_Npc, MapIconLayer_Monster, MapIconLayer_Party, MapIconLayer_League,
                                    MapIconLayer_Arrow})
            if (const VUserInterfaceMapIconCache* cache = minimap.GetIconCache(layer))
                count += cache->GetShownCount() + cache->GetFadingInCount() + cache->GetFadingOutCount() +
                         cache->GetPoolCount();
        return count;
    };
    const size_t iconsBefore = iconsMade();
    for (auto _ : state)
        redraw();
    const auto redraws = static_cast<double>(state.iterations());
    state.counters["movie calls"] = static_cast<double>(movie->GetCallLog().size() - callsBefore) / redraws;
    state.counters["display writes"] = static_cast<double>(movie->GetDisplayChangeCount() - writesBefore) / redraws;
    state.counters["heap blocks"] = static_cast<double>(Bench::ThreadHeapAllocations() - heapBefore) / redraws;
    // A total for the whole run and not a figure per redraw, so even a single late attachment
    // shows.
    state.counters["icons attached"] = static_cast<double>(iconsMade() - iconsBefore);
    size_t requests = 0;
    // Sums the requests left by the last redraw, over the same five layers that iconsMade counts.
    for (const int32_t layer :
         {MapIconLayer_Npc, MapIconLayer_Monster, MapIconLayer_Party, MapIconLayer_League, MapIconLayer_Arrow})
        requests += minimap.GetLayerRequests(layer).size();
    state.counters["icons drawn"] = static_cast<double>(requests);
    // The league, party and map data managers outlive this function, so whatever is left in them
    // would be carried into the next run. The league is also reset while leagueInfo, a local whose
    // address it was given, still exists.
    minimap.UnregisterCallbacks();
    league.ClearMembers();
    league.ResetLeagueInfo();
    party.DeleteParty();
    CMapDataManager::GetInstance().Clear();
    // Taken out before root is destroyed at the end of the function, so the file system does not
    // keep a path to a deleted directory.
    Vision::File.RemoveDataDirectory(root.Path());
    Vision::GetTimer()->SetTime(start);
    objects.DeleteAll();
    objects.DestroyMyPlayer();
    UIRuntime::Testing::Reset();
}

void BM_MiniMapRedrawStandingStill(benchmark::State& state)
{
    RunMiniMapRedraw(state, false);
}
BENCHMARK(BM_MiniMapRedrawStandingStill);

void BM_MiniMapRedrawWalking(benchmark::State& state)
{
    RunMiniMapRedraw(state, true);
}
BENCHMARK(BM_MiniMapRedrawWalking);
} // namespace
