// The map icons of the world's objects on the in-game panel's minimap and world map: NPCs that arrive get theirs
// in the NPC layer, and the scene reset takes the old scene's icons off both maps while the party's stay.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "GameClient/GameObject/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/CPlayer.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "GameClient/UI/Map/CMapDataManager.h"
#include "GameClient/UI/Map/MiniMapControl_cl.h"
#include "GameClient/UI/Map/WorldMapDialog_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
constexpr uint32_t kNpcTable = 500;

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
        InGamePanelFixture::TearDown();
    }
    std::vector<uint32_t> Icons(int32_t layer) const { return minimap->GetMapIcons().GetIds(layer); }

    const Testing::CharacterTables tables{{.npcs = {Testing::NpcRow(kNpcTable)}}};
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
