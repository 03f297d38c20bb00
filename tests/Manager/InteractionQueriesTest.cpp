// Two queries of the interaction manager: the line trace against the monsters alone (the camera's fade asks it),
// and whether the inventory has room for what the quest an interaction serves would hand over. Real quest and
// item-script tables in a temporary data root, the quest manager of the program, and the program's in-game panel
// with its inventory behind the contents host.
#include <gtest/gtest.h>

#include <vector>

#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/ContentsSnapshot.h"
#include "GameClient/Manager/InterActionManager.h"
#include "GameClient/System/ContentsHost.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "Platform/GamePlugin/CAttachItem.h"
#include "tests/Support/ServerSlotCounts.h"
#include "tests/Support/TableFiles.h"
#include "tests/Support/TempDir.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
// ---- the monster trace ----

class MonsterTraceTest : public ::testing::Test
{
protected:
    // The manager is one instance shared by the whole test program, so it is emptied on both sides
    // of each test. The reset in TearDown also runs before the `entities` member is destroyed, so
    // no entity stays listed after its smart pointer has let go.
    void SetUp() override { interactions.Reset(); }
    void TearDown() override { interactions.Reset(); }
    // An entity of the kind standing on the y axis, 100 units deep and 200 high.
    CAttachItem* Stand(float y, int32_t kind)
    {
        VSmartPtr<CAttachItem>& entity = entities.emplace_back(new CAttachItem("", ""));
        entity->SetPosition(hkvVec3(0.0f, y, 0.0f));
        // The box is relative to the position: an entity at y = 300 fills y 250 to 350, and its
        // height of 0 to 200 puts a trace at z = 100 through the middle. The expected distances
        // below rest on these faces.
        entity->SetCustomTraceBBox(hkvAlignedBBox(hkvVec3(-50.0f, -50.0f, 0.0f), hkvVec3(50.0f, 50.0f, 200.0f)));
        EXPECT_TRUE(interactions.AddEntity(entity.GetPtr(), kind));
        return entity.GetPtr();
    }
    std::vector<VisBaseEntity_cl*> HitEntities() const
    {
        std::vector<VisBaseEntity_cl*> hit;
        for (const VisTraceHit& entry : interactions.GetTraceHits())
            hit.push_back(entry.entity);
        return hit;
    }

    InterActionManager& interactions = InterActionManager::GetInstance();
    std::vector<VSmartPtr<CAttachItem>> entities;
};

// Both points share x = 0 and z = 100, so the line between them crosses the box of every entity
// that Stand places between them.
const hkvVec3 kSouth(0.0f, -1000.0f, 100.0f);
const hkvVec3 kNorth(0.0f, 1000.0f, 100.0f);

TEST_F(MonsterTraceTest, OnlyTheMonstersCountAndTheDistancesRunFromTheSecondPoint)
{
    // The entities of other kinds are placed to disturb the result: the NPC stands before the
    // first monster seen from the south, and the player shares that monster's place. Counting
    // either would change the number or the order of the hits.
    Stand(100.0f, InterActionManager::kKindNpc);
    CAttachItem* near = Stand(300.0f, InterActionManager::kKindMonster);
    Stand(400.0f, InterActionManager::kKindInteractive);
    CAttachItem* far = Stand(600.0f, InterActionManager::kKindMonster);
    Stand(300.0f, InterActionManager::kKindPlayer);

    ASSERT_EQ(interactions.TraceMonsters(kNorth, kSouth), 2);
    EXPECT_EQ(HitEntities(), (std::vector<VisBaseEntity_cl*>{near, far}));
    EXPECT_FLOAT_EQ(interactions.GetTraceHits()[0].distance, 1250.0f) << "from the south, into the box at 250";
    EXPECT_FLOAT_EQ(interactions.GetTraceHits()[1].distance, 1550.0f);

    // With the points swapped, the distances run from y = 1000: the far monster's north face at
    // 650 gives 350. It still sits at index 1 although it is now the closer one, so the hits are
    // not sorted by distance.
    ASSERT_EQ(interactions.TraceMonsters(kSouth, kNorth), 2);
    EXPECT_FLOAT_EQ(interactions.GetTraceHits()[1].distance, 350.0f) << "from the north, into the box at 650";
}

TEST_F(MonsterTraceTest, WithoutAMonsterOnTheLineNothingIsHitAndTheLastHitsGo)
{
    Stand(300.0f, InterActionManager::kKindMonster);
    ASSERT_EQ(interactions.TraceMonsters(kNorth, kSouth), 1);
    // The line is moved to x = 500, well outside the box's half width of 50. The trace before it
    // left one hit, so an empty list here shows that a miss clears the old hits too.
    EXPECT_EQ(interactions.TraceMonsters(hkvVec3(500.0f, 1000.0f, 100.0f), hkvVec3(500.0f, -1000.0f, 100.0f)), 0);
    EXPECT_TRUE(interactions.GetTraceHits().empty());

    interactions.Reset();
    Stand(300.0f, InterActionManager::kKindNpc);
    EXPECT_EQ(interactions.TraceMonsters(kNorth, kSouth), 0) << "no monster is listed";
}

// ---- the inventory room of an interaction quest ----

constexpr uint32_t kInteraction = 31;
constexpr uint32_t kEpisode = 700;
constexpr uint32_t kQuest = 701;
constexpr uint32_t kOtherQuest = 702;
// Items with an item-script row, and one without.
constexpr uint32_t kHerb = 5001;
constexpr uint32_t kStone = 5002;
constexpr uint32_t kUnscripted = 5999;

// The defaults describe a quest that waits for kInteraction and would hand over two scripted
// items. A test case names just the fields in which it differs, and an item entry of 0 stands for
// no item.
struct QuestShape
{
    uint8_t questKind = 2;
    uint8_t targetKind = 4;
    uint32_t targetId = kInteraction;
    std::array<uint32_t, 2> given{kHerb, kStone};
    std::array<uint32_t, 2> taken{};
};

tb_Quest_Condition QuestRow(uint32_t id, const QuestShape& shape)
{
    tb_Quest_Condition row{};
    row.id = id;
    row.questKind = shape.questKind;
    row.targetKind = shape.targetKind;
    row.targetId = shape.targetId;
    // The items the quest gives go into the first notice list and those it takes away into the
    // second. Swapping the two would turn the room calculation round.
    row.firstNoticeItemIds = shape.given;
    row.secondNoticeItemIds = shape.taken;
    return row;
}

tb_item_script ScriptRow(uint32_t id)
{
    tb_item_script row{};
    row.id = id;
    row.itemName = u"Item";
    return row;
}

class InteractionRoomTest : public Testing::InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        Activate();
        PumpAndUpdate();
        inventory = panel->Find<InventoryDialog_cl>();
        ASSERT_NE(inventory, nullptr);
        // The room query reaches the inventory through the snapshot's UI host. TearDown takes the
        // host back before the panel is torn down, because the snapshot is a singleton and
        // outlives the fixture.
        snapshot.SetUiHost(&ContentsHost::GetInstance());
    }
    void TearDown() override
    {
        snapshot.SetUiHost(nullptr);
        // Release, not ClearQuestData: clearing rebuilds the episodes from this test's tables, which the next
        // test's tables replace.
        quests.Release();
        InGamePanelFixture::TearDown();
    }
    // The episode in progress with its first quest of the shape, and a second quest that serves nothing.
    void Load(const QuestShape& shape, uint16_t completedMask = 0)
    {
        Testing::WriteEmptyTables(root);
        tb_Quest_Episode episode{};
        episode.id = kEpisode;
        episode.questIds[0] = kQuest;
        episode.questIds[1] = kOtherQuest;
        Testing::WriteTable(root, "tb_Quest_Episode", std::vector<tb_Quest_Episode>{episode});
        Testing::WriteTable(root, "tb_Quest_Condition",
                            std::vector<tb_Quest_Condition>{QuestRow(kQuest, shape),
                                                            QuestRow(kOtherQuest, {.questKind = 3, .targetKind = 1})});
        Testing::WriteTable(root, "tb_item_script", std::vector<tb_item_script>{ScriptRow(kHerb), ScriptRow(kStone)});
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        // Clearing comes after LoadAll because it rebuilds the episodes from the loaded tables. It
        // also drops the progress of the previous case, since one test may call Load many times.
        quests.ClearQuestData();
        // Bit n of the mask marks quest n of the episode as complete. With 0b01 the first quest is
        // done, and the second keeps the episode in progress, so the count below is 1 for that
        // mask as well.
        quests.ReceiveQuestList(kEpisode, completedMask);
        ASSERT_EQ(quests.GetInProgressCount(), 1u);
    }
    // Every bag slot but the last `empty` ones holds an item.
    void FillBagLeaving(int32_t empty)
    {
        for (int32_t slot = 0; slot < Testing::kServerBagTabSlots; ++slot)
        {
            STItemInfo item;
            // An item id of -1 makes the slot empty. Empty slots are written too, so items left by
            // the previous case do not remain: with `empty` = 1 every slot but the last gets item
            // 9000.
            item.itemId = slot < Testing::kServerBagTabSlots - empty ? 9000 : -1;
            item.serverId = 100 + slot;
            ASSERT_TRUE(inventory->SetItem(slot, item));
        }
    }

    Testing::TempDir root;
    CQuestMgr& quests = CQuestMgr::GetInstance();
    ContentsSnapshot& snapshot = ContentsSnapshot::GetInstance();
    InventoryDialog_cl* inventory = nullptr;
};

TEST_F(InteractionRoomTest, AQuestWaitingForTheInteractionNeedsAnEmptySlotForEachItemItWouldHandOver)
{
    struct Case
    {
        const char* name;
        QuestShape shape;
        uint16_t completedMask;
        int32_t emptySlots;
        bool room;
    };
    // The slots needed are the given items with a script row less the items taken: two given and
    // one taken need one slot, one given and two taken need none. The last four cases have a full
    // bag and a default quest that would need two slots, so room there can come only from the
    // quest not applying.
    const Case kCases[] = {
        {"two items, one slot", {}, 0, 1, false},
        {"two items, two slots", {}, 0, 2, true},
        {"an item without its script row is not counted", {.given = {kHerb, kUnscripted}}, 0, 1, true},
        {"an item taken away makes up for one given", {.taken = {kStone, 0}}, 0, 1, true},
        {"more taken than given", {.given = {kHerb, 0}, .taken = {kHerb, kStone}}, 0, 0, true},
        {"the quest is complete", {}, 0b01, 0, true},
        {"the quest waits for another interaction", {.targetId = kInteraction + 1}, 0, 0, true},
        {"the quest does not wait for an interaction", {.targetKind = 1}, 0, 0, true},
        {"the quest is no interaction quest", {.questKind = 3}, 0, 0, true},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        Load(c.shape, c.completedMask);
        FillBagLeaving(c.emptySlots);
        EXPECT_EQ(InterActionManager::GetInstance().HasInventoryRoomFor(kInteraction), c.room);
    }
}

TEST_F(InteractionRoomTest, WithoutAQuestInProgressOrWithoutTheInventoryThereIsRoom)
{
    Load({});
    FillBagLeaving(0);
    snapshot.SetUiHost(nullptr);
    EXPECT_TRUE(InterActionManager::GetInstance().HasInventoryRoomFor(kInteraction)) << "no inventory to ask";
    snapshot.SetUiHost(&ContentsHost::GetInstance());
    // This refusal is the control: with the bag full and the quest waiting, the host alone turned
    // the answer above, and clearing the quest data alone turns the one below.
    EXPECT_FALSE(InterActionManager::GetInstance().HasInventoryRoomFor(kInteraction));
    quests.ClearQuestData();
    EXPECT_TRUE(InterActionManager::GetInstance().HasInventoryRoomFor(kInteraction));
}
} // namespace
