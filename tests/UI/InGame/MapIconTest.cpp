// The map icons of the world's objects on the in-game panel's minimap and world map: NPCs that arrive get theirs
// in the NPC layer, monsters theirs by their type, spawn boxes near a monster that comes out of them and the new
// scene's portals theirs, and the scene reset takes the old scene's icons off both maps while the party's stay.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/World/CSocialItemObject.h"
#include "GameClient/Manager/CHelperDatacontroller.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Map/CMapDataManager.h"
#include "GameClient/UI/Map/MiniMapControl_cl.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/UI/Map/WorldMapDialog_cl.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/VMonsterSpawnBox.h"
#include "tests/Support/CharacterTables.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
constexpr uint32_t kMapNpcTable = 500;
// Monster rows by their type (the row's kind) and grade; 611 is one the row does not register on the minimap.
constexpr uint32_t kRegularMonster = 600;
// The ids up to 612, and 605, end in the type their row gets in the fixture's tables: 606 has type
// 6, 608 type 8, 610 type 10. The exceptions are 611, whose type Unregistered sets, and 609.
constexpr uint32_t kGuardedMonster = 606;
constexpr uint32_t kUndyingMonster = 608;
constexpr uint32_t kCompanionMonster = 610;
constexpr uint32_t kUnregisteredMonster = 611;
constexpr uint32_t kHostileMonster = 612;
constexpr uint32_t kWeaponMonster = 605;
// Type 0 with grade 8: the grade, not the type, is what puts this one on the world map.
constexpr uint32_t kGreatBoss = 609;

tb_Monster Unregistered(uint32_t id)
{
    tb_Monster row = Testing::MonsterRow(id);
    // Type 1 keeps a monster off the minimap inside a maze. Outside one it still shows in the NPC
    // layer, as the layer test checks in both places.
    row.monsterType = 1;
    return row;
}

// Builds the server's record of an arriving monster. The spawnBox argument is the id of the box it
// comes out of, matched with VMonsterSpawnBox::m_id.
STMonsterInOutInfo MonsterInfo(uint32_t id, uint32_t table, const hkvVec3& position, int32_t spawnBox)
{
    STMonsterInOutInfo r;
    r.npc.objectId = id;
    r.npc.place = {position.x, position.y, position.z, 0.0f};
    // The record carries the table id in a signed field.
    r.npc.value = static_cast<int32_t>(table);
    r.values[0] = -1; // no owner
    r.values[1] = spawnBox;
    return r;
}

// An NPC row of function type 5.
constexpr uint32_t kMapMerchantTable = 501;
constexpr uint8_t kMapMerchantFunction = 5;

tb_NPC MapMerchantRow()
{
    tb_NPC row = Testing::NpcRow(kMapMerchantTable);
    // The minimap reads the NPC icon's frame from this field.
    row.f10 = kMapMerchantFunction;
    return row;
}

// The place is left at its default, since the NPC tests look only at ids and frames.
STNpcInOutInfo NpcInfo(uint32_t id, uint32_t table)
{
    STNpcInOutInfo r;
    r.objectId = id;
    r.value = static_cast<int32_t>(table);
    return r;
}

// Runs the real panel with both map dialogs and its own object manager. Much of what the tests
// touch, such as CMapDataManager, GameWorldManager, CGeneral and the scene manager, is shared by
// the whole process, so a test that changes it puts it back or clears its icons at the end.
class MapIconTest : public Testing::InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        // The dialogs are looked up only after the panel has been activated and updated once; the
        // two assertions stop a test whose dialogs are not there.
        Activate();
        PumpAndUpdate();
        minimap = FindDialog<MiniMapControl_cl>();
        worldMap = FindDialog<WorldMapDialog_cl>();
        ASSERT_NE(minimap, nullptr);
        ASSERT_NE(worldMap, nullptr);
    }
    void TearDown() override
    {
        // The objects go before the panel they have their icons on, and the local player is
        // destroyed by a call of its own.
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        InGamePanelFixture::TearDown();
    }
    // The ids come back in the order in which the icons were added, so an expected list has to
    // keep that order.
    std::vector<uint32_t> Icons(int32_t layer) const { return minimap->GetMapIcons().GetIds(layer); }

    std::vector<uint32_t> WorldMapIcons(int32_t layer) const { return worldMap->GetMapIcons().GetIds(layer); }
    CMonster* Monster(uint32_t id, uint32_t table)
    {
        return objects.CreateMonster(hkvVec3(), id, table, nullptr, nullptr);
    }

    // Comes before objects, so the rows exist before an object looks one up and last until the
    // object manager is gone.
    const Testing::CharacterTables tables{
        {.monsters = {Testing::MonsterRow(kRegularMonster), Testing::MonsterRow(kGuardedMonster, 6),
                      Testing::MonsterRow(kUndyingMonster, 8), Testing::MonsterRow(kCompanionMonster, 10),
                      Unregistered(kUnregisteredMonster), Testing::MonsterRow(kHostileMonster, 12),
                      Testing::MonsterRow(kWeaponMonster, 5), Testing::MonsterRow(kGreatBoss, 0, 8)},
         .npcs = {Testing::NpcRow(kMapNpcTable), MapMerchantRow()}}};
    CObjectMng objects;
    MiniMapControl_cl* minimap = nullptr;
    WorldMapDialog_cl* worldMap = nullptr;
};

TEST_F(MapIconTest, ArrivingNpcsGetAnIconAndTheSceneResetTakesItOffWhileThePartysStay)
{
    objects.AddPendingNpc(NpcInfo(31, kMapNpcTable));
    // A queued NPC becomes an object, with its icons, only when the queue is processed.
    objects.ProcessPendingNpcs(0.5f);
    ASSERT_NE(objects.GetNpc(31), nullptr);
    EXPECT_EQ(Icons(MapIconLayer_Npc), std::vector<uint32_t>{31});
    EXPECT_EQ(worldMap->GetMapIcons().GetIds(MapIconLayer_Npc), std::vector<uint32_t>{31});
    // The arrival has already added this icon, so adding it again must find the id in the layer
    // and leave the list as it is.
    CMapDataManager::GetInstance().AddMapIcon(*objects.GetNpc(31));
    EXPECT_EQ(Icons(MapIconLayer_Npc).size(), 1u) << "one icon an NPC";

    CPlayer* member = objects.CreatePlayer(hkvVec3(), "Ria", 1, 9, false, 0).GetPtr();
    ASSERT_NE(member, nullptr);
    CMapDataManager::GetInstance().AddMapIcon(*member);
    // Clears the icons of the scene's objects on both maps but passes over the party layer,
    // because the party outlives a change of scene.
    objects.ResetSceneObjects();
    EXPECT_TRUE(Icons(MapIconLayer_Npc).empty());
    EXPECT_TRUE(worldMap->GetMapIcons().GetIds(MapIconLayer_Npc).empty());
    EXPECT_EQ(Icons(MapIconLayer_Party), std::vector<uint32_t>{9}) << "the party's icons are the party's to clear";
    CMapDataManager::GetInstance().ClearMapIcons(MapIconLayer_Party);
}

// The minimap's NPC icon shows the frame of the NPC's function type (0 leaves the icon's default).
TEST_F(MapIconTest, AnArrivingNpcsMinimapIconTakesTheFrameOfItsFunctionType)
{
    objects.AddPendingNpc(NpcInfo(41, kMapMerchantTable));
    objects.AddPendingNpc(NpcInfo(42, kMapNpcTable));
    objects.ProcessPendingNpcs(0.5f);
    // Two NPCs are queued, so the queue is processed a second time before either is looked up.
    objects.ProcessPendingNpcs(0.5f);
    ASSERT_NE(objects.GetNpc(41), nullptr);
    ASSERT_NE(objects.GetNpc(42), nullptr);
    // 41 uses the merchant row, whose function type 5 becomes the frame; the plain row of 42
    // leaves it at 0.
    EXPECT_EQ(minimap->GetMapIcons().GetFrame(MapIconLayer_Npc, 41), kMapMerchantFunction);
    EXPECT_EQ(minimap->GetMapIcons().GetFrame(MapIconLayer_Npc, 42), 0);
    objects.ResetSceneObjects();
}

TEST_F(MapIconTest, MonstersGetTheirMinimapLayerByTheirTypeAndTheWorldMapShowsOnlyGreatBossesOfMazesFiveAndEleven)
{
    // Whether a monster is an enemy is judged against the local player, so there has to be one
    // before any monster's icon is added.
    objects.CreatePlayer(hkvVec3(), "Me", 1, 1, true, 0);
    struct Case
    {
        uint32_t table;
        // 0 stands for no layer at all. It equals none of the three layers checked, so the monster
        // must be missing from each of them.
        int32_t layer;
    };
    // Same nation as the local player: a regular monster is no enemy and shows with the NPCs.
    const Case cases[] = {{kRegularMonster, MapIconLayer_Npc},        {kGuardedMonster, MapIconLayer_NpcProtect},
                          {kUndyingMonster, MapIconLayer_NpcProtect}, {kCompanionMonster, MapIconLayer_NpcProtect},
                          {kHostileMonster, MapIconLayer_Monster},    {kWeaponMonster, 0},
                          {kUnregisteredMonster, MapIconLayer_Npc}};
    uint32_t id = 700;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.table);
        CMonster* monster = Monster(++id, c.table);
        ASSERT_NE(monster, nullptr);
        CMapDataManager::GetInstance().AddMapIcon(*monster);
        // Both sides are truth values, so one line covers both directions: the expected layer
        // holds exactly this id and the others do not. For 606 that is true for NpcProtect and
        // false for Npc and Monster.
        for (const int32_t layer : {MapIconLayer_Npc, MapIconLayer_NpcProtect, MapIconLayer_Monster})
            EXPECT_EQ(Icons(layer) == std::vector<uint32_t>{id}, layer == c.layer) << layer;
        EXPECT_TRUE(WorldMapIcons(MapIconLayer_Monster).empty()) << "outside mazes of kinds 5 and 11";
        // Needed between the cases, since a leftover icon would make the list longer than the
        // single id the next case compares with. It also shows that removal finds the layer the
        // monster was put in.
        CMapDataManager::GetInstance().RemoveMapIcon(*monster);
        for (const int32_t layer : {MapIconLayer_Npc, MapIconLayer_NpcProtect, MapIconLayer_Monster})
            EXPECT_TRUE(Icons(layer).empty());
    }

    tables.ReplaceTable("tb_Maze_Info", std::vector<tb_Maze_Info>{{.id = 30005, .kind = 0}});
    GameWorldManager::GetInstance().ChangeMaze(30005);
    // The maze's row only counts while the current world is of the maze kind, so the kind is set
    // along with the maze.
    GameWorldManager::s_currentWorldKind = GameWorldManager::kMaze;
    // The same row gave an icon in the loop above, outside a maze. Here it must give none, which
    // leaves only 802 in the layer.
    CMapDataManager::GetInstance().AddMapIcon(*Monster(801, kUnregisteredMonster));
    CMapDataManager::GetInstance().AddMapIcon(*Monster(802, kRegularMonster));
    EXPECT_EQ(Icons(MapIconLayer_Npc), std::vector<uint32_t>{802}) << "a maze of kind 0 shows what the row registers";
    // The row is replaced under the same id and no second ChangeMaze follows: the kind is looked
    // up when an icon is added, so the next monsters already meet a maze of kind 5.
    tables.ReplaceTable("tb_Maze_Info", std::vector<tb_Maze_Info>{{.id = 30005, .kind = 5}});
    CMapDataManager::GetInstance().AddMapIcon(*Monster(803, kGreatBoss));
    CMapDataManager::GetInstance().AddMapIcon(*Monster(804, kRegularMonster));
    // 804 is in the same maze but is no great boss, so the world map leaves it out.
    EXPECT_EQ(WorldMapIcons(MapIconLayer_Monster), std::vector<uint32_t>{803});
    // The kind is static and would otherwise carry over into later tests.
    GameWorldManager::s_currentWorldKind = GameWorldManager::kDistrict;
}

TEST_F(MapIconTest, AMonsterFromTheServerGetsItsIconAndItsSpawnBoxOneWhenItComesOutOfIt)
{
    objects.CreatePlayer(hkvVec3(), "Me", 1, 1, true, 0);
    auto box = std::make_unique<VMonsterSpawnBox>();
    box->m_id = 12;
    box->m_position = hkvVec3(100, 0, 0);
    // The scene manager takes over the box, and monsters then refer to it by its id, 12.
    VGamePlugInSceneManager::GetInstance().AddMonsterSpawnBox(std::move(box));
    // The monster stands 15 units from the box at x = 100. That it names the box in its record is
    // not enough, it must also be near it.
    ASSERT_NE(objects.CreateMonsterFromInfo(MonsterInfo(901, kHostileMonster, hkvVec3(115, 0, 0), 12)), nullptr);
    EXPECT_EQ(Icons(MapIconLayer_Monster), std::vector<uint32_t>{901});
    EXPECT_TRUE(Icons(MapIconLayer_Spawn).empty()) << "15 units from its box";
    ASSERT_NE(objects.CreateMonsterFromInfo(MonsterInfo(902, kCompanionMonster, hkvVec3(105, 0, 0), 12)), nullptr);
    // At 105 it is 5 units away and counts as coming out of the box. The icon goes under the box's
    // id 12, not the monster's 902.
    EXPECT_EQ(Icons(MapIconLayer_Spawn), std::vector<uint32_t>{12});
    // A type 10 monster gets a NpcProtect icon when it is passed to AddMapIcon directly, but its
    // arrival from the server adds none.
    EXPECT_TRUE(Icons(MapIconLayer_NpcProtect).empty()) << "a supporter's icon comes from the supporters";
    CMonster* dying = objects.GetMonster(901);
    ASSERT_NE(dying, nullptr);
    // The death takes the icon off at once, without waiting for the object to be deleted.
    dying->RealDie(eMotion_None);
    EXPECT_TRUE(Icons(MapIconLayer_Monster).empty()) << "a dead monster's icon goes with its death";
    // Takes the box out of the shared scene manager, so later tests do not find it.
    VGamePlugInSceneManager::GetInstance().Reset();
}

TEST_F(MapIconTest, TheSceneResetGivesEveryPortalOfTheNewSceneItsIconOnBothMaps)
{
    // The cut scene box sits between the two portals to show that boxes are chosen by type: 41
    // must not turn up in either list.
    const struct
    {
        int32_t id;
        int32_t type;
    } boxes[] = {{40, VEventBox::kPortal}, {41, VEventBox::kCutScene}, {42, VEventBox::kPortal}};
    for (const auto& b : boxes)
    {
        auto box = std::make_unique<VEventBox>();
        box->m_id = b.id;
        box->m_type = b.type;
        VGamePlugInSceneManager::GetInstance().AddEventBox(std::move(box));
    }
    // After taking the old icons off, the reset goes through the scene manager's event boxes, so
    // the new scene's boxes have to be registered before it runs.
    objects.ResetSceneObjects();
    EXPECT_EQ(Icons(MapIconLayer_Portal), (std::vector<uint32_t>{40, 42}));
    EXPECT_EQ(WorldMapIcons(MapIconLayer_Portal), (std::vector<uint32_t>{40, 42}));
    VGamePlugInSceneManager::GetInstance().Reset();
    // With no boxes left the reset only removes. The scene manager's own reset does not touch the
    // icons, so this second call is what clears the layer.
    objects.ResetSceneObjects();
    EXPECT_TRUE(Icons(MapIconLayer_Portal).empty()) << "the old scene's portals go";
}

TEST_F(MapIconTest, TheMinimapKnowsASocialItemByItsSocialItemIdAndTheWorldMapByItsObjectId)
{
    CSocialItemObject item;
    // Two different numbers, 50 for the object and 7 for the social item, so a map that used the
    // wrong one would be noticed.
    item.SetID(50);
    STSocialItemInfo info;
    info.value4 = 7;
    item.SetSocialItemInfo(info);
    CMapDataManager::GetInstance().AddMapIcon(item);
    // Adding it twice checks that both maps recognise the item again, each by its own id.
    CMapDataManager::GetInstance().AddMapIcon(item);
    EXPECT_EQ(Icons(MapIconLayer_Social), std::vector<uint32_t>{7});
    EXPECT_EQ(WorldMapIcons(MapIconLayer_Social), std::vector<uint32_t>{50});
    CMapDataManager::GetInstance().ClearMapIcons(MapIconLayer_Social);
}

TEST_F(MapIconTest, AnNpcWithoutItsRowHasNoIcon)
{
    CNpc npc;
    npc.SetID(32);
    // The NPC has an id but no table row. Adding it has to be harmless and leave the layer empty,
    // since the row is where its icon data comes from.
    CMapDataManager::GetInstance().AddMapIcon(npc);
    EXPECT_TRUE(Icons(MapIconLayer_Npc).empty());
    // A list set of its own that shows only the party layer. Add reports false for another layer,
    // and asking for that layer's ids gives an empty list.
    MapIconLists lists{{MapIconLayer_Party}, &MiniMapControl_cl::MakeEntity};
    EXPECT_FALSE(lists.Add(3, 32)) << "a layer the view does not show takes nothing";
    EXPECT_TRUE(lists.GetIds(3).empty());
}

TEST_F(MapIconTest, ASpawnBoxIconShowsForThreeSecondsOfMazeTimeAndStaysInADistrict)
{
    VMonsterSpawnBox box;
    box.m_id = 12;
    CMapDataManager& maps = CMapDataManager::GetInstance();
    // Time for spawn box icons runs only in a maze, so the kind is set before the updates that are
    // to count.
    GameWorldManager::s_currentWorldKind = GameWorldManager::kMaze;
    maps.AddMapIcon(box);
    EXPECT_EQ(Icons(MapIconLayer_Spawn), std::vector<uint32_t>{12});
    CGeneral::GetInstance()->m_iWorldReady = 0;
    // Five seconds are more than the limit of three, so the icon would be gone if this update
    // counted.
    minimap->Update(5.0f);
    EXPECT_EQ(Icons(MapIconLayer_Spawn), std::vector<uint32_t>{12}) << "no time counts while the world loads";
    CGeneral::GetInstance()->m_iWorldReady = 1;
    minimap->Update(1.5f);
    minimap->Update(1.4f);
    EXPECT_EQ(Icons(MapIconLayer_Spawn), std::vector<uint32_t>{12}) << "2.9 s";
    // 1.5 + 1.4 + 0.1 reaches 3 seconds; the five from loading are not part of the sum. Reaching
    // the limit is enough, it need not be passed.
    minimap->Update(0.1f);
    EXPECT_TRUE(Icons(MapIconLayer_Spawn).empty()) << "3 s";
    // The timer goes together with the icon, so a box that is added later starts from zero.
    EXPECT_EQ(minimap->GetTimedIconCount(), 0u);

    GameWorldManager::s_currentWorldKind = GameWorldManager::kDistrict;
    maps.AddMapIcon(box);
    // More than three times the limit, yet the icon stays. In a district it goes only when it is
    // removed, as below.
    minimap->Update(10.0f);
    EXPECT_EQ(Icons(MapIconLayer_Spawn), std::vector<uint32_t>{12}) << "a district counts no time";
    maps.RemoveMapIcon(box);
    EXPECT_TRUE(Icons(MapIconLayer_Spawn).empty());
    minimap->ClearAll();
    EXPECT_EQ(minimap->GetTimedIconCount(), 0u);
}

TEST_F(MapIconTest, AWorldChangeForgetsTheTimedIconsAndTheOldWorldsBoxesButKeepsPortalsAndTheParty)
{
    VMonsterSpawnBox box;
    box.m_id = 12;
    CMapDataManager& maps = CMapDataManager::GetInstance();
    // Goes through the manager so that the minimap also starts a timer. The icons after it are put
    // into the lists directly and have none.
    maps.AddMapIcon(box);
    minimap->GetMapIcons().Add(MapIconLayer_QuestLink, 5);
    minimap->GetMapIcons().Add(MapIconLayer_Portal, 40);
    minimap->GetMapIcons().Add(MapIconLayer_Party, 9);
    worldMap->GetMapIcons().Add(MapIconLayer_QuestLink, 5);
    // Reaches the minimap by itself: its timers are dropped along with the icons in the spawn and
    // quest link layers, while the portal and party layers are left alone.
    GameWorldManager::GetInstance().ChangeWorld(1);
    EXPECT_EQ(minimap->GetTimedIconCount(), 0u);
    EXPECT_TRUE(Icons(MapIconLayer_Spawn).empty());
    EXPECT_TRUE(Icons(MapIconLayer_QuestLink).empty());
    EXPECT_EQ(Icons(MapIconLayer_Portal), std::vector<uint32_t>{40});
    EXPECT_EQ(Icons(MapIconLayer_Party), std::vector<uint32_t>{9});
    EXPECT_EQ(WorldMapIcons(MapIconLayer_QuestLink), std::vector<uint32_t>{5}) << "the world map keeps its icons";
    // Both flags belong to the global CGeneral and would outlast this test, so they are set again
    // after the world change.
    CGeneral::GetInstance()->m_iWorldReady = 1;
    CGeneral::GetInstance()->m_iUserLock = 0;
    maps.ClearMapIcons(MapIconLayer_Party);
    maps.ClearMapIcons(MapIconLayer_Portal);
    maps.ClearMapIcons(MapIconLayer_QuestLink);
}

TEST_F(MapIconTest, APortalsMinimapFrameShowsWhereItLeadsAndWhetherItsEffectIsOn)
{
    struct Case
    {
        int32_t jumpType;
        int32_t effectType;
        int32_t frame;
    };
    // Jump type 3 keeps the frame the icon had (a new icon's 0, then the one the row before gave).
    const Case cases[] = {{0, 0, 3}, {5, 0, 3}, {0, 1, 4}, {1, 0, 1}, {1, 2, 2}, {2, 0, 5}, {2, 1, 6}, {3, 0, 6}};
    VEventBox portal;
    portal.m_id = 40;
    portal.m_type = VEventBox::kPortal;
    VEventBox fresh;
    fresh.m_id = 41;
    fresh.m_type = VEventBox::kPortal;
    fresh.m_jumpType = 3;
    CMapDataManager& maps = CMapDataManager::GetInstance();
    // Added before the other portal, which is why 41 comes first in the list checked in the loop.
    maps.AddMapIcon(fresh);
    EXPECT_EQ(minimap->GetMapIcons().GetFrame(MapIconLayer_Portal, 41), 0);
    for (const Case& c : cases)
    {
        // Names the failing case by its two inputs, since several cases expect the same frame.
        SCOPED_TRACE(testing::Message() << c.jumpType << "/" << c.effectType);
        portal.m_jumpType = c.jumpType;
        portal.m_effectType = c.effectType;
        // The same portal is added again with new values, so the add has to update the frame of
        // the icon it finds and not put in a second one. An effect type other than 0 moves the
        // frame up by one: jump type 1 gives 1 without an effect and 2 with one, jump type 2 gives
        // 5 and 6.
        maps.AddMapIcon(portal);
        EXPECT_EQ(minimap->GetMapIcons().GetFrame(MapIconLayer_Portal, 40), c.frame);
        EXPECT_EQ(Icons(MapIconLayer_Portal), (std::vector<uint32_t>{41, 40})) << "one icon a portal";
    }
    maps.ClearMapIcons(MapIconLayer_Portal);
}

TEST_F(MapIconTest, TheWorldMapShowsAPortalsFrameAndNamesItByItsText)
{
    uiStrings[7001] = u"To the Fen";
    // The strings have to be loaded before a portal is added, because the label is looked up from
    // m_uiString at that moment.
    uiText.Load();
    struct Case
    {
        int32_t id;
        int32_t jumpType;
        int32_t effectType;
        uint16_t text;
        int32_t frame;
        std::u16string label;
    };
    // Jump type 3 shows the icon kind's default; a text the table lacks gives no label.
    const Case cases[] = {{40, 1, 1, 7001, 2, u"To the Fen"}, {41, 3, 0, 7001, 0, u"To the Fen"},
                          {42, 2, 0, 7002, 5, u""},           {43, 0, 0, 0, 3, u""}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        // Each case is a new portal with its own id, so no icon carries a frame over from the case
        // before. That is why jump type 3 gives 0 here.
        VEventBox portal;
        portal.m_id = c.id;
        portal.m_type = VEventBox::kPortal;
        portal.m_jumpType = c.jumpType;
        portal.m_effectType = c.effectType;
        portal.m_uiString = c.text;
        CMapDataManager::GetInstance().AddMapIcon(portal);
        EXPECT_EQ(worldMap->GetMapIcons().GetFrame(MapIconLayer_Portal, c.id), c.frame);
        // Portal 42 names a text that is not loaded and 43 has text 0. Both get an empty label,
        // and the icon is added all the same.
        EXPECT_EQ(worldMap->GetMapIcons().GetLabel(MapIconLayer_Portal, c.id), c.label);
        EXPECT_TRUE(minimap->GetMapIcons().GetLabel(MapIconLayer_Portal, c.id).empty()) << "the minimap sends none";
    }
    CMapDataManager::GetInstance().ClearMapIcons(MapIconLayer_Portal);
}

TEST_F(MapIconTest, MonstersToProtectShowTheirKindInTheirFrame)
{
    CPlayer* me = objects.CreatePlayer(hkvVec3(), "Me", 1, 1, true, 0).GetPtr();
    ASSERT_NE(me, nullptr);
    CHelperDatacontroller& helpers = CHelperDatacontroller::GetInstance();
    // The owner of the record decides the frame: 701 belongs to player 1, the local player, and
    // shows 2, while 702 belongs to player 2 and shows 3. 703 has no record and is treated like a
    // friend's.
    helpers.SetFriendHelper({.objectId = 701, .ownerId = 1});
    helpers.SetFriendHelper({.objectId = 702, .ownerId = 2});
    struct Case
    {
        uint32_t id;
        uint32_t table;
        int32_t frame;
    };
    // The local player's own supporter, a friend's, one of nobody's record, an undying monster, a guarded one.
    const Case cases[] = {{701, kCompanionMonster, 2}, {702, kCompanionMonster, 3}, {703, kCompanionMonster, 3},
                          {704, kUndyingMonster, 4},   {705, kGuardedMonster, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        CMonster* monster = Monster(c.id, c.table);
        ASSERT_NE(monster, nullptr);
        CMapDataManager::GetInstance().AddMapIcon(*monster);
        // Only the companions depend on a record. The undying monster shows 4 by its type, and the
        // guarded one keeps the default 0.
        EXPECT_EQ(minimap->GetMapIcons().GetFrame(MapIconLayer_NpcProtect, c.id), c.frame);
    }
    // The helper records sit in a shared controller, so they are cleared along with the icons.
    helpers.ClearSummonedHelpers();
    CMapDataManager::GetInstance().ClearMapIcons(MapIconLayer_NpcProtect);
}

TEST_F(MapIconTest, ClearingThePanelDropsTheMinimapsTimedSpawnBoxIconsOnly)
{
    // Adds the icon and starts its timer in one step; the NPC icon added next has no timer.
    minimap->AddSpawnBoxIcon(41);
    minimap->GetMapIcons().Add(MapIconLayer_Npc, 5);
    panel->ClearAll();
    EXPECT_EQ(minimap->GetTimedIconCount(), 0u);
    // In a ready maze 60 seconds would take any timed icon off, so the icon still being there
    // shows that ClearAll dropped the timer and left the icon.
    GameWorldManager::s_currentWorldKind = GameWorldManager::kMaze;
    CGeneral::GetInstance()->m_iWorldReady = 1;
    minimap->Update(60.0f);
    // Put back before the checks, so the world kind is right for later tests whatever they find.
    GameWorldManager::s_currentWorldKind = GameWorldManager::kDistrict;
    EXPECT_TRUE(minimap->GetMapIcons().Contains(MapIconLayer_Spawn, 41)) << "no timer left to take it off";
    EXPECT_TRUE(minimap->GetMapIcons().Contains(MapIconLayer_Npc, 5));
    CMapDataManager::GetInstance().ClearMapIcons(MapIconLayer_Spawn);
    CMapDataManager::GetInstance().ClearMapIcons(MapIconLayer_Npc);
}

TEST_F(MapIconTest, LeavingThePanelLeavesTheMinimapOnlyItsSocialIconsAndTheWorldMapNone)
{
    const int32_t layers[] = {MapIconLayer_Party,      MapIconLayer_Portal,     MapIconLayer_Npc,
                              MapIconLayer_Monster,    MapIconLayer_NpcProtect, MapIconLayer_Arrow,
                              MapIconLayer_QuestMain,  MapIconLayer_QuestSub,   MapIconLayer_QuestObject,
                              MapIconLayer_QuestLink,  MapIconLayer_Spawn,      MapIconLayer_EnemyPlayer,
                              MapIconLayer_QuestHelper, MapIconLayer_Social,    MapIconLayer_QuestRepeat};
    for (const int32_t layer : layers)
    {
        // The same id goes into every layer of both maps, so a layer that differs afterwards can
        // only differ by how it is cleared.
        minimap->GetMapIcons().Add(layer, 3);
        worldMap->GetMapIcons().Add(layer, 3);
    }
    // Making another panel the current one is what leaves the in-game panel and sets off the
    // clearing.
    SetCurrentPanel(AddPanel("OtherPanel_cl", "other", "Other"));
    for (const int32_t layer : layers)
    {
        SCOPED_TRACE(layer);
        // The party's go with the unloaded movie.
        const bool stays = layer == MapIconLayer_Social;
        EXPECT_EQ(minimap->GetMapIcons().Contains(layer, 3), stays);
        EXPECT_FALSE(worldMap->GetMapIcons().Contains(layer, 3));
    }
    CMapDataManager::GetInstance().ClearMapIcons(MapIconLayer_Party);
    // This layer outlived the change of panel on the minimap, so the test has to empty it itself.
    CMapDataManager::GetInstance().ClearMapIcons(MapIconLayer_Social);
}
} // namespace
