// The room editor's hover pass, which runs every 0.05 s while a piece is in hand: in a 10 x 8 x 5 room (260 cells
// with 780 effect instances) with 50 placed pieces, every cell is asked for its state against the piece in hand
// (SetCellState, which walks the pieces on the cell with FindObjectOnCell and tests each with Overlaps) and then
// put back to normal. The second pass is the hover along the mouse's segment that leads to those calls.
#include "GameClient/Manager/CBatchCell.h"
#include "GameClient/Manager/CBatchLayer.h"
#include "GameClient/Manager/CBatchObject.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisParticle.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "tests/Support/TableFiles.h"
#include "tests/Support/TempDir.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace
{
constexpr uint32_t kBenchRoom = 1;
constexpr uint32_t kBenchOriginBox = 700;
constexpr uint32_t kBenchFloorPiece = 21;
constexpr uint32_t kBenchWallPiece = 22;
constexpr uint32_t kBenchHeldPiece = 23;
constexpr int32_t kPlacedPieces = 50;

tb_Myroom_Furniture BenchFurniture(uint32_t id, uint32_t category, uint32_t width, uint32_t depth)
{
    tb_Myroom_Furniture row;
    row.id = id;
    row.modelName = u"Piece";
    row.category = category;
    row.footprintWidth = width;
    row.footprintDepth = depth;
    row.collisionMesh = u"0";
    return row;
}

struct FurnishedRoom
{
    FurnishedRoom()
    {
        Testing::WriteEmptyTables(root);
        std::vector<tb_Item> items;
        for (uint32_t id : {kBenchFloorPiece, kBenchWallPiece, kBenchHeldPiece})
        {
            tb_Item item;
            item.id = id;
            item.furnitureId = id;
            items.push_back(item);
        }
        Testing::WriteTable(root, "tb_Item", items);
        Testing::WriteTable(root, "tb_Myroom_Furniture",
                            std::vector<tb_Myroom_Furniture>{BenchFurniture(kBenchFloorPiece, 1, 1, 1),
                                                             BenchFurniture(kBenchWallPiece, 2, 1, 1),
                                                             BenchFurniture(kBenchHeldPiece, 1, 2, 1)});
        tb_Myroom_Greed room;
        room.id = kBenchRoom;
        room.gridWidth = 10;
        room.gridDepth = 8;
        room.gridHeight = 5;
        room.eventBoxId = kBenchOriginBox;
        Testing::WriteTable(root, "tb_Myroom_Greed", std::vector<tb_Myroom_Greed>{room});
        GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root));
        Vision::File.AddDataDirectory(root.Path());
        root.Write("Piece.model", "bbox 0 0 0 40 40 40\n");
        for (const char* effect : {"FXs/Common/EF_Greed_Nomal.vpfx", "FXs/Common/EF_Greed_Green.vpfx",
                                   "FXs/Common/EF_Greed_Red.vpfx"})
            root.Write(effect, "cell_glow size=25\n");
        auto origin = std::make_unique<VEventBox>();
        origin->m_id = static_cast<int32_t>(kBenchOriginBox);
        origin->m_type = CBatchLayer::kRoomBoxType;
        VGamePlugInSceneManager::GetInstance().AddEventBox(std::move(origin));
        layer = std::make_unique<CBatchLayer>(nullptr);
        layer->SetupRoom(static_cast<int32_t>(kBenchRoom));
        // 40 pieces on the floor (every other cell of its first rows) and 10 on the first wall.
        for (int32_t k = 0; k < 40; ++k)
            layer->PlaceItem(k + 1, kBenchFloorPiece, static_cast<uint32_t>(2 * k), 0);
        for (int32_t k = 40; k < kPlacedPieces; ++k)
            layer->PlaceItem(k + 1, kBenchWallPiece, static_cast<uint32_t>(CBatchLayer::kFaceCellRange + k), 0);
        layer->BeginPlaceItem(1000, kBenchHeldPiece, 0);
        layer->GetPendingObject().m_cellId = 33;
    }
    ~FurnishedRoom()
    {
        layer.reset();
        CMyRoomMgr::GetInstance().SetPlacing(false);
        VGamePlugInSceneManager::GetInstance().Reset();
        Vision::Game.RemoveAllEntities();
        VisParticleGroupManager_cl::GlobalManager().PurgeFiles();
        VisParticleGroupManager_cl::GlobalManager().Instances().Purge();
        Vision::File.RemoveAllDataDirectories();
    }

    Testing::TempDir root;
    std::unique_ptr<CBatchLayer> layer;
};

void RoomHoverPass(benchmark::State& state)
{
    FurnishedRoom room;
    CBatchLayer& layer = *room.layer;
    const std::vector<int32_t> cells = layer.GetCellIds();
    int64_t blocked = 0;
    for (auto _ : state)
    {
        for (int32_t id : cells)
            blocked += layer.SetCellState(id, CBatchCell::kFree, false) == CBatchCell::kBlocked ? 1 : 0;
        for (int32_t id : cells)
            layer.SetCellState(id, CBatchCell::kNormal, true);
    }
    state.counters["cells"] = static_cast<double>(cells.size());
    state.counters["effects"] = static_cast<double>(VisParticleGroupManager_cl::GlobalManager().Instances().Count());
    state.counters["placed"] = static_cast<double>(layer.GetPlacedObjectCount());
    state.counters["blocked per pass"] =
        static_cast<double>(blocked) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
}
BENCHMARK(RoomHoverPass)->Unit(benchmark::kMicrosecond);

// The hover itself, as the frame update runs it: the mouse's segment meets the floor, the cells under the piece
// in hand are collected and lit, the ones of the last pass put back; the mouse sweeps the floor between passes.
void RoomHoverAlongTheMouse(benchmark::State& state)
{
    FurnishedRoom room;
    CBatchLayer& layer = *room.layer;
    const hkvVec3 origin = layer.GetOrigin();
    int32_t step = 0;
    int64_t lit = 0;
    for (auto _ : state)
    {
        const float x = origin.x - 225.0f + static_cast<float>(step % 10) * 50.0f;
        const float y = origin.y - 175.0f + static_cast<float>((step / 10) % 8) * 50.0f;
        layer.HoverAlong(hkvVec3(x, y, origin.z + 500.0f), hkvVec3(x, y, origin.z - 500.0f));
        lit += static_cast<int64_t>(layer.GetHighlightedCells().size());
        ++step;
    }
    state.counters["lit per pass"] =
        static_cast<double>(lit) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
}
BENCHMARK(RoomHoverAlongTheMouse)->Unit(benchmark::kMicrosecond);
} // namespace
