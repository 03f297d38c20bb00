/*
 * Exercises the furnishing grid of a room, from its cells and pieces to doors, plant pots and
 * mouse input, against tables, models and event boxes made afresh for each test. SetupRoom turns a
 * room row and the origin box into cells; PlaceItem puts a piece straight onto them, while
 * BeginPlaceItem keeps one pending until a click puts it down. A floor cell id is row * 10 +
 * column in these rooms, and a wall cell id adds the face number times 1000000. Tables and boxes
 * must be ready before SetupRoom reads them, and the engine's global managers are emptied after
 * each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <memory>
#include <vector>

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CBatchCell.h"
#include "GameClient/Manager/CBatchLayer.h"
#include "GameClient/Manager/CBatchObject.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Manager/IRoomLayerPanel.h"
#include "GameClient/UI/MyRoom/RoomLayerPanel.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/Engine/VAlphaStaticEntity_cl.h"
#include "Platform/Engine/VPrefab.h"
#include "Platform/Engine/VisMirror_cl.h"
#include "Platform/Engine/VisStaticMeshInstance_cl.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisAnimConfig_cl.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "Platform/Engine/VisParticle.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/Physics/vHavokRigidBody.h"
#include "tests/Support/TableFiles.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/TempDir.h"

namespace
{
// Room types: a plain 10 x 8 x 5 room, and the same with a cut-out on face 3.
constexpr uint32_t kGridPlainRoom = 1;
constexpr uint32_t kGridCutRoom = 2;
// SetUp writes no room row with this id, which makes it the unknown room type.
constexpr uint32_t kGridNoRoom = 3;
constexpr uint32_t kGridOriginBox = 700;

// Items, each with the furniture row of the same id.
constexpr uint32_t kGridBench = 11;    // floor furniture 2 x 1
constexpr uint32_t kGridRug = 12;      // floor item 2 x 1, lies under furniture
constexpr uint32_t kGridTable = 13;    // floor furniture 3 x 2 that supports, top area column 1, height 70
constexpr uint32_t kGridVase = 14;     // floor furniture 1 x 1 that stands on support
constexpr uint32_t kGridStool = 15;    // floor furniture 1 x 1 kept off the low-x wall
constexpr uint32_t kGridLamp = 16;     // floor furniture 1 x 1 pushed toward walls
constexpr uint32_t kGridShelf = 17;    // wall furniture 2 x 1
constexpr uint32_t kGridCrate = 18;    // floor furniture 1 x 1 with a collision mesh
constexpr uint32_t kGridFrontDoor = 19; // the rooms' default front door
constexpr uint32_t kGridSeed = 30;      // a cultivation row with its five plant models

// Item and furniture share one id, so a test can use the same constant for placing a piece and for
// looking up its row.
tb_Item GridItem(uint32_t id)
{
    tb_Item row;
    row.id = id;
    row.furnitureId = id;
    return row;
}

// The defaults describe a single model without a collision mesh: the text "0" stands for no mesh,
// so such a floor piece gets a box body. Support 2 marks a piece that carries others and 1 a piece
// that may stand on one.
tb_Myroom_Furniture GridFurniture(uint32_t id, const char16_t* model, uint32_t category, uint32_t width, uint32_t depth,
                              uint32_t support = 0)
{
    tb_Myroom_Furniture row;
    row.id = id;
    row.visualKind = 0;
    row.modelName = model;
    row.category = category;
    row.footprintWidth = width;
    row.footprintDepth = depth;
    row.supportType = support;
    row.collisionMesh = u"0";
    return row;
}

// Sizes are in cells of 50 units, so the floor measures 500 by 400 units and the walls are 250
// high.
tb_Myroom_Greed GridRoom(uint32_t id)
{
    tb_Myroom_Greed row;
    row.id = id;
    row.gridWidth = 10;
    row.gridDepth = 8;
    row.gridHeight = 5;
    row.eventBoxId = kGridOriginBox;
    row.defaultFrontDoor = static_cast<int32_t>(kGridFrontDoor);
    return row;
}

// The room's furnishing layer over real item, furniture and room rows, model and effect files in a data root and
// the room's event boxes in the scene.
class BatchLayerGridTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The empty tables come first because the later writes replace the few that need rows; in
        // the other order those rows would be lost.
        Testing::WriteEmptyTables(root);
        std::vector<tb_Item> items;
        // The loop covers the ids from bench to front door, so these constants have to stay
        // consecutive with the door last. The seed lies outside the range and gets no item row.
        for (uint32_t id = kGridBench; id <= kGridFrontDoor; ++id)
            items.push_back(GridItem(id));
        Testing::WriteTable(root, "tb_Item", items);
        tb_Myroom_Furniture table = GridFurniture(kGridTable, u"Table", 1, 3, 2, 2);
        // The top area is counted in cells from the table's own anchor: column 1, rows 0 and 1.
        // With the anchor on cell 22 the top is therefore cells 23 and 33 out of 22 to 24 and 32
        // to 34.
        table.topAreaX = 1;
        table.topAreaY = 0;
        table.topAreaWidth = 1;
        table.topAreaDepth = 2;
        table.topHeight = 70;
        tb_Myroom_Furniture stool = GridFurniture(kGridStool, u"Small", 1, 1, 1);
        stool.edgeFlags = 8;
        tb_Myroom_Furniture crate = GridFurniture(kGridCrate, u"Small", 1, 1, 1);
        crate.collisionMesh = u"CrateHull";
        tb_Myroom_Furniture door = GridFurniture(kGridFrontDoor, u"Door", 6, 1, 1);
        // These names must match the sequences written to Door.anim below, and the blocker name
        // must match the object key given to the blocker entity in the door test.
        door.openingAnimation = u"DoorOpening";
        door.openAnimation = u"DoorOpen";
        door.closingAnimation = u"DoorClosing";
        door.closedAnimation = u"DoorClosed";
        door.doorBlockerName = u"DoorBlocker_D";
        door.doorOpenSound = u"MyRoom/DoorOpen";
        tb_Cultivation seed;
        seed.id = kGridSeed;
        seed.f11_15 = {u"Plant1", u"Plant2", u"Plant3", u"Plant4", u"Plant5"};
        Testing::WriteTable(root, "tb_Cultivation", std::vector<tb_Cultivation>{seed});
        Testing::WriteTable(root, "tb_Myroom_Furniture",
                            std::vector<tb_Myroom_Furniture>{GridFurniture(kGridBench, u"Bench", 1, 2, 1),
                                                             GridFurniture(kGridRug, u"Rug", 8, 2, 1), table,
                                                             GridFurniture(kGridVase, u"Small", 1, 1, 1, 1), stool,
                                                             GridFurniture(kGridLamp, u"Small", 1, 1, 1),
                                                             GridFurniture(kGridShelf, u"Shelf", 2, 2, 1), crate,
                                                             door});
        tb_Myroom_Greed cut = GridRoom(kGridCutRoom);
        // Takes columns 2 to 4 out of the lowest two rows of face 3, six cells in all.
        cut.cutOuts = {2, 3, 3, 2};
        Testing::WriteTable(root, "tb_Myroom_Greed", std::vector<tb_Myroom_Greed>{GridRoom(kGridPlainRoom), cut});
        // Loading has to follow the last table write, since the tests work on the loaded rows.
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        // Directories left by others are dropped first, so models, textures and effects resolve in
        // this test's root.
        Vision::File.RemoveAllDataDirectories();
        Vision::File.AddDataDirectory(root.Path());
        // The size matters to the tests: the bench's body takes its 50 x 50 x 40 box from here.
        for (const char* model : {"Bench.model", "Rug.model", "Table.model", "Shelf.model"})
            root.Write(model, "bbox 0 0 0 50 50 40\n");
        // Smaller than a cell on purpose: 30 units on a 50-unit cell leave 10 on either side,
        // which the wall push uses, and the height of 60 is read back in the tint test.
        root.Write("Small.model", "bbox 0 0 0 30 30 60\n");
        root.Write("CrateHull.vmesh", "bbox 0 0 0 20 20 20\n");
        root.Write("Door.model", "bbox 0 0 0 10 100 200\nanimation Door.anim\n");
        // The length of 1.5 seconds for opening and closing is what the door timer starts from.
        root.Write("Door.anim", "sequence DoorOpening 1.5\nsequence DoorOpen 1 loop\nsequence DoorClosing 1.5\n"
                                "sequence DoorClosed 1 loop\n");
        for (const char* plant : {"Plant1.model", "Plant2.model", "Plant3.model", "Plant4.model", "Plant5.model"})
            root.Write(plant, "bbox 0 0 0 10 10 30\n");
        // One effect file for each look of a cell: normal, free and blocked. The size of 25 leads
        // to the scale of 2 that the first test expects.
        for (const char* effect : {"FXs/Common/EF_Greed_Nomal.vpfx", "FXs/Common/EF_Greed_Green.vpfx",
                                   "FXs/Common/EF_Greed_Red.vpfx"})
            root.Write(effect, "cell_glow size=25 factor=1\n");
        // The room takes its origin and yaw from this box, found through the id in the room row.
        // It must be in the scene before SetupRoom runs.
        auto origin = std::make_unique<VEventBox>();
        origin->m_id = static_cast<int32_t>(kGridOriginBox);
        origin->m_type = CBatchLayer::kRoomBoxType;
        origin->m_position = hkvVec3(0.0f, 0.0f, 0.0f);
        VGamePlugInSceneManager::GetInstance().AddEventBox(std::move(origin));
        layer = std::make_unique<CBatchLayer>(nullptr);
    }
    void TearDown() override
    {
        // The layer goes first, while the entities, effects and prefabs its pieces refer to still
        // exist; the global managers are emptied after it.
        layer.reset();
        CMyRoomMgr::GetInstance().SetPlacing(false);
        VGamePlugInSceneManager::GetInstance().Reset();
        Vision::Game.RemoveAllEntities();
        VisParticleGroupManager_cl::GlobalManager().PurgeFiles();
        VisParticleGroupManager_cl::GlobalManager().Instances().Purge();
        VPrefabManager::GlobalManager().UnloadAll();
        Vision::File.RemoveAllDataDirectories();
    }

    // Serial 99 is reused, so a further call moves the same piece instead of adding one. The piece
    // exists even when the cell does not, which lets the caller ask for the footprint of an
    // impossible place.
    std::vector<int32_t> FootprintOf(uint32_t itemId, uint32_t cellId, int32_t rotation)
    {
        layer->PlaceItem(99, itemId, cellId, rotation);
        return layer->GetFootprint(*layer->GetBatchObject(99));
    }

    Testing::TempDir root;
    std::unique_ptr<CBatchLayer> layer;
};

// An in-game panel whose room inventory lies open under the cursor, and whose arrange menu is watched.
class InventoryUnderCursor : public IRoomLayerPanel
{
public:
    bool IsCursorOnRoomInventory(const InGamePanel_cl*) const override { return true; }
    void ToggleRoomInventory(InGamePanel_cl*) override {}
    void SetArrangeVisible(InGamePanel_cl*, bool visible) override { arrangeVisible = visible; }
    void SetArrangePosition(InGamePanel_cl*, float, float) override {}
    void ShowMouseCursor(bool) override {}
    bool HasHeadUpDisplay(const InGamePanel_cl*) const override { return false; }
    void SetCultivationTarget(InGamePanel_cl*, int32_t, float, float, int32_t, bool, bool) override {}
    void RemoveCultivationTarget(InGamePanel_cl*, int32_t) override {}
    bool arrangeVisible = false;
};

// Both ends are included, so 0 to 79 gives 80 ids.
std::vector<int32_t> CellIdRange(int32_t first, int32_t last)
{
    std::vector<int32_t> ids;
    for (int32_t id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}

TEST_F(BatchLayerGridTest, ARoomOfTenByEightByFiveHasItsCellsOnTheFloorAndTheFourWalls)
{
    layer->SetupRoom(kGridPlainRoom);
    std::vector<int32_t> expected = CellIdRange(0, 79);
    // The last index of a wall is its length times the height of 5, less one: 10 * 5 - 1 = 49 for
    // faces 1 and 2, and 8 * 5 - 1 = 39 for faces 3 and 4.
    for (const auto& [face, last] : {std::pair{1, 49}, {2, 49}, {3, 39}, {4, 39}})
    {
        const std::vector<int32_t> wall = CellIdRange(face * 1000000, face * 1000000 + last);
        expected.insert(expected.end(), wall.begin(), wall.end());
    }
    // The comparison also fixes the order: floor first, then the walls by face number, ids rising
    // within each.
    EXPECT_EQ(layer->GetCellIds(), expected);
    EXPECT_EQ(layer->GetCellCount(), 80u + 2 * 50u + 2 * 40u);
    EXPECT_EQ(layer->GetRoomRow(), GameTableManager::GetInstance()->GetMyroomGreed(kGridPlainRoom));
    // Every cell carries its three effects, hidden until the edit visuals show them.
    const CBatchCell* cell = layer->FindCell(1000049);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->m_normalEffect && cell->m_greenEffect && cell->m_redEffect);
    EXPECT_FALSE(cell->m_normalEffect->IsVisible());
    EXPECT_FLOAT_EQ(layer->GetEffectScale(), 2.0f) << "a 25-unit effect covers one 50-unit cell";
}

TEST_F(BatchLayerGridTest, ACutOutOnFaceThreeRemovesItsRowsOfColumns)
{
    layer->SetupRoom(kGridCutRoom);
    // Face 3 is 8 cells long, so the second row starts at index 8 and columns 2 to 4 of it are 10
    // to 12.
    for (int32_t id : {3000002, 3000003, 3000004, 3000010, 3000011, 3000012})
        EXPECT_EQ(layer->FindCell(id), nullptr) << id;
    // These border the hole: columns 1 and 5 of the two lowest rows, and index 18 = 2 * 8 + 2,
    // which lies right above it in the third row.
    for (int32_t id : {3000001, 3000005, 3000009, 3000013, 3000018})
        EXPECT_NE(layer->FindCell(id), nullptr) << id;
    EXPECT_EQ(layer->GetCellCount(), 260u - 6u);
}

TEST_F(BatchLayerGridTest, TheRoomBoxesComeFromTheEventBoxesOrTheGrid)
{
    layer->SetupRoom(kGridPlainRoom);
    EXPECT_EQ(layer->GetOrigin(), hkvVec3(0.0f, 0.0f, 1.0f)) << "the origin box raised by 1";
    EXPECT_FLOAT_EQ(layer->GetRoomYaw(), 0.0f);
    // Half of 10 * 50 is 250 and half of 8 * 50 is 200, centred on the origin. The box is flat, at
    // the raised floor height.
    EXPECT_EQ(layer->GetGridBox(), hkvAlignedBBox(hkvVec3(-250, -200, 1), hkvVec3(250, 200, 1)));
    EXPECT_EQ(layer->GetRoomBox(), layer->GetGridBox()) << "without box 9001 the grid is the room box";

    auto roomBox = std::make_unique<VEventBox>();
    roomBox->m_id = CBatchLayer::kRoomBoxId;
    roomBox->m_type = CBatchLayer::kRoomBoxType;
    roomBox->m_position = hkvVec3(10, 20, 30);
    roomBox->m_box = hkvAlignedBBox(hkvVec3(-90, -80, -70), hkvVec3(110, 120, 130));
    VGamePlugInSceneManager::GetInstance().AddEventBox(std::move(roomBox));
    // The box was added after the first layer had read the scene, so a fresh layer is set up to
    // pick it up.
    CBatchLayer other(nullptr);
    other.SetupRoom(kGridPlainRoom);
    // The bounds are taken as they stand; the box's position of (10, 20, 30) is not added to them.
    EXPECT_EQ(other.GetRoomBox(), hkvAlignedBBox(hkvVec3(-90, -80, -70), hkvVec3(110, 120, 130)));

    CBatchLayer missing(nullptr);
    missing.SetupRoom(kGridNoRoom);
    EXPECT_EQ(missing.GetCellCount(), 0u) << "a room type without a row has no grid";
    EXPECT_EQ(missing.GetRoomRow(), nullptr);
}

// The room menu's arrange button follows the local player into and out of the arrange box (event box 9002,
// bounds inclusive, the player's height not counted); without a local player the button is left alone.
TEST_F(BatchLayerGridTest, TheArrangeButtonIsOnExactlyWhileThePlayerStandsInTheArrangeBox)
{
    auto arrange = std::make_unique<VEventBox>();
    arrange->m_id = CBatchLayer::kArrangeBoxId;
    arrange->m_type = CBatchLayer::kRoomBoxType;
    arrange->m_box = hkvAlignedBBox(hkvVec3(-100, -100, -50), hkvVec3(100, 100, 50));
    VGamePlugInSceneManager::GetInstance().AddEventBox(std::move(arrange));
    layer->SetupRoom(kGridPlainRoom);
    CMyRoomMgr& rooms = CMyRoomMgr::GetInstance();
    // Starting from a known off state makes the next check meaningful, because the button state is
    // kept in a singleton.
    rooms.SetArrangeButtonEnabled(false);
    layer->Update(0.0f);
    EXPECT_FALSE(rooms.GetArrangeButtonState()) << "no local player: left alone";
    {
        CObjectMng objects;
        CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
        // x and y lie exactly on the bounds, and z = 500 is far above the upper bound of 50.
        player.SetPosition(hkvVec3(100.0f, -100.0f, 500.0f));
        layer->Update(0.0f);
        EXPECT_TRUE(rooms.GetArrangeButtonState()) << "on the box's corner, high above it";
        player.SetPosition(hkvVec3(101.0f, 0.0f, 0.0f));
        layer->Update(0.0f);
        EXPECT_FALSE(rooms.GetArrangeButtonState());
        // The player is removed while its object manager still exists, so no local player is left
        // when the block ends.
        objects.DestroyMyPlayer();
    }
    rooms.Reset();
}

TEST_F(BatchLayerGridTest, TheGridTurnsAboutTheOriginByTheRoomYaw)
{
    layer->SetOrigin(hkvVec3(100, 0, -1));
    // Dropping the origin box before the grid is built leaves the yaw alone. With a box, as in the
    // other tests, the yaw would be read from it.
    VGamePlugInSceneManager::GetInstance().Reset();
    layer->SetGridSize(2, 2, 1);
    // No origin box: the room keeps its yaw of 57 degrees.
    ASSERT_FLOAT_EQ(layer->GetRoomYaw(), 57.0f);
    const hkvVec3 point(150, 40, 7);
    // False turns a point by the room yaw and true turns it back. The distance to the origin and
    // the height must survive the turn, and the origin itself must stay put.
    const hkvVec3 there = layer->TransformAroundOrigin(point, false);
    EXPECT_NEAR((there - layer->GetOrigin()).getLength(), (point - layer->GetOrigin()).getLength(), 1e-3f);
    EXPECT_NEAR(there.z, 7.0f, 1e-4f);
    const hkvVec3 back = layer->TransformAroundOrigin(there, true);
    EXPECT_NEAR(back.x, point.x, 1e-3f);
    EXPECT_NEAR(back.y, point.y, 1e-3f);
    EXPECT_EQ(layer->TransformAroundOrigin(layer->GetOrigin(), false), layer->GetOrigin());
    const CBatchCell* first = layer->FindCell(0);
    ASSERT_NE(first, nullptr);
    // The local position is the one before the turn. Cell 0 is half a cell inside the low corner
    // of the 2 x 2 grid: 100 - 50 + 25 = 75 and 0 - 50 + 25 = -25. The effect sits at the turned
    // world position instead.
    EXPECT_EQ(first->m_localPosition, hkvVec3(75, -25, 0));
    EXPECT_EQ(first->m_normalEffect->GetPosition(), first->m_worldPosition);
}

TEST_F(BatchLayerGridTest, ACellStateIsForcedOrBlockedByAConflictingPiece)
{
    layer->SetupRoom(kGridPlainRoom);
    layer->PlaceItem(1, kGridBench, 12, 0);
    layer->BeginPlaceItem(2, kGridBench, 0);
    ASSERT_TRUE(layer->HasPending());
    // The anchor normally comes from hovering; here it is set by hand so that the pending bench
    // has a place of its own.
    layer->GetPendingObject().m_cellId = 12;
    EXPECT_EQ(layer->SetCellState(13, CBatchCell::kFree, false), CBatchCell::kBlocked) << "the bench stands there";
    // Cell 14 lies beside the placed bench, which covers 12 and 13, so nothing stands in the way
    // there.
    EXPECT_EQ(layer->SetCellState(14, CBatchCell::kFree, false), CBatchCell::kFree);
    // The last argument skips the conflict check and stores the state as given. It does not help
    // with a cell that does not exist, as the next check shows.
    EXPECT_EQ(layer->SetCellState(13, CBatchCell::kFree, true), CBatchCell::kFree) << "forced";
    EXPECT_EQ(layer->SetCellState(5000000, CBatchCell::kFree, true), CBatchCell::kBlocked) << "no such cell";
    // The bench moved by the player is not in its own way.
    layer->BeginPlaceItem(1, kGridBench, 0);
    EXPECT_EQ(layer->SetCellState(13, CBatchCell::kFree, false), CBatchCell::kFree);
}

TEST_F(BatchLayerGridTest, CellEffectsShowOnlyWithTheEditVisualsAndInTheActiveRange)
{
    layer->SetupRoom(kGridPlainRoom);
    CBatchCell* floor = layer->FindCell(5);
    CBatchCell* wall = layer->FindCell(1000005);
    ASSERT_TRUE(floor && wall);
    // The state is stored even while nothing is drawn, so state and visibility have to be checked
    // separately.
    layer->SetCellState(5, CBatchCell::kFree, true);
    EXPECT_EQ(floor->m_state, CBatchCell::kFree);
    EXPECT_FALSE(floor->m_greenEffect->IsVisible()) << "edit visuals are off";

    // Category 1 makes the floor the active range. It is chosen before the visuals go on, so that
    // they come up on floor cells and not on walls.
    layer->SetActiveCategory(1);
    layer->SetEditVisuals(true);
    // Switching the visuals on starts from a clean grid: the free state stored above is reset to
    // normal.
    EXPECT_EQ(floor->m_state, CBatchCell::kNormal);
    EXPECT_TRUE(floor->m_normalEffect->IsVisible());
    EXPECT_FALSE(wall->m_normalEffect->IsVisible()) << "wall cells are out of the floor's range";
    layer->SetCellState(5, CBatchCell::kBlocked, true);
    // A state change swaps the effects, so red appears and the normal glow goes off in the same
    // step.
    EXPECT_TRUE(floor->m_redEffect->IsVisible());
    EXPECT_FALSE(floor->m_normalEffect->IsVisible());
    layer->SetEditVisuals(false);
    EXPECT_FALSE(floor->m_redEffect->IsVisible());
    EXPECT_FALSE(floor->m_normalEffect->IsVisible());
}

TEST_F(BatchLayerGridTest, AFootprintTurnsWithItsRotationAndUsesTheDepthAsStrideOnFacesThreeAndFour)
{
    layer->SetupRoom(kGridPlainRoom);
    // An odd rotation swaps width and depth. The 2 x 1 bench at 12 then covers 12 and 12 + 10 =
    // 22. The shelf shows the stride per face: 1 + 8 = 9 on face 3, but 1 + 10 = 11 on face 1. A
    // cell that does not exist gives an empty footprint.
    const struct
    {
        uint32_t item;
        uint32_t cell;
        int32_t rotation;
        std::vector<int32_t> cells;
    } cases[] = {
        {kGridBench, 12, 0, {12, 13}},
        {kGridBench, 12, 1, {12, 22}},
        {kGridBench, 12, 2, {12, 13}},
        {kGridBench, 12, 3, {12, 22}},
        {kGridTable, 22, 0, {22, 23, 24, 32, 33, 34}},
        {kGridShelf, 3000001, 1, {3000001, 3000009}},
        {kGridShelf, 1000001, 1, {1000001, 1000011}},
        {kGridShelf, 5000000, 0, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "item " << c.item << " at " << c.cell << " turned " << c.rotation);
        EXPECT_EQ(FootprintOf(c.item, c.cell, c.rotation), c.cells);
    }
}

TEST_F(BatchLayerGridTest, ARugUnderATableNeverConflictsButASecondTableDoes)
{
    layer->SetupRoom(kGridPlainRoom);
    layer->PlaceItem(1, kGridBench, 12, 0);
    layer->PlaceItem(2, kGridRug, 12, 0);
    // Turned once, this bench covers 13 and 23 and so shares cell 13 with the first. PlaceItem
    // still puts it down; judging the place is left to CanPlace.
    layer->PlaceItem(3, kGridBench, 13, 1);
    const CBatchObject* bench = layer->GetBatchObject(1);
    const CBatchObject* rug = layer->GetBatchObject(2);
    const CBatchObject* second = layer->GetBatchObject(3);
    EXPECT_EQ(layer->Overlaps(rug, bench), 0);
    EXPECT_EQ(layer->Overlaps(bench, rug), 0);
    EXPECT_EQ(layer->Overlaps(second, bench), 1);
    // A missing partner counts as a conflict, so null does not read as a free place.
    EXPECT_EQ(layer->Overlaps(bench, nullptr), 1);
    EXPECT_TRUE(layer->CanPlace(rug));
    EXPECT_FALSE(layer->CanPlace(second));
    // Placing an existing serial again moves the piece and keeps its object, which is why the
    // pointer taken earlier can still be used.
    layer->PlaceItem(3, kGridBench, 40, 0);
    EXPECT_TRUE(layer->CanPlace(second));
    // What stands on cell 12, in serial order.
    EXPECT_EQ(layer->FindObjectOnCell(12, nullptr, nullptr), bench);
    EXPECT_EQ(layer->FindObjectOnCell(12, nullptr, bench), rug);
    EXPECT_EQ(layer->FindObjectOnCell(12, nullptr, rug), nullptr);
    EXPECT_EQ(layer->FindObjectOnCell(12, bench, nullptr), rug);
    EXPECT_EQ(layer->FindNextOfCategory(1, nullptr), bench);
    // The rug lies between the two benches in serial order but has category 8, so it is passed
    // over.
    EXPECT_EQ(layer->FindNextOfCategory(1, bench), second);
    EXPECT_EQ(CBatchLayer::GetItemCategory(kGridRug), 8u);
    EXPECT_EQ(CBatchLayer::GetItemCategory(9999), CBatchLayer::kNoCategory);
}

TEST_F(BatchLayerGridTest, AVaseFitsOnlyOnTheTopAreaAndIsLiftedToTheTablesTop)
{
    layer->SetupRoom(kGridPlainRoom);
    layer->PlaceItem(1, kGridTable, 22, 0);
    const CBatchObject* table = layer->GetBatchObject(1);
    layer->PlaceItem(2, kGridVase, 23, 0);
    const CBatchObject* vase = layer->GetBatchObject(2);
    // The vase has to lie wholly on the top area to be free of conflict. Its one cell, 23, is
    // column 1 of the table anchored at 22.
    EXPECT_EQ(layer->Overlaps(vase, table), 0) << "column 1 is the table's top";
    EXPECT_EQ(layer->Overlaps(table, vase), 0) << "the roles change";
    EXPECT_TRUE(layer->CanPlace(vase));
    // The z value is the table's top height of 70 plus the floor height of 1, which comes from
    // raising the origin.
    EXPECT_FLOAT_EQ(vase->GetPosition().z, 70.0f + 1.0f) << "the top height over the floor";
    EXPECT_FLOAT_EQ(table->GetPosition().z, 1.0f);

    // Moving works the height out anew, so the lift from the earlier place is not carried over.
    layer->PlaceItem(2, kGridVase, 22, 0);
    EXPECT_EQ(layer->Overlaps(vase, table), 1) << "column 0 is off the top";
    EXPECT_FALSE(layer->CanPlace(vase));
    EXPECT_FLOAT_EQ(vase->GetPosition().z, 1.0f) << "no top to stand on";
    layer->PlaceItem(2, kGridVase, 50, 0);
    EXPECT_EQ(layer->Overlaps(vase, table), 0);
    EXPECT_FLOAT_EQ(vase->GetPosition().z, 1.0f);
}

TEST_F(BatchLayerGridTest, AFloorPieceAtAWallIsPushedTowardItUnlessItsEdgeFlagsKeepItOff)
{
    layer->SetupRoom(kGridPlainRoom);
    // Both pieces stand on cell 30, column 0 of row 3, right at the low-x wall. Their shared cell
    // does not matter, since placing does not check conflicts, and it makes the two positions
    // directly comparable.
    layer->PlaceItem(1, kGridStool, 30, 0);
    layer->PlaceItem(2, kGridLamp, 30, 0);
    const hkvVec3 centre = layer->FindCell(30)->m_localPosition;
    // A 30-unit model on a 50-unit cell leaves 10 units to the footprint's edge.
    EXPECT_FLOAT_EQ(layer->GetBatchObject(2)->m_offsetX, 10.0f);
    EXPECT_FLOAT_EQ(layer->GetBatchObject(1)->GetPosition().x, centre.x) << "edge flag 8";
    EXPECT_FLOAT_EQ(layer->GetBatchObject(2)->GetPosition().x, centre.x - 10.0f);
    // Turned once, the bench covers cells 14 and 24, so its centre lies half a cell, 25 units,
    // beyond the anchor's in y. Column 4 is away from the walls, so no push mixes into the result.
    layer->PlaceItem(3, kGridBench, 14, 1);
    const hkvVec3 bench = layer->GetBatchObject(3)->GetPosition();
    EXPECT_FLOAT_EQ(bench.y, layer->FindCell(14)->m_localPosition.y + 25.0f) << "centred on its two rows";
    EXPECT_FLOAT_EQ(layer->GetBatchObject(3)->GetOrientation().x, 270.0f) << "180 - 0 + 90";
}

TEST_F(BatchLayerGridTest, AlignToFaceTurnsFloorAndWallPieces)
{
    CBatchObject object;
    const tb_Myroom_Furniture floor = GridFurniture(1, u"Small", 1, 1, 1);
    const tb_Myroom_Furniture wall = GridFurniture(2, u"Small", 2, 1, 1);
    const tb_Myroom_Furniture door = GridFurniture(3, u"Small", 6, 1, 1);
    // The visual is created once and reused; each case changes just the furniture row, the
    // rotation and the face.
    object.Create(0, "Small");
    // A floor piece gets 180 - room yaw + 90 * rotation, so rotation 3 makes 450, which comes out
    // as 90. A wall piece takes its yaw from the face (180, 360, 90 or 270, less the room yaw) and
    // puts the rotation into the second angle. The category 6 piece gains 60 degrees for rotation
    // 1, not 90.
    const struct
    {
        const tb_Myroom_Furniture* row;
        int32_t face;
        int32_t rotation;
        float roomYaw;
        hkvVec3 orientation;
    } cases[] = {
        {&floor, 0, 3, 0.0f, {90, 0, 0}},  {&floor, 0, 0, 57.0f, {123, 0, 0}}, {&wall, 1, 1, 0.0f, {180, 90, 0}},
        {&wall, 2, 0, 0.0f, {360, 0, 0}},  {&wall, 3, 2, 0.0f, {90, 180, 0}},  {&wall, 4, 0, 30.0f, {240, 0, 0}},
        {&door, 0, 1, 0.0f, {240, 0, 0}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "category " << c.row->category << " face " << c.face);
        object.m_furniture = c.row;
        object.m_rotation = c.rotation;
        object.AlignToFace(c.face, c.roomYaw);
        EXPECT_EQ(object.GetOrientation(), c.orientation);
    }
    // Without a visual there is nothing to turn, and the call must leave the orientation at zero
    // instead of failing.
    CBatchObject empty;
    empty.m_furniture = &floor;
    empty.AlignToFace(0, 0.0f);
    EXPECT_EQ(empty.GetOrientation(), hkvVec3()) << "no visual";
}

TEST_F(BatchLayerGridTest, OnlyFloorFurnitureGetsAFixedBodyOfItsBoxOrItsMesh)
{
    layer->SetupRoom(kGridPlainRoom);
    // One piece for each outcome: a box body, none on a wall, a mesh body, and none for a floor
    // item of category 8.
    layer->PlaceItem(1, kGridBench, 12, 0);
    layer->PlaceItem(2, kGridShelf, 1000001, 0);
    layer->PlaceItem(3, kGridCrate, 40, 0);
    layer->PlaceItem(4, kGridRug, 60, 0);
    const vHavokRigidBody* bench = layer->GetBatchObject(1)->GetRigidBody();
    ASSERT_NE(bench, nullptr);
    EXPECT_EQ(bench->GetShape(), vHavokRigidBody::Shape::Box);
    // The box is the size of the model's bounds, not of the 2 x 1 footprint, which would be 100
    // units wide.
    EXPECT_EQ(bench->GetBoxSize(), hkvVec3(50, 50, 40));
    EXPECT_EQ(bench->GetInitTemplate().motionType, 5);
    EXPECT_EQ(bench->GetInitTemplate().qualityType, 0);
    EXPECT_EQ(bench->GetInitTemplate().allowedPenetrationDepth, 0.0f);
    EXPECT_EQ(bench->GetCollisionLayer(), 21);
    EXPECT_EQ(bench->GetCollisionGroup(), 2);
    EXPECT_EQ(bench->GetFriction(), 0.0f);
    EXPECT_EQ(bench->GetPosition(), layer->GetBatchObject(1)->GetPosition()) << "the body moves with the piece";
    // The body is attached to the piece's entity as a component, so the piece and the entity must
    // give the same object.
    EXPECT_EQ(layer->GetBatchObject(1)->GetEntity()->GetComponentOfType<vHavokRigidBody>(), bench);
    EXPECT_EQ(layer->GetBatchObject(2)->GetRigidBody(), nullptr) << "wall furniture";
    EXPECT_EQ(layer->GetBatchObject(4)->GetRigidBody(), nullptr) << "a floor item";
    const vHavokRigidBody* crate = layer->GetBatchObject(3)->GetRigidBody();
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->GetShape(), vHavokRigidBody::Shape::Mesh);
    // The row holds the bare name and the extension is added on the way to the file.
    EXPECT_EQ(crate->GetMeshFile(), "CrateHull.vmesh");
}

TEST_F(BatchLayerGridTest, APieceBeingPlacedIsTintedRedAndBackAgain)
{
    CBatchObject object;
    // Kind 0 builds a single entity from "Small.model", so the piece can be tinted without a room
    // or a table row.
    object.Create(0, "Small");
    auto* entity = static_cast<VAlphaStaticEntity_cl*>(object.GetEntity());
    ASSERT_NE(entity, nullptr);
    object.SetPreviewTint(true);
    EXPECT_FLOAT_EQ(entity->GetAlpha(), 0.5f);
    EXPECT_EQ(entity->GetAdditivecolor(), hkvVec3(0.7f, 0.0f, 0.0f));
    EXPECT_TRUE(entity->IsActive_TempItem());
    object.SetPreviewTint(false);
    EXPECT_EQ(entity->GetAdditivecolor(), hkvVec3());
    EXPECT_FALSE(entity->IsActive_TempItem());
    EXPECT_FLOAT_EQ(entity->GetAlpha(), 0.5f) << "the alpha is not put back";
    EXPECT_FLOAT_EQ(object.GetHeight(), 60.0f);
}

TEST_F(BatchLayerGridTest, APrefabMovesShowsHidesAndTintsEveryKindOfItsObjects)
{
    // The prefab holds one object of each kind the piece has to handle, plus a second entity that
    // shows where a walk ends. The number after "water" is its count of surfaces, checked further
    // down.
    root.Write("Pond.vprefab", "staticmesh 0 0 0\n"
                               "water 2 0 0 0\n"
                               "entity VAlphaStaticEntity_cl Small.model 0 0 0\n"
                               "mirror 0 0 0\n"
                               "particles FXs/Common/EF_Greed_Red.vpfx 0 0 0\n"
                               "entity VAlphaStaticEntity_cl Small.model 0 0 0\n");
    CBatchObject pond;
    pond.Create(2, "Pond");
    // Kind 2 loads a prefab instead of a single model. Its instances keep the order of the lines
    // in the file, and the indexes below depend on that.
    ASSERT_NE(pond.GetPrefabInstance(), nullptr);
    const std::vector<VisTypedEngineObject_cl*>& parts = pond.GetPrefabInstance()->m_Instances;
    ASSERT_EQ(parts.size(), 6u);
    auto* mesh = static_cast<VisStaticMeshInstance_cl*>(parts[0]);
    auto* water = static_cast<VisPlanarWater_cl*>(parts[1]);
    auto* first = static_cast<VAlphaStaticEntity_cl*>(parts[2]);
    auto* mirror = static_cast<VisMirror_cl*>(parts[3]);
    // A counted reference, because the effect is examined after the piece has released it.
    VSmartPtr<VisParticleEffect_cl> effect(static_cast<VisParticleEffect_cl*>(parts[4]));
    auto* second = static_cast<VAlphaStaticEntity_cl*>(parts[5]);
    ASSERT_TRUE(parts[0]->IsOfType(VisStaticMeshInstance_cl::GetClassTypeId()));
    ASSERT_TRUE(parts[1]->IsOfType(VisPlanarWater_cl::GetClassTypeId()));
    ASSERT_TRUE(parts[3]->IsOfType(VisMirror_cl::GetClassTypeId()));
    ASSERT_TRUE(parts[4]->IsOfType(VisParticleEffect_cl::GetClassTypeId()));
    EXPECT_TRUE(first->IsSetFromInstance());
    // The main entity is the first entity in the list, although a mesh and a water come before it.
    EXPECT_EQ(pond.GetMainEntity(), first);

    // Position and orientation reach the parts through different calls per kind, so a mesh and the
    // last entity are both checked.
    pond.SetPosition(hkvVec3(10, 20, 30));
    pond.SetOrientation(90, 0, 0);
    EXPECT_EQ(mesh->GetTranslation(), hkvVec3(10, 20, 30));
    EXPECT_FALSE(mesh->IsIdentityTransform());
    EXPECT_EQ(second->GetPosition(), hkvVec3(10, 20, 30));
    // Turning back must restore the rotation without disturbing the position set before.
    pond.SetOrientation(0, 0, 0);
    EXPECT_TRUE(mesh->GetRotation().isEqual(hkvMat3::IdentityMatrix(), 1e-5f)) << "the translation is kept";
    EXPECT_EQ(mesh->GetTranslation(), hkvVec3(10, 20, 30));

    // Meshes, water, mirror and entities are hidden through their visibility mask, while the
    // particle effect has a visible flag of its own. Showing again sets the whole mask.
    pond.SetVisible(false);
    EXPECT_EQ(mesh->GetVisibleBitmask(), 0u);
    EXPECT_EQ(water->GetVisibleBitmask(), 0u);
    EXPECT_EQ(mirror->GetVisibleBitmask(), 0u);
    EXPECT_FALSE(effect->IsVisible());
    EXPECT_EQ(second->GetVisibleBitmask(), 0u);
    pond.SetVisible(true);
    EXPECT_EQ(mirror->GetVisibleBitmask(), 0xFFFFFFFFu);
    EXPECT_TRUE(effect->IsVisible());

    pond.SetRequiresDepthTexture(false);
    EXPECT_FALSE(water->RequiresDepthTexture());
    // The tint also simplifies the water: its surfaces lose their reflection and effect and go to
    // mode 2. Reflection must come back when the tint is taken off.
    pond.SetPreviewTint(true);
    ASSERT_EQ(water->GetSurfaces().size(), 2u);
    for (const VisPlanarWater_cl::Surface& surface : water->GetSurfaces())
    {
        EXPECT_FALSE(surface.reflective);
        EXPECT_EQ(surface.mode, 2);
        EXPECT_TRUE(surface.effect.empty());
    }
    EXPECT_TRUE(first->IsActive_TempItem());
    EXPECT_FALSE(second->IsActive_TempItem()) << "the walk ends at the first alpha-drawn entity";
    pond.SetPreviewTint(false);
    EXPECT_TRUE(water->GetSurfaces()[0].reflective);
    EXPECT_FALSE(first->IsActive_TempItem());

    // Releasing must drop the visual and finish the effect, so that it does not play on without
    // its piece.
    pond.Release();
    EXPECT_FALSE(pond.HasVisual());
    EXPECT_TRUE(effect->IsFinished());
    EXPECT_EQ(effect->GetRefCount(), 2) << "the test's and the effect collection's";
}

TEST_F(BatchLayerGridTest, AWaterWithoutAMeshEndsThePreviewTint)
{
    // A count of 0 makes a water without surfaces. It stands before the entity, so when the walk
    // stops there the entity stays untinted.
    root.Write("Dry.vprefab", "water 0 0 0 0\nentity VAlphaStaticEntity_cl Small.model 0 0 0\n");
    CBatchObject dry;
    dry.Create(2, "Dry");
    ASSERT_NE(dry.GetPrefabInstance(), nullptr);
    ASSERT_EQ(dry.GetPrefabInstance()->m_Instances.size(), 2u);
    dry.SetPreviewTint(true);
    EXPECT_FALSE(static_cast<VAlphaStaticEntity_cl*>(dry.GetPrefabInstance()->m_Instances[1])->IsActive_TempItem());
}

TEST_F(BatchLayerGridTest, KeyTwentySevenCancelsTheEditingOnlyWhileInputIsEnabled)
{
    layer->SetupRoom(kGridPlainRoom);
    // Beginning a placement also switches the edit visuals on, and the cancel has to undo both.
    layer->BeginPlaceItem(5, kGridBench, 0);
    ASSERT_TRUE(layer->HasPending());
    ASSERT_TRUE(layer->AreEditVisualsOn());
    // The same key event is sent twice, first with input off and later with input on, so the
    // switch alone explains the different result. In between, another key and the key going down
    // are ruled out.
    VInputKeyDataObject escape(&VInputCallbacks::OnKeyUp, 27);
    VInputCallbacks::OnKeyUp.TriggerCallbacks(&escape);
    EXPECT_TRUE(layer->HasPending()) << "input is off";
    layer->SetInputEnabled(true);
    VInputKeyDataObject other(&VInputCallbacks::OnKeyUp, 28);
    VInputCallbacks::OnKeyUp.TriggerCallbacks(&other);
    EXPECT_TRUE(layer->HasPending()) << "another key";
    VInputKeyDataObject pressed(&VInputCallbacks::OnKeyDown, 27);
    VInputCallbacks::OnKeyDown.TriggerCallbacks(&pressed);
    EXPECT_TRUE(layer->HasPending()) << "a key going down";
    VInputCallbacks::OnKeyUp.TriggerCallbacks(&escape);
    EXPECT_FALSE(layer->HasPending());
    EXPECT_FALSE(layer->AreEditVisualsOn());
    // The piece in hand loses its visual too, or it would stay in the scene after the cancel.
    EXPECT_FALSE(layer->GetPendingObject().HasVisual());
}

TEST_F(BatchLayerGridTest, ALeftClickOnFreeCellsPutsTheItemDown)
{
    layer->SetupRoom(kGridPlainRoom);
    layer->SetInputEnabled(true);
    layer->BeginPlaceItem(5, kGridBench, 0);
    // Highlighting is normally done by hovering. A click needs as many free highlighted cells as
    // the piece covers, and the bench covers two.
    layer->SetHighlightedCells({12});
    VInputMouseButtonDataObject click(&VInputCallbacks::OnMouseButtonUp, VMouseButton::kLeft);
    VInputCallbacks::OnMouseButtonUp.TriggerCallbacks(&click);
    EXPECT_TRUE(layer->HasPending()) << "one cell for a 2 x 1 bench";
    // The states are set before the highlight because the click goes by the stored state of the
    // cells.
    for (int32_t cell : {12, 13})
        layer->SetCellState(cell, CBatchCell::kFree, false);
    layer->SetHighlightedCells({12, 13});
    layer->GetPendingObject().m_cellId = 12;
    InventoryUnderCursor inventory;
    // The panel host is static and shared by the layers. The local object must be replaced before
    // this test ends, or later clicks would reach a dead panel.
    CBatchLayer::SetPanelHost(&inventory);
    VInputCallbacks::OnMouseButtonUp.TriggerCallbacks(&click);
    EXPECT_TRUE(layer->HasPending()) << "the click belongs to the open room inventory";
    CBatchLayer::SetPanelHost(&RoomLayerPanel::GetInstance());
    VInputCallbacks::OnMouseButtonUp.TriggerCallbacks(&click);
    EXPECT_FALSE(layer->HasPending());
    // A piece put down by a click becomes the edit object and is selected. It keeps the serial,
    // the anchor and a body of its own.
    ASSERT_EQ(layer->GetSelectedObject(), &layer->GetEditObject());
    EXPECT_EQ(layer->GetEditObject().m_serial, 5);
    EXPECT_EQ(layer->GetEditObject().m_cellId, 12u);
    ASSERT_TRUE(layer->GetEditObject().HasVisual());
    EXPECT_NE(layer->GetEditObject().GetRigidBody(), nullptr);
}

// The name of the skeletal sequence the entity plays; empty when it plays none.
std::string PlayedSequence(const VisBaseEntity_cl& entity)
{
    const VisAnimConfig_cl* config = entity.GetAnimConfig();
    const VisAnimControl_cl* control = config ? config->GetSkeletalInput() : nullptr;
    return control && control->GetSequence() ? control->GetSequence()->GetName() : "";
}

// The layer finds doors, blockers and flowerpots by object key, so a scene is built from entities
// with the right names. The entities belong to the engine and go when TearDown removes them.
VisBaseEntity_cl* NamedEntity(const char* key, const hkvVec3& at, const char* model = nullptr)
{
    VisBaseEntity_cl* entity = Vision::Game.CreateEntity("VisBaseEntity_cl", at, model);
    entity->SetObjectKey(key);
    return entity;
}

// A floor item's texture "<model>.dds" goes on the first "MT_Floor" surface of the room mesh "MR_Room_IN" only; a
// wallpaper whose texture does not load and a ceiling the mesh has no surface for change nothing.
TEST_F(BatchLayerGridTest, FloorWallpaperAndCeilingTexturesGoOnTheRoomMeshsNamedSurfaces)
{
    root.Write("Textures/Oak.dds", "oak");
    // Two surfaces share the floor name, which shows that the second is left alone, and there is
    // none for a ceiling.
    std::vector<VisSurface_cl> surfaces(3);
    surfaces[0].name = "MT_Wallpaper";
    surfaces[1].name = "MT_Floor";
    surfaces[2].name = "MT_Floor";
    VSmartPtr<VisStaticMeshInstance_cl> room(
        new VisStaticMeshInstance_cl(hkvAlignedBBox(hkvVec3(-300, -300, 0), hkvVec3(300, 300, 300)), 0, surfaces));
    room->SetObjectKey("MR_Room_IN");
    ASSERT_TRUE(Vision::Game.AddStaticMeshInstance(room.GetPtr()));
    tb_Myroom_Furniture floor;
    // The category picks the surface: 0 is the floor, 3 the wallpaper and 4 the ceiling.
    floor.category = 0;
    floor.modelName = u"Textures/Oak";
    layer->ApplyInterior(&floor);
    ASSERT_TRUE(room->GetSurface(1)->baseTexture);
    EXPECT_STREQ(room->GetSurface(1)->baseTexture->GetFilename(), "Textures/Oak.dds");
    EXPECT_FALSE(room->GetSurface(2)->baseTexture) << "the walk ends at the first floor surface";
    tb_Myroom_Furniture wallpaper;
    wallpaper.category = 3;
    wallpaper.modelName = u"Textures/Missing";
    layer->ApplyInterior(&wallpaper);
    EXPECT_FALSE(room->GetSurface(0)->baseTexture) << "a texture that does not load";
    tb_Myroom_Furniture ceiling;
    ceiling.category = 4;
    ceiling.modelName = u"Textures/Oak";
    layer->ApplyInterior(&ceiling);
    EXPECT_FALSE(room->GetSurface(0)->baseTexture);
    EXPECT_FALSE(room->GetSurface(2)->baseTexture);
    // Static meshes are taken out by hand, since TearDown removes just entities from the scene. A
    // mesh left under this name could be found by a later test.
    Vision::Game.RemoveStaticMeshInstance(room.GetPtr());
    EXPECT_EQ(Vision::Game.SearchStaticMeshInstance("MR_Room_IN"), nullptr);
}

TEST_F(BatchLayerGridTest, DoorThreeOpensForItsAnimationsLengthThenItsBlockerStopsBlocking)
{
    layer->SetupRoom(kGridPlainRoom);
    // Index 3 belongs to the letter D, counted from A = 0. The door entity plays the animations,
    // while the separate blocker carries the body that stops the player.
    VisBaseEntity_cl* door = NamedEntity("FrontDoor_D", hkvVec3(100.0f, 0.0f, 0.0f), "Door.model");
    VisBaseEntity_cl* blocker = NamedEntity("DoorBlocker_D", hkvVec3(100.0f, 0.0f, 0.0f));
    VSmartPtr<vHavokRigidBody> body(new vHavokRigidBody);
    ASSERT_TRUE(blocker->AddComponent(body.GetPtr()));
    // The default row supplies the animation and blocker names used from here on, so the test
    // stops if it is not found.
    ASSERT_EQ(layer->GetFrontDoorRow(), GameTableManager::GetInstance()->GetMyroomFurniture(kGridFrontDoor))
        << "no front door placed: the room's default one";

    layer->SetDoorState(3, true);
    EXPECT_TRUE(layer->IsDoorOpen(3));
    EXPECT_FLOAT_EQ(layer->GetDoorTimer(3), 1.5f) << "the opening animation's length";
    EXPECT_EQ(PlayedSequence(*door), "DoorOpening");
    layer->Update(1.0f);
    EXPECT_TRUE(body->IsActive()) << "still opening";
    // The steps add up to 1.6 seconds against a length of 1.5. The timer ends at 0 and does not go
    // negative.
    layer->Update(0.6f);
    EXPECT_FLOAT_EQ(layer->GetDoorTimer(3), 0.0f);
    EXPECT_FALSE(body->IsActive()) << "the open door lets the player through";
    EXPECT_EQ(PlayedSequence(*door), "DoorOpen");
    layer->SetDoorState(3, true);
    EXPECT_FLOAT_EQ(layer->GetDoorTimer(3), 0.0f) << "an open door does not open again";

    layer->SetDoorState(3, false);
    // A step of exactly the closing length is enough to finish the movement.
    layer->Update(1.5f);
    EXPECT_TRUE(body->IsActive()) << "the closed door blocks again";
    EXPECT_EQ(PlayedSequence(*door), "DoorClosed");
    layer->SetDoorState(2, true);
    EXPECT_FALSE(layer->IsDoorOpen(2)) << "a door the room scene does not have";
    // Indexes just outside the range 0 to 9 must be answered without touching the door data:
    // closed, with a timer of 1.
    for (int32_t outside : {-1, 10})
    {
        EXPECT_FALSE(layer->IsDoorOpen(outside));
        EXPECT_FLOAT_EQ(layer->GetDoorTimer(outside), 1.0f);
    }
    // Door D stands 100 units away, well within 500, but the search begins at A and gives up at
    // the first door it does not find.
    EXPECT_EQ(layer->FindNearestDoor(hkvVec3(), 500.0f), -1) << "the walk stops at the missing door A";
}

TEST_F(BatchLayerGridTest, ANormalFlowerpotCountsByItsFloorDistanceAndASpecialOneOnlyWhenNoNormalIsNear)
{
    // The normal pot is the farther one, so the results show that kind goes before distance. A
    // radius of 101 picks the normal pot, 99 leaves the special one at 50, and 40 leaves none.
    // Index 3 is the first special pot.
    NamedEntity("Flowerpot_Normal_A", hkvVec3(100.0f, 0.0f, 200.0f));
    NamedEntity("Flowerpot_Special_A", hkvVec3(50.0f, 0.0f, 0.0f));
    EXPECT_EQ(layer->FindNearestFlowerpot(hkvVec3(), 101.0f), 0) << "100 away on the floor, 200 higher";
    EXPECT_EQ(layer->FindNearestFlowerpot(hkvVec3(), 99.0f), 3);
    EXPECT_EQ(layer->FindNearestFlowerpot(hkvVec3(), 40.0f), -1);
    EXPECT_EQ(layer->GetFlowerpotPosition(3), hkvVec3(50.0f, 0.0f, 0.0f));
    EXPECT_EQ(layer->GetFlowerpotPosition(1), hkvVec3()) << "no pot B";
}

// A head-up display that records the growth markers.
class MarkerRecorder : public IRoomLayerPanel
{
public:
    bool IsCursorOnRoomInventory(const InGamePanel_cl*) const override { return false; }
    void ToggleRoomInventory(InGamePanel_cl*) override {}
    void SetArrangeVisible(InGamePanel_cl*, bool) override {}
    void SetArrangePosition(InGamePanel_cl*, float, float) override {}
    void ShowMouseCursor(bool) override {}
    bool HasHeadUpDisplay(const InGamePanel_cl*) const override { return true; }
    void SetCultivationTarget(InGamePanel_cl*, int32_t, float x, float y, int32_t state, bool, bool) override
    {
        markers.push_back({x, y, state});
    }
    void RemoveCultivationTarget(InGamePanel_cl*, int32_t) override { ++removals; }
    struct Marker
    {
        float x;
        float y;
        int32_t state;
    };
    std::vector<Marker> markers;
    int32_t removals = 0;
};

TEST_F(BatchLayerGridTest, GrowthFromTwentyFiveToThirtyFiveShowsTheSecondPlantWithTheMarkerHigher)
{
    // Marker positions are screen positions, so the main context needs a size, a field of view and
    // a camera. The camera stands 500 units back and looks along +y at the pot.
    VisRenderContext_cl& context = *VisRenderContext_cl::GetMainRenderContext();
    context.SetSize(1280, 720);
    context.SetFOV(70.0f, 0.0f);
    context.GetCamera()->SetPosition(hkvVec3(0.0f, -500.0f, 100.0f));
    ASSERT_TRUE(context.GetCamera()->SetDirection(hkvVec3(0.0f, 1.0f, 0.0f)));
    NamedEntity("Flowerpot_Normal_A", hkvVec3());
    MarkerRecorder hud;
    CBatchLayer::SetPanelHost(&hud);
    STPollenInfo pot;
    pot.index = 1;
    pot.cultivationItem = static_cast<int32_t>(kGridSeed);
    // Projects a height above the pot with the same context, so the expected marker position
    // follows the camera settings and is not a fixed pixel value.
    auto screenHeightAt = [&](float z)
    {
        float x = 0.0f, y = 0.0f, depth = 0.0f;
        EXPECT_TRUE(context.Project2D(hkvVec3(0.0f, 0.0f, z), x, y, depth));
        return y;
    };
    // An empty name covers a missing display, plant or mesh, so a failed lookup fails the
    // comparison without a null access.
    auto plantModel = [&]
    {
        const CBatchLayer::PotDisplay* display = layer->FindPotDisplay(1);
        return display && display->plant && display->plant->GetMesh() ? std::string(display->plant->GetMesh()->GetFilename())
                                                                      : std::string();
    };

    layer->UpdatePotDisplay(1, 25.0f, &pot);
    EXPECT_NE(plantModel().find("Plant1.model"), std::string::npos);
    ASSERT_EQ(hud.markers.size(), 1u);
    EXPECT_EQ(hud.markers.back().state, 0);
    // The marker belongs at a height of 50 + 30 = 80 for the first plant. The second raises it to
    // 50 + 75 = 125, although the marker state stays 0.
    EXPECT_NEAR(hud.markers.back().y, screenHeightAt(50.0f + 30.0f), 0.01f);
    layer->UpdatePotDisplay(1, 35.0f, &pot);
    EXPECT_NE(plantModel().find("Plant2.model"), std::string::npos);
    ASSERT_EQ(hud.markers.size(), 2u);
    EXPECT_EQ(hud.markers.back().state, 0);
    EXPECT_NEAR(hud.markers.back().y, screenHeightAt(50.0f + 75.0f), 0.01f) << "lift 75 above 30";
    // The shown index counts from 0, so 1 is the second plant.
    EXPECT_EQ(layer->FindPotDisplay(1)->shown, 1);

    // Growth 0 hides the plant but keeps its entity. No marker is added, and the old one is
    // removed.
    layer->UpdatePotDisplay(1, 0.0f, &pot);
    EXPECT_EQ(layer->FindPotDisplay(1)->plant->GetVisibleBitmask(), 0u) << "no growth hides the plant";
    EXPECT_EQ(hud.markers.size(), 2u);
    EXPECT_GE(hud.removals, 1);
    layer->UpdatePotDisplay(1, 250.0f, &pot);
    EXPECT_NE(plantModel().find("Plant4.model"), std::string::npos) << "0 to 250 goes straight to the fourth";
    EXPECT_EQ(hud.markers.back().state, 2);
    // The set value changes the choice: growth 350 now shows the third plant with state 1, while
    // 250 without it gave the fourth with state 2.
    pot.values[1] = 1;
    layer->UpdatePotDisplay(1, 350.0f, &pot);
    EXPECT_NE(plantModel().find("Plant3.model"), std::string::npos) << "a helped pot keeps the third";
    EXPECT_EQ(hud.markers.back().state, 1);
    // The recorder is local and the render context is global, so both are put back for the tests
    // that follow.
    CBatchLayer::SetPanelHost(&RoomLayerPanel::GetInstance());
    context.SetSize(0, 0);
}

TEST_F(BatchLayerGridTest, TurningATwoByOneFromZeroToOneAtAnchorTwelveMovesItsAnchorToThree)
{
    layer->SetupRoom(kGridPlainRoom);
    layer->PlaceItem(7, kGridBench, 12, 0);
    CBatchObject* bench = layer->GetBatchObject(7);
    ASSERT_NE(bench, nullptr);
    layer->SelectObject(bench);
    // Entry 0 turns the piece forward and entry 4 back. The turn keeps cell 13 covered: 12 and 13
    // become 3 and 13, and the anchor is the lower id, 13 - 10 = 3.
    layer->OnArrangeMenu(0);
    EXPECT_EQ(bench->m_rotation, 1);
    EXPECT_EQ(bench->m_cellId, 3u);
    EXPECT_EQ(layer->GetFootprint(*bench), (std::vector<int32_t>{3, 13}));
    layer->OnArrangeMenu(4);
    EXPECT_EQ(bench->m_rotation, 0);
    EXPECT_EQ(bench->m_cellId, 12u) << "and back";
    layer->OnArrangeMenu(4);
    EXPECT_EQ(bench->m_rotation, 3) << "-1 wraps to 3";
    // Index 12 is column 2 of the second row on face 1. A turn would have room there, so the
    // unchanged rotation is due to the wall.
    layer->PlaceItem(8, kGridShelf, 1000012, 0);
    layer->SelectObject(layer->GetBatchObject(8));
    layer->OnArrangeMenu(0);
    EXPECT_EQ(layer->GetBatchObject(8)->m_rotation, 0) << "only floor pieces turn";
}

// The camera looks along -x at face 3 (the low-x wall) of the cut room, at the height of its lowest row.
TEST_F(BatchLayerGridTest, HoveringOverACutOutLightsTheRemainingCellsRedAndAClickPutsNothingDown)
{
    layer->SetupRoom(kGridCutRoom);
    layer->SetInputEnabled(true);
    layer->BeginPlaceItem(5, kGridShelf, 0);
    ASSERT_TRUE(layer->HasPending());
    // Columns along y at -175 + 50 k; k = 2, 3, 4 of the lowest two rows are cut out.
    EXPECT_EQ(layer->HoverAlong(hkvVec3(-100.0f, -100.0f, 26.0f), hkvVec3(-400.0f, -100.0f, 26.0f)), 3);
    EXPECT_EQ(layer->GetHighlightedCells(), (std::vector<int32_t>{3000001})) << "the cell beside it is cut out";
    // The remaining cell has no piece on it; it is blocked because the shelf lacks its second
    // cell.
    EXPECT_EQ(layer->FindCell(3000001)->m_state, CBatchCell::kBlocked);
    EXPECT_TRUE(layer->FindCell(3000001)->m_redEffect->IsVisible());
    auto* entity = static_cast<VAlphaStaticEntity_cl*>(layer->GetPendingObject().GetEntity());
    ASSERT_NE(entity, nullptr);
    EXPECT_TRUE(entity->IsActive_TempItem()) << "the piece in hand is red";
    layer->HandleInput(CBatchLayer::kInputLeftButton, 1);
    EXPECT_TRUE(layer->HasPending()) << "nothing is put down";
    EXPECT_EQ(layer->GetSelectedObject(), nullptr);

    // At y = 100 the shelf spans columns 5 and 6, with centres 75 and 125. Both exist, so they
    // turn free and the first becomes the anchor.
    EXPECT_EQ(layer->HoverAlong(hkvVec3(-100.0f, 100.0f, 26.0f), hkvVec3(-400.0f, 100.0f, 26.0f)), 3);
    EXPECT_EQ(layer->GetHighlightedCells(), (std::vector<int32_t>{3000005, 3000006}));
    EXPECT_EQ(layer->FindCell(3000001)->m_state, CBatchCell::kNormal) << "the last highlight is put back";
    EXPECT_EQ(layer->FindCell(3000005)->m_state, CBatchCell::kFree);
    EXPECT_EQ(layer->GetPendingObject().m_cellId, 3000005u);
    EXPECT_FALSE(entity->IsActive_TempItem());
    layer->HandleInput(CBatchLayer::kInputLeftButton, 1);
    EXPECT_FALSE(layer->HasPending());
    EXPECT_EQ(layer->GetSelectedObject(), &layer->GetEditObject());

    // Clears the shelf just put down, so the next hover starts without a selected piece.
    layer->CancelEdit();
    layer->BeginPlaceItem(6, kGridShelf, 0);
    // The ray stops at x = -200, short of the wall at -250, and runs level above the floor, so it
    // meets no face.
    EXPECT_EQ(layer->HoverAlong(hkvVec3(-100.0f, 100.0f, 26.0f), hkvVec3(-200.0f, 100.0f, 26.0f)), CBatchLayer::kNoFace);
    EXPECT_TRUE(layer->GetHighlightedCells().empty());
    layer->HandleInput(CBatchLayer::kInputLeftButton, 1);
    EXPECT_TRUE(layer->HasPending()) << "no face: still red in hand";
}

TEST_F(BatchLayerGridTest, HalfExtentsLieOnTheFacesPlaneAndTurnWithTheRotation)
{
    layer->SetupRoom(kGridPlainRoom);
    CBatchObject bench;
    // The size is set by hand, so the piece needs neither a furniture row nor a visual.
    bench.m_width = 2;
    bench.m_depth = 1;
    // Half of 2 * 50 is 50 and half of 1 * 50 is 25. The fixed 10 lies along the face's normal: z
    // on the floor, y on face 1 and x on face 3.
    EXPECT_EQ(layer->GetHalfExtents(bench, 0), hkvVec3(50.0f, 25.0f, 10.0f));
    EXPECT_EQ(layer->GetHalfExtents(bench, 1), hkvVec3(50.0f, 10.0f, 25.0f));
    EXPECT_EQ(layer->GetHalfExtents(bench, 3), hkvVec3(10.0f, 50.0f, 25.0f));
    bench.m_rotation = 1;
    // An odd turn swaps the two sides within the plane and leaves the 10 along the normal.
    EXPECT_EQ(layer->GetHalfExtents(bench, 0), hkvVec3(25.0f, 50.0f, 10.0f));
    // A rotation outside 0 to 3 gives no extent in the plane, and just the 10 along the normal
    // remains.
    bench.m_rotation = 5;
    EXPECT_EQ(layer->GetHalfExtents(bench, 0), hkvVec3(0.0f, 0.0f, 10.0f));
}
} // namespace
