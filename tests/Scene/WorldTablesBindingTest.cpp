/*
 * Checks that rows written to table files reach the world loader, and that changing to such a
 * world requests its scene and its batch. SetUp() writes one district and one maze, loads them
 * into the fixture's own table manager and binds that manager; the tests then read through
 * GetWorldTables() and the world singletons. The binding has to follow a successful load. Names
 * shift on the way: a district's sceneName is read back as sceneFile, and its batchName as
 * sceneName.
 */
#include <gtest/gtest.h>

#include "GameClient/Manager/WorldTablesBinding.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "Platform/OS/Testing.h"
#include "tests/Scene/SceneTestFixture.h"
#include "tests/Support/TableFiles.h"

namespace
{
class WorldTablesBindingTest : public Testing::SceneTestFixture
{
protected:
    void SetUp() override
    {
        SceneTestFixture::SetUp();
        OS::Testing::SetMessageBoxEcho(false);
        // Comes before the two filled tables, which then replace their empty files; the other way
        // round the rows would be wiped.
        Testing::WriteEmptyTables(root);

        tb_district town{};
        town.id = -3;
        town.sceneName = u"Town_A";
        town.batchName = u"Town_A_Batch";
        town.musicName = u"BGM_Town";
        town.introCamera = u"Intro";
        town.mapName = u"Map_Town";
        town.worldFlag = 1;
        Testing::WriteTable<tb_district>(root, "tb_district", {town});

        tb_Maze_Info maze{};
        maze.id = 40001;
        maze.kind = 5;
        maze.graphicFlag = 1;
        maze.hotKeyLock = 1;
        maze.layerCode = 0x23;
        maze.linkValue = 77;
        maze.mapName = u"Map_Cave";
        maze.noItemUse = 1;
        maze.batchName = u"Cave_Batch";
        maze.sceneName = u"Cave";
        maze.scriptPath = u"Scripts\\Cave.lua";
        maze.musicName = u"BGM_Cave";
        maze.bossMusicName = u"BGM_Boss";
        Testing::WriteTable<tb_Maze_Info>(root, "tb_Maze_Info", {maze});

        // A failed assertion returns from SetUp(), so tables that did not load are not bound.
        ASSERT_TRUE(tables.LoadAll(Testing::TableRoot(root)));
        BindWorldTables(tables);
    }

    GameTableManager tables;
};

TEST_F(WorldTablesBindingTest, WorldLoadingReadsTheColumnsOfTheLoadedTables)
{
    const WorldTables& world = GetWorldTables();
    const WorldDistrictRow* town = world.District(-3);
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(town->sceneFile, u"Town_A");
    EXPECT_EQ(town->sceneName, u"Town_A_Batch");
    EXPECT_EQ(town->musicName, u"BGM_Town");
    EXPECT_EQ(town->introCamera, u"Intro");
    EXPECT_EQ(town->mapName, u"Map_Town");
    EXPECT_EQ(town->worldFlag, 1);
    EXPECT_EQ(world.District(-3), town) << "a row stays where it was handed out";
    // The sign is part of the id: -3 has a row and 3 has none.
    EXPECT_EQ(world.District(3), nullptr);

    const WorldMazeRow* cave = world.Maze(40001);
    ASSERT_NE(cave, nullptr);
    EXPECT_EQ(cave->mazeType, 5);
    EXPECT_EQ(cave->layerCode, 0x23);
    EXPECT_EQ(cave->graphicFlag, 1);
    EXPECT_EQ(cave->hotKeyLock, 1);
    EXPECT_EQ(cave->linkValue, 77);
    EXPECT_EQ(cave->mapName, u"Map_Cave");
    EXPECT_EQ(cave->worldFlag, 1);
    EXPECT_EQ(cave->sceneFile, u"Cave");
    EXPECT_EQ(cave->batchName, u"Cave_Batch");
    EXPECT_EQ(cave->scriptPath, u"Scripts\\Cave.lua");
    EXPECT_EQ(cave->musicName, u"BGM_Cave");
    EXPECT_EQ(cave->bossMusicName, u"BGM_Boss");

    // The first argument chooses the table, 0 for districts and 1 for mazes.
    EXPECT_EQ(WorldResourceHandler::GetInstance().GetSceneFileName(0, -3), "World/Scenes/Town_A.vscene");
    EXPECT_EQ(WorldResourceHandler::GetInstance().GetSceneFileName(1, 40001), "World/Scenes/Cave.vscene");
}

TEST_F(WorldTablesBindingTest, ADistrictFromTheTablesLoadsItsSceneAndBatch)
{
    root.Write("World/Scenes/Town_A.vscene", "scene");
    root.Write("World/Table/Town_A_Batch.bat", "");
    ASSERT_TRUE(GameWorldManager::GetInstance().ChangeWorld(-3));
    WorldResourceHandler::GetInstance().Update();
    EXPECT_EQ(WorldResourceHandler::GetInstance().GetRequestedScenes().back(), "World/Scenes/Town_A.vscene");
    const auto& batches = VGamePlugInSceneManager::GetInstance().GetBatchRequests();
    ASSERT_EQ(batches.size(), 1u);
    // The request is spelled with backslashes, although the file was written with forward slashes,
    // so the comparison has to use them too.
    EXPECT_EQ(batches[0].path, "World\\Table\\Town_A_Batch.bat");
}
} // namespace
