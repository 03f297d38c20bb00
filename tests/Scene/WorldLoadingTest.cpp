#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Scene/LoadingScene.h"
#include "GameClient/Scene/SimpleScene.h"
#include "GameClient/System/GameScriptManager.h"
#include "GameClient/System/GameSoundSystem.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/UI/Dungeon/EntranceRules.h"
#include "GameClient/UI/Dungeon/InfiniteTowerEnterUI_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/SystemOption.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/VMazeEscapeBox.h"
#include "Platform/GamePlugin/VSectorBox.h"
#include "Platform/Sound/VFmodEvent.h"
#include "Platform/Sound/VFmodManager.h"
#include "Platform/Sound/VFmodMusicSystem.h"
#include "tests/Scene/SceneTestFixture.h"
#include "tests/Support/InGameUI.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/PlateShaders.h"

namespace
{
using Testing::SceneTestFixture;

class WorldLoadingTest : public SceneTestFixture
{
protected:
    GameWorldManager& world = GameWorldManager::GetInstance();
    WorldResourceHandler& resources = WorldResourceHandler::GetInstance();
    VGamePlugInSceneManager& plugin = VGamePlugInSceneManager::GetInstance();

    void AddMaze(uint16_t id, const std::u16string& batch, uint8_t layerCode)
    {
        mazes[id] = MazeRow(id, 2, batch);
        mazes[id].layerCode = layerCode;
        mazes[id].scriptPath = u"Scripts/Maze/" + batch + u".lua";
        WriteWorldTables();
        const std::string narrow(batch.begin(), batch.end());
        root.Write("World/Scenes/" + narrow + ".vscene", "scene");
        root.Write("World/Table/" + narrow + ".bat", "box 5 1 0 0 0 10 10 10 uistring=300\n");
        root.Write("Scripts/Scene/" + narrow + ".lua", "-- maze");
    }

    // Reloads the fixture's tables (the armed player's and the world rows) with the rows `add` puts in.
    template <class Add> void ReloadTables(Add add)
    {
        Testing::CharacterTableRows rows = Testing::WeaponItemRows(kWeaponItem);
        add(rows);
        characterTables.reset();
        characterTables = std::make_unique<Testing::CharacterTables>(rows);
        WriteWorldTables();
    }

    // A tb_Maze_Portal row of portal type 0: a maze entrance.
    void ServeMazePortal(uint16_t id)
    {
        tb_Maze_Portal portal{};
        portal.id = id;
        ReloadTables([&](Testing::CharacterTableRows& rows) { rows.mazePortals = {portal}; });
    }
};

TEST_F(WorldLoadingTest, ADistrictLoadsItsBatchPortalNamesAndSceneScript)
{
    AddDistrict(2, u"Town", "box 5 11 0 0 0 10 10 10 uistring=300\nbox 5 12 20 0 0 30 10 10\n");
    root.Write("Scripts/Scene/Town.lua", "-- town");
    Testing::InGameUI ui;
    ui.uiText.texts[300] = u"To the field";
    ui.uiText.Load();
    const Testing::PlateShaders plateShaders;
    HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>();
    ASSERT_NE(hud, nullptr);
    // The HUD's movie has bound its callbacks, as once the in-game panel has loaded it: plates may be made.
    hud->RegisterCallbacks();

    LocalPlayer().ScriptServices().AddTutorialActionSkill(4);
    LocalPlayer().SetTutorialLock(1);
    LocalPlayer().ChangeBattlePose(1, 0);
    LocalPlayer().SetStatus(OBJ_STATUS_DEATH);
    ASSERT_TRUE(world.ChangeWorld(2));
    EXPECT_EQ(world.GetLoadState(), GameWorldManager::kLoading);
    EXPECT_EQ(CGeneral::GetInstance()->m_iUserLock, 1);
    EXPECT_TRUE(vHavokAiModule::GetInstance().IsSimulationPaused());
    resources.Update();

    EXPECT_EQ(world.GetLoadState(), GameWorldManager::kSceneLoaded);
    ASSERT_EQ(plugin.GetBatchRequests().size(), 1u);
    EXPECT_EQ(plugin.GetBatchRequests()[0].path, "World\\Table\\Town.bat");
    const EntityHeadUpDisplay* plate = hud->FindHeadUpDisplay(11, HeadUpDisplay_cl::kPortalNameList);
    ASSERT_NE(plate, nullptr) << "the portal with a UI string gets its name";
    EXPECT_EQ(plate->GetStat().text5, u"To the field");
    EXPECT_EQ(hud->FindHeadUpDisplay(12, HeadUpDisplay_cl::kPortalNameList), nullptr) << "the other none";
    EXPECT_EQ(GameScriptManager::GetInstance().GetSceneScriptPath(), "Scripts/Scene/Town.lua");
    EXPECT_EQ(GameWorldManager::s_currentWorldKind, GameWorldManager::kDistrict);
    EXPECT_EQ(GameWorldManager::s_currentWorldId, 2);
    EXPECT_EQ(CGeneral::GetInstance()->m_iUserLock, 0);
    EXPECT_EQ(CGeneral::GetInstance()->m_iWorldReady, 1);
    EXPECT_FALSE(vHavokAiModule::GetInstance().IsSimulationPaused());
    EXPECT_TRUE(LocalPlayer().ScriptServices().GetTutorialActions().empty())
        << "every district starts with an empty tutorial list";
    EXPECT_FALSE(LocalPlayer().KeyInput().IsTutorialLocked()) << "and without the tutorial's lock";
    EXPECT_FALSE(LocalPlayer().IsStatus(OBJ_STATUS_DEATH)) << "the player arrives alive";
    EXPECT_EQ(LocalPlayer().Stance().GetBattlePose(), 0) << "and out of its battle pose";
}

TEST_F(WorldLoadingTest, AMazeLoadsItsNavigationMeshAndTheWorldKindsFollow)
{
    AddDistrict(-3, u"Camp");
    AddMaze(20001, u"Cave", 2);
    ASSERT_TRUE(world.ChangeMaze(20001));
    resources.Update();
    ASSERT_EQ(plugin.GetBatchRequests().size(), 1u);
    EXPECT_EQ(plugin.GetBatchRequests()[0].path, "World\\Table\\Cave.bat");
    EXPECT_EQ(plugin.GetBatchRequests()[0].layer, 2);
    EXPECT_EQ(plugin.GetBatchRequests()[0].mask, (1 << 3) | 1) << "layer 2 with the base bit";
    EXPECT_EQ(vHavokAiModule::GetInstance().GetRequestedNavMeshes(),
              std::vector<std::string>{"World\\Navmesh\\Cave.hkt"});
    EXPECT_EQ(GameScriptManager::GetInstance().GetSceneScriptPath(), "Scripts/Scene/Cave.lua");
    EXPECT_EQ(GameWorldManager::s_currentWorldId, 20001);
    EXPECT_EQ(resources.m_currentWorldId, 20001) << "the loaded maze is the current map";
    EXPECT_TRUE(CPacketParser::GetInstance().IsInMaze()) << "the requests and actions learn of the maze";
    EXPECT_EQ(resources.m_mazeKind, 2) << "the maze row's kind";

    ASSERT_TRUE(world.ChangeWorld(-3));
    resources.Update();
    EXPECT_EQ(GameWorldManager::s_previousWorldKind, GameWorldManager::kMaze);
    EXPECT_EQ(GameWorldManager::s_currentWorldKind, GameWorldManager::kDistrict);
    EXPECT_EQ(GameWorldManager::s_currentWorldId, -3);
    EXPECT_EQ(resources.m_currentWorldId, -3);
    EXPECT_FALSE(CPacketParser::GetInstance().IsInMaze());
    EXPECT_EQ(resources.m_mazeKind, 14) << "a district has no maze kind, whatever the maze before had";
}

// Arriving in a maze, in the own room the player casts no shadow, elsewhere its own with real shadows and the shadow
// expression's otherwise.
TEST_F(WorldLoadingTest, AMazeGivesThePlayerItsShadowByItsKindAndTheShadowSetting)
{
    AddDistrict(-3, u"Camp");
    struct Case
    {
        uint8_t kind;
        int32_t shadowExpression;
        bool ownShadow;
        bool drawnByExpression;
    };
    SystemOption& graphics = SystemOption::GetInstance();
    uint16_t id = 20001;
    for (const Case& c : {Case{6, 1, false, false}, Case{6, 0, false, false}, Case{1, 0, false, true},
                          Case{7, 1, true, false}, Case{2, 1, true, false}, Case{2, 0, false, true}})
    {
        AddMaze(id, u"Cave", 0);
        mazes[id].kind = c.kind;
        WriteWorldTables();
        graphics.SetShadowExpression(c.shadowExpression);
        graphics.ForgetShadowCasters();
        LocalPlayer().EnableShadow(c.ownShadow ? 0 : 1);
        ASSERT_TRUE(world.ChangeMaze(id));
        resources.Update();
        ASSERT_EQ(GameWorldManager::s_currentWorldId, id);
        EXPECT_EQ(LocalPlayer().IsShadowEnabled(), c.ownShadow) << int32_t{c.kind} << " " << c.shadowExpression;
        bool named = false;
        EXPECT_EQ(graphics.CastsShadow(&LocalPlayer(), &named), c.drawnByExpression) << int32_t{c.kind};
        EXPECT_TRUE(named) << "the player joins or leaves the shadow expression";
        ASSERT_TRUE(world.ChangeWorld(-3));
        resources.Update();
        ++id;
    }
    graphics.SetShadowExpression(0);
    graphics.ForgetShadowCasters();
}

// Arriving in a maze the player stands in its battle pose, but in the own room (6), the tutorial (1) and the tower
// (7), whatever pose it had before.
TEST_F(WorldLoadingTest, AMazeStandsThePlayerInOrOutOfItsBattlePoseByItsKind)
{
    AddDistrict(-3, u"Camp");
    struct Case
    {
        uint8_t kind;
        uint8_t pose;
    };
    uint16_t id = 20101;
    for (const Case& c : {Case{6, 0}, Case{1, 0}, Case{7, 0}, Case{0, 1}, Case{2, 1}, Case{9, 1}, Case{12, 1}})
    {
        AddMaze(id, u"Cave", 0);
        mazes[id].kind = c.kind;
        WriteWorldTables();
        LocalPlayer().ChangeBattlePose(c.pose == 0 ? 1 : 0, 0);
        ASSERT_TRUE(world.ChangeMaze(id));
        resources.Update();
        ASSERT_EQ(GameWorldManager::s_currentWorldId, id);
        EXPECT_EQ(LocalPlayer().Stance().GetBattlePose(), c.pose) << int32_t{c.kind};
        ASSERT_TRUE(world.ChangeWorld(-3));
        resources.Update();
        EXPECT_EQ(LocalPlayer().Stance().GetBattlePose(), 0) << "a district takes the pose away again";
        ++id;
    }
}

// The unity event has as many steps as the maze's tb_Unity_Event row has before its first 0 (of the first 15), and
// always at least one.
TEST_F(WorldLoadingTest, TheUnityEventCountsTheStepsOfTheMazesRowUpToTheFirstZero)
{
    AddMaze(20001, u"Cave", 2);
    ASSERT_TRUE(world.ChangeMaze(20001));
    resources.Update();
    const auto steps = [](std::initializer_list<uint16_t> values)
    {
        tb_Unity_Event row{};
        row.id = 20001;
        std::copy(values.begin(), values.end(), row.f2_17.begin());
        return std::vector<tb_Unity_Event>{row};
    };
    const struct
    {
        const char* name;
        std::vector<tb_Unity_Event> rows;
        int32_t count;
    } cases[] = {
        {"no row", {}, 1},
        {"three steps", steps({5, 6, 0xFFFF, 0, 9}), 3},
        {"a first step of 0", steps({0, 6}), 1},
        {"sixteen steps, of which 15 count", steps({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}), 15},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ReloadTables([&](Testing::CharacterTableRows& rows) { rows.unityEvents = c.rows; });
        world.UpdateUnityEventStepCount();
        EXPECT_EQ(world.GetUnityEventStepCount(), c.count);
    }
}

TEST_F(WorldLoadingTest, AMazesEscapeBoxNamesItsDistrictAPortalItsEpisodesAndASectorBoxItsSectorType)
{
    AddMaze(20003, u"Keep", 1);
    root.Write("World/Table/Keep.bat", "box 10 4 0 0 0 10 10 10 field=3\n"
                                       "box 5 5 20 0 0 30 10 10 openepisode=7 completeepisode=8 nextsector=6\n"
                                       "box 7 6 40 0 0 50 10 10 sectortype=1\n");
    ASSERT_TRUE(world.ChangeMaze(20003));
    resources.Update();
    const std::vector<VEventBox*> escapes = plugin.GetSortedEventBoxes(VEventBox::kMazeEscape);
    ASSERT_EQ(escapes.size(), 1u);
    const auto* escape = dynamic_cast<const VMazeEscapeBox*>(escapes[0]);
    ASSERT_NE(escape, nullptr) << "an escape box has a class of its own";
    EXPECT_EQ(escape->GetField(), 3);
    const std::vector<VEventBox*> portals = plugin.GetSortedEventBoxes(VEventBox::kPortal);
    ASSERT_EQ(portals.size(), 1u);
    EXPECT_EQ(portals[0]->GetOpenEpisode(), 7u);
    EXPECT_EQ(portals[0]->GetCompleteEpisode(), 8u);
    EXPECT_EQ(portals[0]->GetNextSectorID(), 6) << "the sector the portal leads into";
    const auto* sector = dynamic_cast<const VSectorBox*>(plugin.FindEventBox(6));
    ASSERT_NE(sector, nullptr) << "a sector box has a class of its own";
    EXPECT_EQ(sector->GetSectorType(), VSectorBox::kBossSector);
}

TEST_F(WorldLoadingTest, TheSectorTypeBelongsToSectorBoxesOnly)
{
    AddMaze(20004, u"Hold", 1);
    root.Write("World/Table/Hold.bat", "box 6 4 0 0 0 10 10 10 sectortype=1\n");
    static_cast<void>(world.ChangeMaze(20004));
    resources.Update();
    EXPECT_EQ(plugin.FindEventBox(4), nullptr) << "the batch with a key its box does not know is refused";
}

// A district's engine scene is its scene name and its batch its batch name; a maze's scene file is its scene
// name too.
TEST_F(WorldLoadingTest, ADistrictLoadsTheSceneOfItsSceneNameAndTheBatchOfItsBatchName)
{
    districts[-3] = DistrictRow(-3, u"Town_A");
    districts[-3].batchName = u"Town_A_Batch";
    mazes[40001] = MazeRow(40001, 5, u"Cave");
    mazes[40001].batchName = u"Cave_Batch";
    WriteWorldTables();
    root.Write("World/Scenes/Town_A.vscene", "scene");
    root.Write("World/Table/Town_A_Batch.bat", "");
    ASSERT_TRUE(world.ChangeWorld(-3));
    resources.Update();
    EXPECT_EQ(resources.GetRequestedScenes().back(), "World/Scenes/Town_A.vscene");
    const auto& batches = plugin.GetBatchRequests();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].path, "World\\Table\\Town_A_Batch.bat");
    EXPECT_EQ(resources.GetSceneFileName(1, 40001), "World/Scenes/Cave.vscene");
    EXPECT_EQ(resources.GetSceneFileName(1, 40002), "");
}

// The packet parser's world flag is set unless the district's flag byte or the maze's no-item-use byte is 1.
TEST_F(WorldLoadingTest, TheWorldFlagIsClearWhereTheDistrictsFlagOrTheMazesNoItemUseByteIsOne)
{
    districts[7] = DistrictRow(7, u"Flagged");
    districts[7].worldFlag = 1;
    districts[8] = DistrictRow(8, u"Plain");
    mazes[20007] = MazeRow(20007, 2, u"NoItems");
    mazes[20007].noItemUse = 1;
    mazes[20008] = MazeRow(20008, 2, u"Items");
    WriteWorldTables();
    const struct
    {
        int32_t world;
        int32_t flag;
    } cases[] = {{7, 0}, {8, 1}, {20007, 0}, {20008, 1}, {99, 1}};
    CPacketParser& parser = CPacketParser::GetInstance();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.world);
        parser.UpdateWorldFlag(c.world);
        EXPECT_EQ(parser.GetWorldFlag(), c.flag);
    }
}

TEST_F(WorldLoadingTest, AMazeWithoutItsBatchMeshAndScriptLoadsAndNamesEachMissingFile)
{
    mazes[20002] = MazeRow(20002, 2, u"Bare");
    mazes[20002].layerCode = 1;
    mazes[20002].scriptPath = u"Bare";
    WriteWorldTables();
    root.Write("World/Scenes/Bare.vscene", "scene");
    Testing::LogCapture& log = CaptureLog();

    ASSERT_TRUE(world.ChangeMaze(20002));
    resources.Update();

    EXPECT_TRUE(log.Contains("LoadBatch>> Missing batch(World\\Table\\Bare.bat)"));
    EXPECT_TRUE(log.Contains("LoadNavMeshDeprecated>> Missing navigation mesh(World\\Navmesh\\Bare.hkt)"));
    EXPECT_TRUE(log.Contains("RunSceneScript>> Missing scene script(Scripts/Scene/Bare.lua)"));
    EXPECT_EQ(GameWorldManager::s_currentWorldId, 20002);
    EXPECT_EQ(CGeneral::GetInstance()->m_iWorldReady, 1);
}

TEST_F(WorldLoadingTest, ARefusedSceneLeavesLoadStateThreeWithTheRowSet)
{
    districts[5] = DistrictRow(5, u"Missing");
    WriteWorldTables();
    EXPECT_FALSE(world.ChangeWorld(5));
    EXPECT_EQ(world.GetLoadState(), GameWorldManager::kLoadRefused);
    ASSERT_NE(world.GetDistrictRow(), nullptr);
    EXPECT_EQ(world.GetDistrictRow()->id, 5);
    EXPECT_EQ(resources.GetRequestedScenes(), std::vector<std::string>{"World/Scenes/Missing.vscene"});
}

TEST_F(WorldLoadingTest, TheWorldRowsFollowTheTablesWhenTheyChangeUnderASetWorld)
{
    AddDistrict(4, u"Town");
    ASSERT_TRUE(world.ChangeWorld(4));
    districts.erase(4);
    WriteWorldTables();
    EXPECT_EQ(world.GetDistrictRow(), nullptr);
    EXPECT_EQ(world.GetWorldBGMName(), nullptr);
    districts[4] = DistrictRow(4, u"Town");
    districts[4].musicName = u"Rain";
    WriteWorldTables();
    ASSERT_NE(world.GetDistrictRow(), nullptr);
    EXPECT_EQ(world.GetDistrictRow()->musicName, u"Rain");

    AddMaze(20003, u"Cave", 2);
    ASSERT_TRUE(world.ChangeMaze(20003));
    mazes.erase(20003);
    WriteWorldTables();
    EXPECT_EQ(world.GetMazeRow(), nullptr);
    EXPECT_EQ(world.GetDistrictRow(), nullptr);
    EXPECT_EQ(world.GetCurrentMazeType(), 0);
}

// The maze's kind, which the frame asks for many times, follows the maze the world moves to and the tables loaded
// again under the same maze.
TEST_F(WorldLoadingTest, TheMazesKindFollowsTheMazeEnteredAndTheTablesLoadedAgain)
{
    AddMaze(20001, u"Cave", 2);
    AddMaze(20002, u"Deep", 2);
    mazes[20002].kind = 5;
    WriteWorldTables();
    const auto expectKind = [&](uint8_t kind, const char* when)
    {
        resources.Update();
        EXPECT_TRUE(world.IsInMazeOfType(kind)) << when;
        EXPECT_EQ(world.GetCurrentMazeType(), kind) << when;
        EXPECT_EQ(resources.GetMazeKind(), kind) << when;
    };
    ASSERT_TRUE(world.ChangeMaze(20001));
    expectKind(2, "the first maze");
    ASSERT_TRUE(world.ChangeMaze(20002));
    expectKind(5, "the second maze");
    mazes[20002].kind = 7;
    WriteWorldTables();
    expectKind(7, "the second maze's row changed in the tables loaded again");
}

TEST_F(WorldLoadingTest, AOneCharacterSceneNameLoadsNoBatchAndNoScript)
{
    AddDistrict(4, u"X");
    root.Write("Scripts/Scene/X.lua", "-- never");
    ASSERT_TRUE(world.ChangeWorld(4));
    resources.Update();
    EXPECT_TRUE(plugin.GetBatchRequests().empty());
    EXPECT_TRUE(GameScriptManager::GetInstance().GetSceneScriptPath().empty());
    EXPECT_EQ(GameWorldManager::s_currentWorldId, 4);
}

TEST_F(WorldLoadingTest, APortalEnteredWithoutAWeaponGivesTheRefusal)
{
    Testing::InGameUI chat;
    chat.uiText.texts[55016] = u"Only the armed may pass";
    chat.uiText.Load();
    AddDistrict(2, u"Town", "box 5 11 0 0 0 10 10 10 jump=1 gui=4 showgui=1\n");
    ASSERT_TRUE(world.ChangeWorld(2));
    resources.Update();
    LocalPlayer().EquipChange(CharacterEquipmentModels::kWeaponSlot, 0);
    bool opened = false;
    GetSceneEnvironment().openMazeEntrance = [&](int32_t, int32_t) { return opened = true; };
    LocalPlayer().SetPosition(hkvVec3(5, 5, 5));
    world.Update(0.1f);
    EXPECT_EQ(chat.Texts(), std::vector<std::u16string>{u"Only the armed may pass"});
    EXPECT_FALSE(opened);
    EXPECT_EQ(world.GetCurrentPortalBoxId(), 11);
}

TEST_F(WorldLoadingTest, AnArmedPlayerPassesThePortalsThatAskForAWeapon)
{
    const Testing::InGameUI chat;
    ServeMazePortal(4);
    std::vector<std::string> opened;
    GetSceneEnvironment().openMazeEntrance = [&](int32_t, int32_t) { return opened.push_back("maze"), true; };
    // The tower's entrance opens in the play scene over its movie.
    InfiniteTowerEnterUI_cl* entrance = FindDialog<InfiniteTowerEnterUI_cl>();
    ASSERT_NE(entrance, nullptr);
    EntranceRules::SetPlaySceneQueries({.playSceneExists = [] { return true; }});
    entrance->StoreDictionaryValue(InfiniteTowerEnterUI_cl::kRootClip,
                                   Testing::LoadSampleClip("steelgraveenterance", InfiniteTowerEnterUI_cl::kRootClip));
    const struct
    {
        const char* name;
        const char* box;
        std::vector<std::string> opened;
    } cases[] = {
        {"maze entrance", "box 5 11 0 0 0 10 10 10 jump=1 gui=4 showgui=1\n", {"maze"}},
        {"raid portal", "box 5 11 0 0 0 10 10 10 jump=5 map=10003\n", {}},
        {"tower portal", "box 5 11 0 0 0 10 10 10 jump=6\n", {"tower"}},
    };
    int16_t district = 20;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        opened.clear();
        LocalPlayer().LocalEventBoxes().SetPortalBoxId(-1);
        LocalPlayer().SetPosition(hkvVec3(50, 50, 50));
        AddDistrict(++district, u"Town", c.box);
        ASSERT_TRUE(world.ChangeWorld(district));
        resources.Update();
        LocalPlayer().SetPosition(hkvVec3(5, 5, 5));
        world.Update(0.1f);
        if (InfiniteTowerEnterUI_cl* tower = FindDialog<InfiniteTowerEnterUI_cl>(); tower && tower->IsOpen())
        {
            opened.push_back("tower");
            tower->SetOpenUI(false, false);
        }
        EXPECT_TRUE(chat.Texts().empty()) << "no refusal";
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(LocalPlayer().LocalEventBoxes().GetPortalBoxId(), 11) << "the player is held at the portal";
    }
    entrance->RemoveDictionaryEntry(InfiniteTowerEnterUI_cl::kRootClip);
    EntranceRules::SetPlaySceneQueries({});
}

TEST_F(WorldLoadingTest, ALuaFunctionBoxRunsOncePerLoad)
{
    AddDistrict(2, u"Town", "box 11 21 0 0 0 10 10 10 kind=0 function=OnGate\n");
    root.Write("Scripts/Scene/Gate.lua", "function OnGate(id, kind) return id == 21 and kind == 0 end\n");
    ASSERT_TRUE(GameScriptManager::GetInstance().LoadSceneScript("Scripts/Scene/Gate.lua"));
    Testing::LogCapture& log = CaptureLog();
    for (int load = 0; load < 2; ++load)
    {
        ASSERT_TRUE(world.ChangeWorld(2));
        resources.Update();
        VEventBox* box = plugin.FindEventBox(21);
        ASSERT_NE(box, nullptr);
        plugin.FireCollision(box, true);
        plugin.FireCollision(box, false);
        plugin.FireCollision(box, true);
    }
    GameScriptManager::GetInstance().UnloadSceneScript();
    const std::vector<std::string> lines = log.Lines();
    EXPECT_EQ(
        std::count(lines.begin(), lines.end(), "eEventBoxType_LuaFunction Call --> Result(1), FunctionName(OnGate)"),
        2);
}

TEST_F(WorldLoadingTest, GroundHeightAtTheLowestBoundary)
{
    struct Case
    {
        const char* name;
        float ground;
        bool found;
        float z;
    };
    const Case cases[] = {
        {"hit at -1000 is still ground", -1000.0f, true, -998.0f},
        {"hit at -1002 is below the lowest ground", -1002.0f, false, -1000.0f},
        {"flat ground", 0.0f, true, 2.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
        VisCollisionToolkit_cl::GetInstance().AddSurface({-50, -50, 50, 50, c.ground, VisGroundSurface::kMesh, "", 0});
        hkvVec3 position(0, 0, c.ground + 100.0f);
        EXPECT_EQ(world.GetGroundHeight(position, 200.0f), c.found);
        EXPECT_FLOAT_EQ(position.z, c.z);
    }
    hkvVec3 high(0, 0, 201.0f);
    VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
    VisCollisionToolkit_cl::GetInstance().AddSurface({-50, -50, 50, 50, 0.0f, VisGroundSurface::kMesh, "", 0});
    EXPECT_FALSE(world.GetGroundHeight(high, 200.0f));
    EXPECT_FLOAT_EQ(high.z, 201.0f);
}

TEST_F(WorldLoadingTest, GroundMaterialFromTheSurfaceText)
{
    const std::pair<const char*, int32_t> cases[] = {
        {"MaterialID(7)", 7}, {"materialid(0)", -1}, {"a;materialid(3);material id(5)", 3}, {"material id(5)", 5}};
    for (const auto& [text, expected] : cases)
    {
        SCOPED_TRACE(text);
        VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
        VisCollisionToolkit_cl::GetInstance().AddSurface({-50, -50, 50, 50, 0.0f, VisGroundSurface::kMesh, text, 0});
        hkvVec3 position(0, 0, 10);
        int32_t material = 0;
        EXPECT_EQ(world.GetGroundMaterial(position, material), expected > 0);
        EXPECT_EQ(material, expected);
    }
}

// A maze portal asks the real party: a member who does not lead is refused (its leader takes the party in), a
// leader and a player on its own open the entrance; while another member is online in a maze the party may follow
// into (kinds 0, 2, 8 and 9), the portal asks for that maze instead, for leader and member alike.
TEST_F(WorldLoadingTest, APartyMemberAtAMazePortalIsInAPartyAndOnlyItsLeaderOpensTheEntrance)
{
    Testing::InGameUI chat;
    constexpr uint16_t kFollowableMaze = 12;
    constexpr uint16_t kSoloMaze = 13;
    mazes[kFollowableMaze] = MazeRow(kFollowableMaze, 8, u"Cave");
    mazes[kSoloMaze] = MazeRow(kSoloMaze, 1, u"Trial");
    ServeMazePortal(4);
    chat.uiText.texts[55019] = u"Only the leader opens the maze";
    chat.uiText.Load();
    bool opened = false;
    GetSceneEnvironment().openMazeEntrance = [&](int32_t, int32_t) { return opened = true; };
    CParty& party = CParty::GetInstance();
    constexpr uint32_t kOtherMember = 8;
    const struct
    {
        const char* name;
        uint32_t leader; // 0: no party
        int32_t otherMemberMap;
        bool otherMemberOnline;
        bool opens;
        std::vector<std::u16string> chat;
    } cases[] = {
        {"member", kOtherMember, 30001, true, false, {u"Only the leader opens the maze"}},
        {"leader", kLocalPlayerId, 30001, true, true, {}},
        {"alone", 0, 30001, true, true, {}},
        {"member, the other in a maze", kOtherMember, kFollowableMaze, true, false, {}},
        {"leader, the other in a maze", kLocalPlayerId, kFollowableMaze, true, false, {}},
        {"member, the other offline in a maze", kOtherMember, kFollowableMaze, false, false,
         {u"Only the leader opens the maze"}},
        {"leader, the other in a maze of its own", kLocalPlayerId, kSoloMaze, true, true, {}},
    };
    int16_t district = 30;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        party.DeleteParty();
        if (c.leader != 0)
        {
            party.AddMember(SPartyInfo{.entry = SPartyInfo::kMessageEntry, .memberId = kLocalPlayerId});
            party.AddMember(SPartyInfo{.entry = SPartyInfo::kMessageEntry,
                                       .memberId = kOtherMember,
                                       .mapId = c.otherMemberMap,
                                       .login = c.otherMemberOnline});
            party.ChangePartyLeader(c.leader);
        }
        opened = false;
        chat.Skip();
        LocalPlayer().SetPosition(hkvVec3(50, 50, 50));
        AddDistrict(++district, u"Town", "box 5 11 0 0 0 10 10 10 jump=1 gui=4 showgui=1\n");
        ASSERT_TRUE(world.ChangeWorld(district));
        resources.Update();
        LocalPlayer().SetPosition(hkvVec3(5, 5, 5));
        world.Update(0.1f);
        EXPECT_EQ(opened, c.opens);
        EXPECT_EQ(chat.Texts(), c.chat);
    }
    party.DeleteParty();
}

// The sound events that play, by name.
std::vector<std::string> PlayingSounds()
{
    std::vector<std::string> names;
    for (const auto& event : VFmodManager::GlobalManager().GetEvents())
        if (event->IsPlaying()) names.push_back(event->GetEventName());
    return names;
}

TEST_F(WorldLoadingTest, EachWorldPlaysItsOwnMusicOrStopsTheOldOne)
{
    GameSoundSystem::GetInstance().Release();
    VFmodMusicSystem& music = *VFmodManager::GlobalManager().GetMusicSystem();
    music.AddCue("Battle");
    AddDistrict(2, u"Town");
    AddDistrict(3, u"Quiet");
    districts[3].musicName = u"";
    AddDistrict(4, u"Harbour");
    AddMaze(20005, u"Arena", 0);
    mazes[20005].kind = 5;
    mazes[20005].musicName = u"Battle";
    WriteWorldTables();
    struct Case
    {
        bool maze;
        int32_t id;
        std::vector<std::string> playing;
        const char* cue;
        int32_t musicMode;
    };
    const Case cases[] = {{true, 20005, {}, "Battle", 1},
                          {false, 2, {"BGM_Town"}, nullptr, 0},
                          {false, 4, {"BGM_Harbour"}, nullptr, 0},
                          {false, 3, {}, nullptr, 0}};
    for (const Case& change : cases)
    {
        SCOPED_TRACE(change.id);
        ASSERT_TRUE(change.maze ? world.ChangeMaze(change.id) : world.ChangeWorld(change.id));
        resources.Update();
        world.PlayWorldBGM();
        EXPECT_EQ(PlayingSounds(), change.playing) << "the music of the world before stops";
        const VFmodMusicPrompt* prompt = music.GetPlayingPrompt();
        EXPECT_EQ(prompt ? prompt->GetCue() : std::string(), change.cue ? change.cue : "")
            << "a maze of type 5 plays a cue of the music system";
        EXPECT_EQ(world.GetMusicMode(), change.musicMode);
    }
    GameSoundSystem::GetInstance().Release();
}

TEST_F(WorldLoadingTest, TheWorldsMusicIsHeardOnlyWithTheMasterAndMusicChannelsBothOnAndAboveZero)
{
    AddDistrict(2, u"Town");
    WriteWorldTables();
    ASSERT_TRUE(world.ChangeWorld(2));
    resources.Update();
    CSoundOption& sound = COptionManager::GetInstance().GetSoundOption();
    const CSoundOption kept = sound;
    struct Case
    {
        const char* name;
        bool masterOn;
        int32_t masterVolume;
        bool musicOn;
        int32_t musicVolume;
        bool inaudible;
    };
    const Case cases[] = {{"both on and up", true, 80, true, 1, false},
                          {"the master off", false, 80, true, 50, true},
                          {"the master at 0", true, 0, true, 50, true},
                          {"the music off", true, 80, false, 50, true},
                          {"the music at 0", true, 80, true, 0, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        sound.SetOn(CSoundOption::kMaster, c.masterOn);
        sound.SetVolume(CSoundOption::kMaster, c.masterVolume);
        sound.SetOn(CSoundOption::kBackground, c.musicOn);
        sound.SetVolume(CSoundOption::kBackground, c.musicVolume);
        world.PlayWorldBGM();
        EXPECT_EQ(GameWorldManager::IsMusicInaudible(), c.inaudible);
    }
    sound = kept;
    GameSoundSystem::GetInstance().Release();
}

class LoadingFlowTest : public SceneTestFixture
{
protected:
    void SetUp() override
    {
        SceneTestFixture::SetUp();
        ShowLoadingScreen(true);
        scenes.Init();
        Run(3);
    }
    void TearDown() override
    {
        scenes.Deinit();
        // The simple scene makes the engine's main camera; the next test starts without one.
        CLogicCamera_cl::RemoveMainCamera();
        SceneTestFixture::TearDown();
    }
    void Run(int32_t frames)
    {
        for (int32_t i = 0; i < frames; ++i)
        {
            scenes.Update(0.3f);
            WorldResourceHandler::GetInstance().Update();
        }
    }
    SceneManager& scenes = SceneManager::GetInstance();
};

TEST_F(LoadingFlowTest, ADistrictTargetLoadsAndHandsOverToThePlayScene)
{
    AddDistrict(10, u"Field", "box 0 1 0 0 0 1 1 1\n");
    WorldResourceHandler::GetInstance().m_targetWorldKind = 0;
    WorldResourceHandler::GetInstance().m_targetWorldIndex = 10;
    ASSERT_TRUE(scenes.ChangeSceneEx("LoadingScene", 0, 0.0f));
    Run(1);
    ASSERT_TRUE(scenes.IsCurrentScene("LoadingScene"));
    EXPECT_FALSE(CPacketParser::GetInstance().IsNetworkDispatchEnabled());
    EXPECT_EQ(GetRenderLoopLock(), 1) << "the movies in the world do not render while it loads";
    EXPECT_TRUE(VGamePlugInSceneManager::GetInstance().GetRenderLoopLock());
    Run(1); // the first frame starts the load; the loader reports it loaded
    EXPECT_EQ(VGamePlugInSceneManager::GetInstance().GetBatchRequests().back().path, "World\\Table\\Field.bat");
    Run(1);
    auto* loading = static_cast<LoadingScene*>(scenes.GetScene("LoadingScene"));
    EXPECT_TRUE(loading->IsWorldLoaded());
    EXPECT_TRUE(loading->IsFinished());
    Run(3);
    EXPECT_TRUE(scenes.IsCurrentScene("PlayScene"));
    EXPECT_TRUE(CPacketParser::GetInstance().IsNetworkDispatchEnabled());
    EXPECT_EQ(GetRenderLoopLock(), 0);
}

// A found arena match is entered behind the battle loading screen; any other load shows the tips.
TEST_F(LoadingFlowTest, AnArenaMatchBeingEnteredLoadsBehindTheBattleLoadingScreen)
{
    struct Case
    {
        int32_t matchState;
        int32_t mode;
    };
    const Case cases[] = {{BattleArenaMatchState::kMatchLoading, LoadingPanel_cl::kBattleMode}, {0, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.matchState);
        BattleArenaMatchState::GetInstance().SetMatchingState(c.matchState);
        loadingPanel->SetMode(c.mode == 0 ? LoadingPanel_cl::kBattleMode : 0);
        ASSERT_TRUE(scenes.ChangeSceneEx("LoadingScene", 2, 0.0f));
        Run(1);
        ASSERT_TRUE(scenes.IsCurrentScene("LoadingScene"));
        EXPECT_EQ(loadingPanel->GetMode(), c.mode);
        const VScaleformMovieInstance* movie = loadingPanel->GetMovieInstance();
        ASSERT_NE(movie, nullptr);
        EXPECT_EQ(movie->GetDepth(), 2) << "the loading screen stands above the world's movies";
        Run(6);
    }
    BattleArenaMatchState::GetInstance().SetMatchingState(0);
}

// The way back to the login screens leaves no lock behind either.
TEST_F(LoadingFlowTest, TheRenderLoopLocksHoldOnlyWhileLoading)
{
    ASSERT_TRUE(scenes.ChangeSceneEx("LoadingScene", 2, 0.0f));
    Run(1);
    ASSERT_TRUE(scenes.IsCurrentScene("LoadingScene"));
    EXPECT_EQ(GetRenderLoopLock(), 1);
    Run(6);
    ASSERT_TRUE(scenes.IsCurrentScene("LoginScene"));
    EXPECT_EQ(GetRenderLoopLock(), 0);
    EXPECT_FALSE(VGamePlugInSceneManager::GetInstance().GetRenderLoopLock());
}

// The zone under the spawn position is asked for once and then left to load: a zone on its way in is not
// loaded again every frame.
TEST_F(LoadingFlowTest, TheSpawnZoneIsAskedForOnceWhileItLoads)
{
    root.Write("World/Scenes/Field.vscene", "zone World/Zones/Spawn.vzone -100 -100 -50 100 100 50 frames=20\n"
                                            "zone World/Zones/Far.vzone 1000 1000 0 2000 2000 100\n");
    districts[10] = DistrictRow(10, u"Field");
    districts[10].musicName = u"";
    WriteWorldTables();
    WorldResourceHandler& resources = WorldResourceHandler::GetInstance();
    resources.m_targetWorldKind = 0;
    resources.m_targetWorldIndex = 10;
    GameWorldManager::GetInstance().SetLastSettingPosition(hkvVec3(1, 2, 3));
    ASSERT_TRUE(scenes.ChangeSceneEx("LoadingScene", 0, 0.0f));
    Run(8);
    ASSERT_EQ(resources.GetZones().size(), 2u);
    const WorldResourceHandler::Zone& spawn = resources.GetZones()[0];
    EXPECT_EQ(spawn.fileName, "World/Zones/Spawn.vzone");
    EXPECT_EQ(spawn.state, WorldResourceHandler::kZoneLoading);
    EXPECT_EQ(spawn.reloadCount, 1);
    Run(20);
    EXPECT_EQ(spawn.state, WorldResourceHandler::kZoneLoaded);
    EXPECT_EQ(spawn.reloadCount, 1);
    EXPECT_EQ(resources.GetZones()[1].reloadCount, 0) << "a zone nobody stands in is not streamed";
}

TEST_F(LoadingFlowTest, ArgumentTwoReturnsToTheLoginSceneWithoutLoading)
{
    ASSERT_TRUE(scenes.ChangeSceneEx("LoadingScene", 2, 0.0f));
    Run(4);
    EXPECT_TRUE(VGamePlugInSceneManager::GetInstance().GetBatchRequests().empty());
    EXPECT_TRUE(WorldResourceHandler::GetInstance().GetRequestedScenes().empty());
    Run(3);
    EXPECT_TRUE(scenes.IsCurrentScene("LoginScene"));
}

TEST_F(LoadingFlowTest, TheSpawnZoneIsReloadedOncePerWaitingPeriod)
{
    AddDistrict(10, u"Field");
    WorldResourceHandler& resources = WorldResourceHandler::GetInstance();
    resources.m_targetWorldKind = 0;
    resources.m_targetWorldIndex = 10;
    WorldResourceHandler::Zone far;
    far.box.set({1000, 1000, 0}, {2000, 2000, 100});
    loadingPanel->UnregisterCallbacks();
    loadingPanel->Deinitialize();
    ShowLoadingScreen(false);
    ASSERT_TRUE(scenes.ChangeSceneEx("LoadingScene", 0, 0.0f));
    Run(3);
    auto* loading = static_cast<LoadingScene*>(scenes.GetScene("LoadingScene"));
    ASSERT_TRUE(loading->IsWorldLoaded());
    resources.GetZones().push_back(far); // a zone of the loaded scene
    // Ten frames of one second: the zone is reloaded at the seventh and then not again within the next period.
    Vision::GetTimer()->SetTimeDifference(1.0f);
    for (int32_t i = 0; i < 10; ++i)
        loading->FinishLoading();
    Vision::GetTimer()->SetTimeDifference(0.0f);
    EXPECT_EQ(resources.GetZones().front().reloadCount, 1);
    EXPECT_EQ(LocalPlayer().GetPosition(), far.box.getCenter());
}

TEST_F(LoadingFlowTest, TheTestSceneLoadsDistrictTwoAndCreatesTheLocalPlayer)
{
    AddDistrict(2, u"Test");
    RemoveLocalPlayer();
    ASSERT_TRUE(scenes.ChangeSceneEx("SimpleScene", 0, 0.0f));
    Run(2);
    EXPECT_TRUE(scenes.IsCurrentScene("SimpleScene"));
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetName(), "Test1");
    EXPECT_EQ(player->GetObjectId(), 0);
    EXPECT_EQ(GameWorldManager::s_currentWorldId, 2);
    EXPECT_FLOAT_EQ(SimpleScene::DayFraction(12, 59), 13.0f / 24.0f);
    auto* simple = static_cast<SimpleScene*>(scenes.GetScene("SimpleScene"));
    EXPECT_TRUE(simple->GetPickingListener().IsEnabled());
    EXPECT_EQ(simple->GetHoveredId(), -1);
    ASSERT_NE(CLogicCamera_cl::GetMainCamera(), nullptr);
    EXPECT_EQ(Vision::Game.SearchEntity("MainCamera"), CLogicCamera_cl::GetMainCamera());
    ASSERT_TRUE(scenes.ChangeSceneEx("LoginScene", 0, 0.0f));
    Run(2);
    EXPECT_FALSE(simple->GetPickingListener().IsEnabled());
}

TEST_F(LoadingFlowTest, TheTestSceneKeepsAnExistingPlayer)
{
    AddDistrict(2, u"Test");
    const CMyPlayer* player = &LocalPlayer();
    ASSERT_TRUE(scenes.ChangeSceneEx("SimpleScene", 0, 0.0f));
    Run(2);
    EXPECT_EQ(CObjectMng::FindMyPlayer(), player);
}
} // namespace
