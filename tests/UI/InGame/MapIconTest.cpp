// The map icons of the world's objects on the in-game panel's minimap and world map: NPCs that arrive get theirs
// in the NPC layer, monsters theirs by their type, spawn boxes near a monster that comes out of them and the new
// scene's portals theirs, and the scene reset takes the old scene's icons off both maps while the party's stay.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "GameClient/GameObject/CMonster.h"
#include "GameClient/GameObject/MotionType.h"
#include "GameClient/GameObject/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/CSocialItemObject.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/GameObject/CPlayer.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "GameClient/UI/Map/CMapDataManager.h"
#include "GameClient/UI/Map/MiniMapControl_cl.h"
#include "GameClient/Manager/WorldTables.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/UI/Map/WorldMapDialog_cl.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/VMonsterSpawnBox.h"
#include "tests/Support/CharacterTables.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
constexpr uint32_t kNpcTable = 500;
// Monster rows by their type (the row's kind) and grade; 611 is one the row does not register on the minimap.
constexpr uint32_t kRegularMonster = 600;
constexpr uint32_t kGuardedMonster = 606;
constexpr uint32_t kUndyingMonster = 608;
constexpr uint32_t kCompanionMonster = 610;
constexpr uint32_t kUnregisteredMonster = 611;
constexpr uint32_t kHostileMonster = 612;
constexpr uint32_t kWeaponMonster = 605;
constexpr uint32_t kGreatBoss = 609;

tb_Monster Unregistered(uint32_t id)
{
    tb_Monster row = Testing::MonsterRow(id);
    row.f23_25[0] = 1;
    return row;
}

STMonsterInOutInfo MonsterInfo(uint32_t id, uint32_t table, const hkvVec3& position, int32_t spawnBox)
{
    STMonsterInOutInfo r;
    r.npc.objectId = id;
    r.npc.place = {position.x, position.y, position.z, 0.0f};
    r.npc.values = {static_cast<int32_t>(table), 0, 0};
    r.npc.value = -1;
    r.values[1] = spawnBox;
    return r;
}

STNpcInOutInfo NpcInfo(uint32_t id, uint32_t table)
{
    STNpcInOutInfo r;
    r.objectId = id;
    r.values = {static_cast<int32_t>(table), 0, 0};
    return r;
}

class MapIconTest : public Testing::InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        Activate();
        PumpAndUpdate();
        minimap = CMapDataManager::FindMiniMapControl();
        worldMap = CMapDataManager::FindWorldMapDialog();
        ASSERT_NE(minimap, nullptr);
        ASSERT_NE(worldMap, nullptr);
    }
    void TearDown() override
    {
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        InGamePanelFixture::TearDown();
    }
    std::vector<uint32_t> Icons(int32_t layer) const { return minimap->GetMapIcons().GetIds(layer); }

    std::vector<uint32_t> WorldMapIcons(int32_t layer) const { return worldMap->GetMapIcons().GetIds(layer); }
    CMonster* Monster(uint32_t id, uint32_t table)
    {
        return objects.CreateMonster(hkvVec3(), id, table, nullptr, nullptr);
    }

    const Testing::CharacterTables tables{
        {.monsters = {Testing::MonsterRow(kRegularMonster), Testing::MonsterRow(kGuardedMonster, 6),
                      Testing::MonsterRow(kUndyingMonster, 8), Testing::MonsterRow(kCompanionMonster, 10),
                      Unregistered(kUnregisteredMonster), Testing::MonsterRow(kHostileMonster, 12),
                      Testing::MonsterRow(kWeaponMonster, 5), Testing::MonsterRow(kGreatBoss, 0, 8)},
         .npcs = {Testing::NpcRow(kNpcTable)}}};
    CObjectMng objects;
    MiniMapControl_cl* minimap = nullptr;
    WorldMapDialog_cl* worldMap = nullptr;
};

TEST_F(MapIconTest, ArrivingNpcsGetAnIconAndTheSceneResetTakesItOffWhileThePartysStay)
{
    objects.AddPendingNpc(NpcInfo(31, kNpcTable));
    objects.ProcessPendingNpcs(0.5f);
    ASSERT_NE(objects.GetNpc(31), nullptr);
    EXPECT_EQ(Icons(MapIconLayer_Npc), std::vector<uint32_t>{31});
    EXPECT_EQ(worldMap->GetMapIcons().GetIds(MapIconLayer_Npc), std::vector<uint32_t>{31});
    CMapDataManager::GetInstance().AddMapIcon(*objects.GetNpc(31));
    EXPECT_EQ(Icons(MapIconLayer_Npc).size(), 1u) << "one icon an NPC";

    CPlayer* member = objects.CreatePlayer(hkvVec3(), "Ria", 1, 9, false, 0).GetPtr();
    ASSERT_NE(member, nullptr);
    CMapDataManager::GetInstance().AddMapIcon(*member);
    objects.ResetSceneObjects();
    EXPECT_TRUE(Icons(MapIconLayer_Npc).empty());
    EXPECT_TRUE(worldMap->GetMapIcons().GetIds(MapIconLayer_Npc).empty());
    EXPECT_EQ(Icons(MapIconLayer_Party), std::vector<uint32_t>{9}) << "the party's icons are the party's to clear";
    CMapDataManager::GetInstance().ClearMapIcons(MapIconLayer_Party);
}

TEST_F(MapIconTest, MonstersGetTheirMinimapLayerByTheirTypeAndTheWorldMapShowsOnlyGreatBossesOfMazesFiveAndEleven)
{
    objects.CreatePlayer(hkvVec3(), "Me", 1, 1, true, 0);
    struct Case
    {
        uint32_t table;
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
        for (const int32_t layer : {MapIconLayer_Npc, MapIconLayer_NpcProtect, MapIconLayer_Monster})
            EXPECT_EQ(Icons(layer) == std::vector<uint32_t>{id}, layer == c.layer) << layer;
        EXPECT_TRUE(WorldMapIcons(MapIconLayer_Monster).empty()) << "outside mazes of kinds 5 and 11";
        CMapDataManager::GetInstance().RemoveMapIcon(*monster);
        for (const int32_t layer : {MapIconLayer_Npc, MapIconLayer_NpcProtect, MapIconLayer_Monster})
            EXPECT_TRUE(Icons(layer).empty());
    }

    WorldMazeRow maze{.id = 30005, .mazeType = 0};
    GetWorldTables().maze = [&](uint16_t mazeId) { return mazeId == maze.id ? &maze : nullptr; };
    GameWorldManager::GetInstance().ChangeMaze(maze.id);
    GameWorldManager::s_currentWorldKind = GameWorldManager::kMaze;
    CMapDataManager::GetInstance().AddMapIcon(*Monster(801, kUnregisteredMonster));
    CMapDataManager::GetInstance().AddMapIcon(*Monster(802, kRegularMonster));
    EXPECT_EQ(Icons(MapIconLayer_Npc), std::vector<uint32_t>{802}) << "a maze of kind 0 shows what the row registers";
    maze.mazeType = 5;
    CMapDataManager::GetInstance().AddMapIcon(*Monster(803, kGreatBoss));
    CMapDataManager::GetInstance().AddMapIcon(*Monster(804, kRegularMonster));
    EXPECT_EQ(WorldMapIcons(MapIconLayer_Monster), std::vector<uint32_t>{803});
    GameWorldManager::s_currentWorldKind = GameWorldManager::kDistrict;
    GetWorldTables() = WorldTables{};
}

TEST_F(MapIconTest, AMonsterFromTheServerGetsItsIconAndItsSpawnBoxOneWhenItComesOutOfIt)
{
    objects.CreatePlayer(hkvVec3(), "Me", 1, 1, true, 0);
    auto box = std::make_unique<VMonsterSpawnBox>();
    box->m_id = 12;
    box->m_position = hkvVec3(100, 0, 0);
    VGamePlugInSceneManager::GetInstance().AddMonsterSpawnBox(std::move(box));
    ASSERT_NE(objects.CreateMonsterFromInfo(MonsterInfo(901, kHostileMonster, hkvVec3(115, 0, 0), 12)), nullptr);
    EXPECT_EQ(Icons(MapIconLayer_Monster), std::vector<uint32_t>{901});
    EXPECT_TRUE(Icons(MapIconLayer_Spawn).empty()) << "15 units from its box";
    ASSERT_NE(objects.CreateMonsterFromInfo(MonsterInfo(902, kCompanionMonster, hkvVec3(105, 0, 0), 12)), nullptr);
    EXPECT_EQ(Icons(MapIconLayer_Spawn), std::vector<uint32_t>{12});
    EXPECT_TRUE(Icons(MapIconLayer_NpcProtect).empty()) << "a supporter's icon comes from the supporters";
    CMonster* dying = objects.GetMonster(901);
    ASSERT_NE(dying, nullptr);
    dying->RealDie(eMotion_None);
    EXPECT_TRUE(Icons(MapIconLayer_Monster).empty()) << "a dead monster's icon goes with its death";
    VGamePlugInSceneManager::GetInstance().Reset();
}

TEST_F(MapIconTest, TheSceneResetGivesEveryPortalOfTheNewSceneItsIconOnBothMaps)
{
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
    objects.ResetSceneObjects();
    EXPECT_EQ(Icons(MapIconLayer_Portal), (std::vector<uint32_t>{40, 42}));
    EXPECT_EQ(WorldMapIcons(MapIconLayer_Portal), (std::vector<uint32_t>{40, 42}));
    VGamePlugInSceneManager::GetInstance().Reset();
    objects.ResetSceneObjects();
    EXPECT_TRUE(Icons(MapIconLayer_Portal).empty()) << "the old scene's portals go";
}

TEST_F(MapIconTest, TheMinimapKnowsASocialItemByItsSocialItemIdAndTheWorldMapByItsObjectId)
{
    CSocialItemObject item;
    item.SetID(50);
    STSocialItemInfo info;
    info.value4 = 7;
    item.SetSocialItemInfo(info);
    CMapDataManager::GetInstance().AddMapIcon(item);
    CMapDataManager::GetInstance().AddMapIcon(item);
    EXPECT_EQ(Icons(MapIconLayer_Social), std::vector<uint32_t>{7});
    EXPECT_EQ(WorldMapIcons(MapIconLayer_Social), std::vector<uint32_t>{50});
    CMapDataManager::GetInstance().ClearMapIcons(MapIconLayer_Social);
}

TEST_F(MapIconTest, AnNpcWithoutItsRowHasNoIcon)
{
    CNpc npc;
    npc.SetID(32);
    CMapDataManager::GetInstance().AddMapIcon(npc);
    EXPECT_TRUE(Icons(MapIconLayer_Npc).empty());
    MapIconLists lists{MapIconLayer_Party};
    EXPECT_FALSE(lists.Add(3, 32)) << "a layer the view does not show takes nothing";
    EXPECT_TRUE(lists.GetIds(3).empty());
}
} // namespace
