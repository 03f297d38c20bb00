// One frame of the local player (pre-think and think) in a loaded maze with 200 monsters and 100 NPCs around
// it, and the movement-report rates of the four schemes: the reports a second of a player that turns every
// frame, solo and watched by others in a maze, of a district run that starts and stops every second, and of a
// ridden monster that the player steers.
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CameraLookAtInputModifier.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/Testing.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CKeyOption.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/System/CKeyboardBuffer.h"
#include "GameClient/System/GameWorldManager.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/TempDir.h"

#include <benchmark/benchmark.h>

#include <map>

namespace
{
constexpr uint32_t kMonstersAround = 200;
constexpr uint32_t kNpcs = 100;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesASecond = 60;
constexpr int kSimulatedSeconds = 10;

// A loaded world of the kind with the local player standing in it and the characters around it.
struct LoadedWorld
{
    explicit LoadedWorld(bool maze)
    {
        GeneralTesting::UseInstance(&general);
        root.Write("World/Scenes/Bench.vscene", "scene");
        Vision::File.AddDataDirectory(root.Path());
        GameWorldManager& world = GameWorldManager::GetInstance();
        world.Init(nullptr);
        objects.CreateStandAlonePlayer(hkvVec3(), "Me");
        if (maze)
            world.ChangeMaze(kMaze);
        else
            world.ChangeWorld(kDistrict);
        WorldResourceHandler::GetInstance().Update();
        loaded = world.GetLoadState() == GameWorldManager::kSceneLoaded;
        CPacketParser::GetInstance().SetInMaze(maze ? 1 : 0);
        general.m_iUserLock = 0;
        for (uint32_t i = 0; i < kMonstersAround; ++i)
            objects.CreateMonster(Around(i, 40.0f), i + 1, 100, "", "");
        for (uint32_t i = 0; i < kNpcs; ++i)
            objects.CreateNpc(Around(i, 60.0f), kMonstersAround + i + 1, 200, "");
        CKeyboardBuffer::CreateInstance();
        // The follow camera looks along +y.
        CLogicCamera_cl::CreateMainCamera()
            ->GetModifierAs<CameraLookAtInputModifier>(CAMERA_MODIFIER_LOOKAT_INPUT)
            ->m_vViewDir = hkvVec3(0.0f, 1.0f, 0.0f);
        Player().MoveReport().SetAllowed(true);
        Vision::GetTimer()->SetTimeDifference(kFrame);
    }
    ~LoadedWorld()
    {
        CPacketParser::GetInstance().SetInMaze(0);
        CLogicCamera_cl::RemoveMainCamera();
        CKeyboardBuffer::DestroyInstance();
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
        GameWorldManager::GetInstance().DeInit();
        Vision::File.RemoveDataDirectory(root.Path());
        WorldResourceHandler::GetInstance().Reset();
        GeneralTesting::UseInstance(nullptr);
    }
    static hkvVec3 Around(uint32_t i, float spacing)
    {
        return hkvVec3(static_cast<float>(i % 20) * spacing - 400.0f, static_cast<float>(i / 20) * spacing + 100.0f,
                       0.0f);
    }
    CMyPlayer& Player() { return *objects.GetMyPlayer(); }
    void Frame()
    {
        IVTimer* timer = Vision::GetTimer();
        timer->SetTime(timer->GetTime() + kFrame);
        Player().PreThinkFunction();
        Player().ThinkFunction();
    }
    // A report puts the report timer back to 0 (or, in a district, sends a pending start or stop).
    bool Reported(const LocalPlayerMoveReport& before) const
    {
        const LocalPlayerMoveReport& after = objects.GetMyPlayer()->MoveReport();
        return after.GetTimer() < before.GetTimer() || (before.IsStartPending() && !after.IsStartPending()) ||
               (before.IsStopPending() && !after.IsStopPending());
    }

    Testing::TempDir root;
    CGeneral general{root.Path()};
    static constexpr int16_t kDistrict = 2;
    static constexpr uint16_t kMaze = 20001;
    const Testing::CharacterTables tables{
        {.monsters = {Testing::MonsterRow(100)},
         .npcs = {Testing::NpcRow(200)},
         .mazes = {{.id = kMaze, .kind = 2, .layerCode = 2, .batchName = u"Bench", .sceneName = u"Bench"}},
         .districts = {{.id = kDistrict, .sceneName = u"Bench", .batchName = u"Bench"}}}};
    CObjectMng objects;
    bool loaded = false;
};

void BM_LocalPlayerFrameAmong200MonstersAnd100Npcs(benchmark::State& state)
{
    LoadedWorld world(true);
    if (!world.loaded) state.SkipWithError("the world did not load");
    CMyPlayer& player = world.Player();
    for (auto _ : state)
    {
        player.SetOrientationYaw(player.GetOrientationYaw() + 1.0f);
        world.Frame();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LocalPlayerFrameAmong200MonstersAnd100Npcs);

// Reports a second of a turning player in a maze; the argument is the maze kind (5: others watch) and the
// report mode.
void BM_MazeReportRate(benchmark::State& state)
{
    LoadedWorld world(true);
    CMyPlayer& player = world.Player();
    WorldResourceHandler::GetInstance().m_mazeKind = static_cast<uint8_t>(state.range(0));
    player.SetMoveReportMode(static_cast<int32_t>(state.range(1)));
    int64_t reports = 0;
    for (auto _ : state)
        for (int frame = 0; frame < kSimulatedSeconds * kFramesASecond; ++frame)
        {
            player.m_sMotion = eMotion_Idle;
            player.SetOrientationYaw(player.GetOrientationYaw() + 3.0f);
            player.Turn().SetDestYaw(player.GetOrientationYaw());
            const LocalPlayerMoveReport before = player.MoveReport();
            world.Frame();
            reports += world.Reported(before) ? 1 : 0;
        }
    WorldResourceHandler::GetInstance().m_mazeKind = 14;
    state.counters["reports_per_s"] =
        static_cast<double>(reports) / static_cast<double>(state.iterations() * kSimulatedSeconds);
}
BENCHMARK(BM_MazeReportRate)->ArgNames({"maze_kind", "mode"})->Args({14, 2})->Args({5, 1})->Args({5, 2})->Args({5, 3});

// Reports a second of a district run: the "Up" key held for half of every second.
void BM_DistrictReportRate(benchmark::State& state)
{
    LoadedWorld world(false);
    CMyPlayer& player = world.Player();
    CKeyboardBuffer& keys = *CKeyboardBuffer::Get();
    const int32_t up = COptionManager::GetInstance().GetKeyOption().GetKeyCode(CKeyOption::kUp);
    int64_t reports = 0;
    for (auto _ : state)
        for (int frame = 0; frame < kSimulatedSeconds * kFramesASecond; ++frame)
        {
            const int second = frame % kFramesASecond;
            if (second == 0) keys.PushKey(up, 0);
            if (second == kFramesASecond / 2) keys.PushKey(up, 1);
            const LocalPlayerMoveReport before = player.MoveReport();
            world.Frame();
            reports += world.Reported(before) ? 1 : 0;
        }
    state.counters["reports_per_s"] =
        static_cast<double>(reports) / static_cast<double>(state.iterations() * kSimulatedSeconds);
}
BENCHMARK(BM_DistrictReportRate);

// Reports a second of a steered ride in a maze: the mount turns every frame, in place (argument 0) or running to
// a new target every frame (argument 1). A report puts the ride's report time back.
void BM_RideReportRate(benchmark::State& state)
{
    constexpr uint32_t kMountId = kMonstersAround + kNpcs + 1;
    LoadedWorld world(true);
    CMyPlayer& player = world.Player();
    player.RideMonster(hkvVec3(), kMountId, 100, 1.0f, 0.0f, nullptr, false);
    CMonster* mount = player.GetRideMonster();
    if (!mount) state.SkipWithError("the mount was not created");
    const bool running = state.range(0) != 0;
    float x = 0.0f;
    int64_t reports = 0;
    for (auto _ : state)
        for (int frame = 0; mount && frame < kSimulatedSeconds * kFramesASecond; ++frame)
        {
            mount->SetOrientationYaw(static_cast<float>(frame % 360) + 1.0f);
            if (running)
            {
                x += 1.0f;
                mount->SetMovePosition(x, 0.0f);
                mount->SetMoving(true);
            }
            const float before = player.RideReport().GetTime();
            world.Frame();
            reports += player.RideReport().GetTime() != before + kFrame ? 1 : 0;
        }
    state.counters["reports_per_s"] =
        static_cast<double>(reports) / static_cast<double>(state.iterations() * kSimulatedSeconds);
}
BENCHMARK(BM_RideReportRate)->ArgName("running")->Arg(0)->Arg(1);
} // namespace
