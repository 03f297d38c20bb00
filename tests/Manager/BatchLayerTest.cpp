/*
 * Checks how CBatchLayer turns item and furniture rows into placed pieces, with tables, models and
 * one prefab written to a temporary data root. The fixture loads the rows into the table manager
 * and points the engine's file system at that root; the tests then place pieces by serial and
 * inspect the resulting CBatchObject, its entity or its prefab instance. The table manager and the
 * engine's entities, prefabs and data directories are shared by the whole process, so setup and
 * teardown must run in their given order to keep one test's pieces out of the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/Manager/CBatchLayer.h"
#include "GameClient/Manager/CBatchObject.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/Engine/VAlphaStaticEntity_cl.h"
#include "Platform/Engine/VDynamicMesh.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VPrefab.h"
#include "Platform/Engine/VisGame_cl.h"
#include "tests/Support/TableFiles.h"
#include "tests/Support/TempDir.h"

namespace
{
// Furniture: serial, item and furniture rows of the pieces the tests place.
constexpr uint32_t kFadingChair = 1;  // a model on the floor grid that the camera fades
// Its row differs from the chair's in the fade flag, so the pair shows that the flag decides.
constexpr uint32_t kSolidTable = 2;   // a model on the floor grid that it does not
constexpr uint32_t kFadingShelf = 3;  // a prefab on the wall grid that it fades
constexpr uint32_t kWallpaper = 4;    // an interior piece: no model of its own
constexpr uint32_t kNoFurniture = 5;  // an item whose furniture row is missing

// Item ids and furniture ids differ throughout: item 1 leads to furniture 100, so a lookup by the
// wrong id finds no row.
tb_Item FurnitureItem(uint32_t id, uint32_t furnitureId)
{
    tb_Item row;
    row.id = id;
    row.furnitureId = furnitureId;
    return row;
}

// The rows below use kind 0 with a .model file and kind 2 with a .vprefab file. The model name
// carries no extension: "Shelf" is found as Shelf.vprefab.
tb_Myroom_Furniture Furniture(uint32_t id, uint32_t kind, const char16_t* model, uint32_t category, uint32_t fade)
{
    tb_Myroom_Furniture row;
    row.id = id;
    row.visualKind = kind;
    row.modelName = model;
    row.category = category;
    row.cameraFade = fade;
    return row;
}

// The room's furnishing layer over real item and furniture rows, with model and prefab files in a data root.
class BatchLayerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The empty tables go first; written afterwards, they would replace the two filled ones.
        Testing::WriteEmptyTables(root);
        Testing::WriteTable(root, "tb_Item",
                            std::vector<tb_Item>{FurnitureItem(kFadingChair, 100), FurnitureItem(kSolidTable, 200),
                                                 FurnitureItem(kFadingShelf, 300), FurnitureItem(kWallpaper, 400),
                                                 FurnitureItem(kNoFurniture, 999)});
        // There is no row 999, which leaves the last item without furniture. The wallpaper has a
        // model name and a fade flag like the chair, so only its category 3 sets it apart.
        Testing::WriteTable(root, "tb_Myroom_Furniture",
                            std::vector<tb_Myroom_Furniture>{
                                Furniture(100, 0, u"Chair", 1, 1), Furniture(200, 0, u"Table", 1, 0),
                                Furniture(300, 2, u"Shelf", 2, 1), Furniture(400, 0, u"Paper", 3, 1)});
        // A failed load ends the setup here and skips the test body, while TearDown still runs.
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        Vision::File.RemoveAllDataDirectories();
        Vision::File.AddDataDirectory(root.Path());
        // Paper.model exists as well, so a wallpaper without a visual cannot be explained by a
        // missing file.
        for (const char* model : {"Chair.model", "Table.model", "Paper.model", "Board.model", "Lamp.model"})
            root.Write(model, "bbox 0 0 0 50 50 100\n");
        // The shelf's prefab: an alpha-drawn board and a plain lamp entity.
        root.Write("Shelf.vprefab", "entity VAlphaStaticEntity_cl Board.model 0 0 0\n"
                                    "entity VisBaseEntity_cl Lamp.model 0 0 0\n");
    }
    void TearDown() override
    {
        // The layer lets go of its pieces while their entities and prefab still exist; only then
        // are those removed.
        layer.ClearPlacedObjects();
        Vision::Game.RemoveAllEntities();
        VPrefabManager::GlobalManager().UnloadAll();
        Vision::File.RemoveAllDataDirectories();
    }

    // The object of the prefab's instance at the index.
    VisBaseEntity_cl* PrefabEntity(int64_t serial, size_t index) const
    {
        // Gives null for an unplaced serial, a piece without a prefab instance or an index past
        // its end. Indices follow the prefab file: 0 is the board, 1 the lamp.
        const CBatchObject* object = layer.GetBatchObject(serial);
        if (!object || !object->GetPrefabInstance() || object->GetPrefabInstance()->m_Instances.size() <= index)
            return nullptr;
        return static_cast<VisBaseEntity_cl*>(object->GetPrefabInstance()->m_Instances[index]);
    }

    // Declared before the layer, so the directory outlives it: members are destroyed in reverse
    // order.
    Testing::TempDir root;
    CBatchLayer layer{nullptr};
};

TEST_F(BatchLayerTest, OnlyPiecesWhoseFurnitureAsksForItAreCameraFadeObjects)
{
    for (uint32_t item : {kFadingChair, kSolidTable, kFadingShelf})
        layer.PlaceItem(item, item, 10, 0);
    ASSERT_EQ(layer.GetPlacedObjectCount(), 3u);
    // Shows the chair's own model file but was not created through the layer, so a match by mesh
    // name alone would wrongly accept it.
    VisBaseEntity_cl* stranger = Vision::Game.CreateEntity("VAlphaStaticEntity_cl", hkvVec3(), "Chair.model");
    ASSERT_NE(layer.GetBatchObject(kFadingChair)->GetEntity(), nullptr);
    ASSERT_NE(layer.GetBatchObject(kSolidTable)->GetEntity(), nullptr);
    // Index 1 being present implies that index 0 is too, so this one check covers both shelf
    // entities.
    ASSERT_NE(PrefabEntity(kFadingShelf, 1), nullptr);
    const struct
    {
        const char* name;
        const VisBaseEntity_cl* entity;
        bool fades;
    } cases[] = {
        {"the chair's model", layer.GetBatchObject(kFadingChair)->GetEntity(), true},
        {"the table's model", layer.GetBatchObject(kSolidTable)->GetEntity(), false},
        {"the shelf's alpha-drawn board", PrefabEntity(kFadingShelf, 0), true},
        {"the shelf's plain lamp", PrefabEntity(kFadingShelf, 1), false},
        {"furniture no placed piece owns", stranger, false},
        {"no entity", nullptr, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(layer.IsCameraFadeObject(c.entity), c.fades);
    }
}

TEST_F(BatchLayerTest, PlacingAnItemNeedsItsRowsAndGivesOnlyGridPiecesAModel)
{
    // Two different gaps: the first item has a row but no furniture, the second has no item row at
    // all.
    layer.PlaceItem(7, kNoFurniture, 10, 0);
    layer.PlaceItem(8, 12345, 10, 0);
    EXPECT_EQ(layer.GetPlacedObjectCount(), 0u) << "an item without its rows places nothing";

    // The piece is still recorded under its serial; it merely has nothing to show.
    layer.PlaceItem(9, kWallpaper, 0, 0);
    ASSERT_NE(layer.GetBatchObject(9), nullptr);
    EXPECT_FALSE(layer.GetBatchObject(9)->HasVisual()) << "the interior is not a model on the grid";

    layer.PlaceItem(10, kFadingChair, 42, 3);
    const CBatchObject* chair = layer.GetBatchObject(10);
    ASSERT_NE(chair, nullptr);
    EXPECT_EQ(chair->m_serial, 10);
    EXPECT_EQ(chair->m_itemId, kFadingChair);
    EXPECT_EQ(chair->m_cellId, 42u);
    EXPECT_EQ(chair->m_rotation, 3);
    VisBaseEntity_cl* chairModel = chair->GetEntity();
    ASSERT_NE(chairModel, nullptr);

    // The same serial moved keeps its model; another item under it shows that item's model.
    layer.PlaceItem(10, kFadingChair, 43, 0);
    EXPECT_EQ(layer.GetBatchObject(10)->GetEntity(), chairModel);
    EXPECT_EQ(layer.GetBatchObject(10)->m_cellId, 43u);
    // The chair's entity pointer is not used from here on, since replacing the item may remove
    // that entity.
    layer.PlaceItem(10, kSolidTable, 43, 0);
    const VisBaseEntity_cl* tableModel = layer.GetBatchObject(10)->GetEntity();
    ASSERT_NE(tableModel, nullptr);
    ASSERT_NE(tableModel->GetMesh(), nullptr);
    EXPECT_EQ(std::string(tableModel->GetMesh()->GetFilename()), "Table.model");
    // The serial was a fading chair before, so the answer has to follow the item now placed under
    // it.
    EXPECT_FALSE(layer.IsCameraFadeObject(tableModel));

    layer.ClearPlacedObjects();
    EXPECT_EQ(layer.GetPlacedObjectCount(), 0u);
    EXPECT_EQ(layer.GetBatchObject(10), nullptr);
}
} // namespace
