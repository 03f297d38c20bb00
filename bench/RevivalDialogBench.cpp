// The revival box's choice of the means of revival, made every frame while the local player is dead, with the
// bag full: in a maze that allows revival but offers the player no means (the box's texts are sent again each
// frame) and in one that refuses revival (the choice stays and nothing is sent).
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/InGame/RevivalDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "Platform/Engine/VisGame_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/ServerSlotCounts.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr uint16_t kOpenMaze = 3001;
constexpr uint16_t kClosedMaze = 3002;

Testing::CharacterTableRows MazeRows()
{
    Testing::CharacterTableRows rows;
    tb_Maze_Info open{};
    open.id = kOpenMaze;
    tb_Maze_Info closed{};
    closed.id = kClosedMaze;
    closed.revivalRule = 1;
    rows.mazes = {open, closed};
    return rows;
}

struct DeadInMaze
{
    explicit DeadInMaze(uint16_t mazeId)
    {
        panel->AddRef();
        panel->Initialize();
        RegisterPanel(InGamePanel_cl::kClassName, panel);
        WorldResourceHandler& world = WorldResourceHandler::GetInstance();
        world.m_zoneKind = 1;
        world.m_currentWorldId = mazeId;
        auto* bag = panel->Find<InventoryDialog_cl>();
        // A full bag of the slots the server gives it.
        if (bag) Testing::ApplyServerBagSlotCounts(*bag);
        for (int32_t slot = 0; bag && slot < Testing::kServerBagTabSlots; ++slot)
        {
            STItemInfo item;
            item.itemId = 7001;
            item.serverId = 100 + slot;
            bag->SetItem(slot, item);
        }
        revival = panel->Find<RevivalDialog_cl>();
    }
    ~DeadInMaze()
    {
        WorldResourceHandler& world = WorldResourceHandler::GetInstance();
        world.m_zoneKind = 0;
        world.m_currentWorldId = 0;
        UnregisterPanel(InGamePanel_cl::kClassName);
        panel->Deinitialize();
        panel->Release();
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
    }
    Testing::CharacterTables tables{MazeRows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
    InGamePanel_cl* panel = new InGamePanel_cl("GameContainer.gfx");
    RevivalDialog_cl* revival = nullptr;
};

void RefreshEveryFrame(benchmark::State& state, uint16_t mazeId)
{
    DeadInMaze scene(mazeId);
    if (!scene.revival)
    {
        state.SkipWithError("no revival dialog");
        return;
    }
    for (auto _ : state)
        scene.revival->RefreshRevivalType();
    state.counters["type"] = scene.revival->GetRevivalType();
}

void BM_RevivalTypeNoMeansEveryFrame(benchmark::State& state)
{
    RefreshEveryFrame(state, kOpenMaze);
}
void BM_RevivalTypeRefusedEveryFrame(benchmark::State& state)
{
    RefreshEveryFrame(state, kClosedMaze);
}
BENCHMARK(BM_RevivalTypeNoMeansEveryFrame);
BENCHMARK(BM_RevivalTypeRefusedEveryFrame);
} // namespace
