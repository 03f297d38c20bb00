// One frame of the logic camera: the follow camera orbiting the local player's character with its collision
// cast in flight against a wall beside the view, and the room-editing camera above a room with a hideable
// mesh in its view. Neither allocates per frame; each keeps at most one queued cast outstanding.
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CameraLookAtInputModifier.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/Testing.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisStaticMeshInstance_cl.h"
#include "Platform/Physics/vHavokPhysicsModule.h"
#include "tests/Support/TableFiles.h"
#include "tests/Support/TempDir.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
constexpr int32_t kPlayerId = 7;
const hkvVec3 kPlayerPosition(100.0f, 200.0f, 10.0f);

// The program's camera set-up over a data root with one class row, undone when the benchmark ends.
struct CameraWorld
{
    CameraWorld()
    {
        GeneralTesting::UseInstance(&general);
        tb_Character_Info row;
        row.id = 1000;
        row.cameraSettings = {140, 120, 40, 350, 250, 450, 15, 30, 70};
        Testing::WriteEmptyTables(root);
        Testing::WriteTable(root, "tb_Character_Info", std::vector<tb_Character_Info>{row});
        GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root));
        objects.CreateStandAlonePlayer(hkvVec3(), "me")->SetID(kPlayerId);
        player = objects.CreatePlayer(kPlayerPosition, "me", 1, kPlayerId, false, 0).GetPtr();
        camera = CLogicCamera_cl::CreateMainCamera();
        camera->ResetModifiers(false);
        camera->SetFollowTarget(player, 1, true);
        physics.Reset();
        physics.AddStaticMesh(&wall);
    }
    ~CameraWorld()
    {
        physics.Reset();
        CLogicCamera_cl::RemoveMainCamera();
        objects.DestroyPlayer(kPlayerId);
        Vision::Game.FreeRemovedEntities();
        GeneralTesting::UseInstance(nullptr);
    }
    void Frame()
    {
        camera->UpdateModifiers();
        physics.RunQueuedRaycasts();
    }

    Testing::TempDir root;
    CGeneral general{root.Path()};
    CObjectMng objects;
    CPlayer* player = nullptr;
    CLogicCamera_cl* camera = nullptr;
    vHavokPhysicsModule& physics = vHavokPhysicsModule::GetInstance();
    VisStaticMeshInstance_cl wall{hkvAlignedBBox(hkvVec3(0, -400, 0), hkvVec3(300, -390, 300)), 0x21,
                                  {VisStaticMeshInstance_cl::SurfaceLook{}}};
};

void FollowCameraFrame(benchmark::State& state)
{
    CameraWorld world;
    for (auto _ : state)
    {
        world.Frame();
        benchmark::DoNotOptimize(world.camera->m_vEyePos);
    }
}
BENCHMARK(FollowCameraFrame);

void RoomCameraFrame(benchmark::State& state)
{
    CameraWorld world;
    world.camera->StartBatchCamera(kPlayerPosition, hkvVec3(-500, -500, 0), hkvVec3(500, 500, 300), 0.0f);
    for (auto _ : state)
    {
        world.Frame();
        benchmark::DoNotOptimize(world.camera->m_vEyePos);
    }
}
BENCHMARK(RoomCameraFrame);
} // namespace
