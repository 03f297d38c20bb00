/*
 * Checks the inventory cell VUserInterfaceItem against small tables written to a temporary
 * directory and against the calls a Scaleform movie receives. The fixture writes and loads the
 * tables, makes a local player who may use the sword and sets the engine clock, since usage limits
 * read the player and cool-downs read the clock. A test then fills a cell with Init, drives it
 * through calls such as UpdateSlotInfo, BuildSlotData or SlotCoolStart, and reads the outcome from
 * the cell itself or from the calls sent to the icon clip. Tests that look at those calls load the
 * in-game panel first.
 */
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"
#include "tests/Support/LocalPlayer.h"

#include <gtest/gtest.h>

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/UI/Framework/VUserInterfaceHandler.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/OS/Testing.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TableFiles.h"
#include "tests/UI/WidgetTestFixture.h"

namespace
{
// The first two ids have complete rows. kNoClassify has an item row whose classify id 77 is in no
// table, so Init finds the item and then fails one lookup later.
constexpr int32_t kSlotSword = 1001, kSlotPotion = 1002, kNoClassify = 1003;
constexpr int32_t kInventory = 0, kCommonTab = 2;

class ItemSlotTest : public Testing::WidgetTestFixture
{
protected:
    void SetUp() override
    {
        WidgetTestFixture::SetUp();
        OS::Testing::SetMessageBoxEcho(false);
        WriteItemTables();
        // Reads the files WriteItemTables has just written, so the two lines can't be swapped. A
        // failed ASSERT in SetUp also keeps the test body from running on empty tables.
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        Testing::MakeLocalPlayer(objects, 7);
        // Level 30 and class 3 meet the sword's demand of level 20 and class 3, so a limit seen
        // later comes from what the test itself changed.
        SetPlayer(30, 3);
        // The clock is in seconds while the cool-down calls take milliseconds. The cool-down test
        // steps on from this 10.0.
        Vision::GetTimer()->SetTime(10.0f);
    }

    void TearDown() override
    {
        // The cursor type lives in the UIManager singleton, which outlives the fixture. Type 0 is
        // put back so that the repair cursor of one test doesn't reach the next.
        UIManager::GetInstance().GetInputHandler().SetCursorType(0, false);
        WidgetTestFixture::TearDown();
    }

    void WriteItemTables()
    {
        // Comes before the WriteTable calls, which put rows into three of the tables; run after
        // them it would empty those again.
        Testing::WriteEmptyTables(root);
        tb_Item sword{};
        sword.id = kSlotSword;
        sword.Item_Classify = 1;
        // Expected in the movie's record as nGrade 3, one more than the row's value.
        sword.grade = 2;
        sword.Item_Script_ID = 50;
        sword.requiredLevel = 20;
        sword.classId = 3;
        // The repair test measures wear against this: 40 of 40 is full, 12 of 40 is worn.
        sword.maxDurability = 40;
        tb_Item potion{};
        potion.id = kSlotPotion;
        potion.Item_Classify = 1;
        potion.Item_Script_ID = 51;
        tb_Item orphan{};
        orphan.id = kNoClassify;
        orphan.Item_Classify = 77;
        Testing::WriteTable<tb_Item>(root, "tb_Item", {sword, potion, orphan});
        tb_Item_Classify classify{};
        classify.id = 1;
        Testing::WriteTable<tb_Item_Classify>(root, "tb_Item_Classify", {classify});
        tb_item_script swordScript{};
        swordScript.id = 50;
        swordScript.iconName = u"icon_sword";
        swordScript.texts[0] = u"icon_sword_big";
        tb_item_script potionScript{};
        potionScript.id = 51;
        potionScript.iconName = u"icon_potion";
        Testing::WriteTable<tb_item_script>(root, "tb_item_script", {swordScript, potionScript});
    }

    // Sets the three fields most cells need. Tests that care about upgrade level, condition or
    // durability assign them on the returned copy before Init.
    static STItemInfo Item(int32_t id, int64_t serverId, int16_t count)
    {
        STItemInfo item;
        item.itemId = id;
        item.serverId = serverId;
        item.count = count;
        return item;
    }

    // The cell record of the last "UpdateSlotInfo" sent to the icon clip.
    VScaleformValue LastCellRecord() const
    {
        // Kept in a local so that rbegin and rend belong to the same list. Walking it backwards
        // makes the newest record win when a cell was updated more than once.
        const auto calls = IconCalls();
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->function == "UpdateSlotInfo" && !it->args.empty()) return it->args[0];
        // With no record sent the caller gets a default value instead of a failure, so a test that
        // must tell the difference asserts IsObject first.
        return {};
    }

    static VScaleformValue Member(const VScaleformValue& record, const char* name)
    {
        VScaleformValue value;
        record.GetMember(name, value);
        return value;
    }

    void SetPlayer(int32_t level, int32_t classId)
    {
        // Both values are cut to a byte, so arguments have to stay within 0 to 255.
        objects.GetMyPlayer()->SetLevel(static_cast<uint8_t>(level));
        objects.GetMyPlayer()->SetClassId(static_cast<uint8_t>(classId));
    }

    // Members are destroyed in reverse order, so the object manager goes before the directory.
    Testing::TempDir root;
    CObjectMng objects;
};

TEST_F(ItemSlotTest, SlotFilledFromAnItemPositionShowsTheRowsIconInOneRecord)
{
    LoadInGamePanel();
    STItemInfo item = Item(kSlotSword, 0x123456789ALL, 1);
    item.upgradeLevel = 5;
    item.condition = 2;
    VUserInterfaceItem slot;
    ASSERT_TRUE(slot.Init(kInventory, 7, 0, item, kCommonTab, false));
    ASSERT_NE(slot.GetItemRow(), nullptr);
    EXPECT_FALSE(slot.IsEmpty());
    EXPECT_EQ(slot.GetContainerKind(), kCommonTab);

    // The flag is added to those already set, because SetItemFlags replaces the whole value.
    // Dimming is what the nAlpha of 0.4 below stands for.
    slot.SetItemFlags(slot.GetItemFlags() | VUserInterfaceItem::kItemDimmed);
    slot.UpdateSlotInfo(true, 0);
    const VScaleformValue record = LastCellRecord();
    ASSERT_TRUE(record.IsObject());
    EXPECT_EQ(Member(record, "nType").GetInt(), kInventory);
    EXPECT_EQ(Member(record, "nIndex").GetInt(), 7);
    EXPECT_TRUE(Member(record, "bShow").GetBool());
    EXPECT_EQ(Member(record, "strUrl").GetString(), "icon_sword.png");
    EXPECT_EQ(Member(record, "nCount").GetInt(), 1);
    EXPECT_EQ(Member(record, "nGrade").GetInt(), 3);
    EXPECT_TRUE(Member(record, "bDestroy").GetBool());
    EXPECT_DOUBLE_EQ(Member(record, "nAlpha").GetNumber(), 0.4);
    EXPECT_FALSE(Member(record, "bResetCooltime").GetBool());
    EXPECT_TRUE(slot.GetSlotFlags() & VUserInterfaceSlot::kSlotShown);
    // Index 1 picks the script row's texts[0] instead of iconName; the extension is added to the
    // table's name in both cases.
    EXPECT_STREQ(slot.GetIconUrl(1), "icon_sword_big.png");
}

TEST_F(ItemSlotTest, HidingSendsTheCoolDownResetOnlyForAnEmptyCell)
{
    LoadInGamePanel();
    VUserInterfaceItem slot;
    ASSERT_TRUE(slot.Init(kInventory, 1, 0, Item(kSlotPotion, 9, 3), kCommonTab, false));
    // The cell still holds three potions. Hiding blanks the icon and sends count 0, yet leaves the
    // cool-down alone, because the item is still there to cool down.
    slot.UpdateSlotInfo(false, 0);
    EXPECT_FALSE(Member(LastCellRecord(), "bResetCooltime").GetBool());
    EXPECT_EQ(Member(LastCellRecord(), "strUrl").GetString(), "");
    EXPECT_EQ(Member(LastCellRecord(), "nCount").GetInt(), 0);

    slot.MarkEmpty();
    slot.UpdateSlotInfo(false, 0);
    EXPECT_TRUE(Member(LastCellRecord(), "bResetCooltime").GetBool());
    EXPECT_FALSE(slot.GetSlotFlags() & VUserInterfaceSlot::kSlotShown);
}

TEST_F(ItemSlotTest, MoveSwapAndClearKeepTheClientsCopyOfTheItem)
{
    VUserInterfaceItem first, second, scratch;
    // The two server ids need 63 bits and differ in their lowest ones. Cut to 32 bits they would
    // be 1 and 2, and passed through a double both would become 0x7000000000000000, so the
    // comparisons notice either loss.
    ASSERT_TRUE(first.Init(kInventory, 0, 0, Item(kSlotSword, 0x7000000000000001LL, 1), kCommonTab, false));
    ASSERT_TRUE(second.Init(kInventory, 1, 0, Item(kSlotPotion, 0x7000000000000002LL, 20), kCommonTab, false));

    // A swap in three copies through a cell that was never given to Init. CopyFrom carries the
    // item and its row but not the slot index, which is why first still reports index 0
    // afterwards.
    scratch.CopyFrom(first);
    first.CopyFrom(second);
    second.CopyFrom(scratch);
    EXPECT_EQ(first.GetItem().itemId, kSlotPotion);
    EXPECT_EQ(first.GetItem().serverId, 0x7000000000000002LL);
    EXPECT_EQ(first.GetItem().count, 20);
    EXPECT_EQ(first.GetItemRow()->id, static_cast<uint32_t>(kSlotPotion));
    EXPECT_EQ(first.GetSlotIndex(), 0) << "the cell keeps its position";
    EXPECT_EQ(second.GetItem().serverId, 0x7000000000000001LL);
    EXPECT_EQ(second.GetItemRow()->id, static_cast<uint32_t>(kSlotSword));

    VUserInterfaceItem copy(second);
    EXPECT_EQ(copy.GetItem().serverId, 0x7000000000000001LL);
    second.MarkEmpty();
    EXPECT_TRUE(second.IsEmpty());
}

TEST_F(ItemSlotTest, MissingRowsAreLoggedAndTheRecordKept)
{
    Testing::LogCapture& log = CaptureLog();
    VUserInterfaceItem unknown, orphan;
    EXPECT_FALSE(unknown.Init(kInventory, 0, 0, Item(4242, 1, 1), kCommonTab, true));
    EXPECT_FALSE(orphan.Init(kInventory, 0, 0, Item(kNoClassify, 1, 1), kCommonTab, true));
    EXPECT_TRUE(log.Contains("VUserInterfaceItem::Init>> Wrong Item ID:4242"));
    EXPECT_TRUE(log.Contains("VUserInterfaceItem::Init>> Wrong Item Classify ID:77"));
    // Init returned false but had stored the item, while the row pointer stayed null. A filled
    // GetItem therefore doesn't prove that GetItemRow can be dereferenced.
    EXPECT_EQ(unknown.GetItem().itemId, 4242);
    EXPECT_EQ(unknown.GetItemRow(), nullptr);
}

TEST_F(ItemSlotTest, CoolDownStartsResetsAndCountsDown)
{
    LoadInGamePanel();
    VUserInterfaceItem undrawn, slot;
    EXPECT_FALSE(undrawn.SlotCoolStart(1000.0f, 0.0f, false)) << "a cell with index -1 has no cool-down";
    ASSERT_TRUE(slot.Init(kInventory, 2, 0, Item(kSlotPotion, 1, 1), kCommonTab, false));

    // All 1000 ms have already passed, so nothing is left to run: the call returns false and the
    // movie gets a reset in place of a start.
    EXPECT_FALSE(slot.SlotCoolStart(1000.0f, 1000.0f, false));
    EXPECT_EQ(IconCalls().back(), (ScaleformInvocation{"SlotCoolReset", {kInventory, 2}}));

    ASSERT_TRUE(slot.SlotCoolStart(3000.0f, 1000.0f, false));
    EXPECT_EQ(IconCalls().back(), (ScaleformInvocation{"SlotCoolStart", {kInventory, 2, 3000.0f, 1000.0f}}));
    // 3000 ms in total less the 1000 already passed leaves 2000 at clock 10.0. At 11.5 another
    // 1500 are gone, leaving 500; at 13.0 the sum would be -1000 and is held at 0.
    EXPECT_FLOAT_EQ(slot.GetRemainingCoolTime(), 2000.0f);
    Vision::GetTimer()->SetTime(11.5f);
    EXPECT_FLOAT_EQ(slot.GetRemainingCoolTime(), 500.0f);
    Vision::GetTimer()->SetTime(13.0f);
    EXPECT_FLOAT_EQ(slot.GetRemainingCoolTime(), 0.0f);
}

// One player and one set of cell marks, with the limit that has to win for a cell holding the
// sword.
struct LimitCase
{
    const char* name;
    int32_t level;
    int32_t classId;
    uint32_t itemFlags;
    uint8_t inUse;
    uint8_t available;
    int32_t expected;
};

TEST_F(ItemSlotTest, UsageLimitsFollowLevelClassAndMarksInOrder)
{
    // The rows pin the order of the checks. The drag row has every other reason set as well and
    // still gives kLimitDragged; the in-use row is also unavailable and under level, so being in
    // use comes before both.
    const LimitCase cases[] = {
        {"usable", 30, 3, 1, 0, 1, VUserInterfaceSlot::kLimitNone},
        {"level too low", 10, 3, 1, 0, 1, VUserInterfaceSlot::kLimitLevel},
        {"other class", 30, 4, 1, 0, 1, VUserInterfaceSlot::kLimitClass},
        {"both", 10, 4, 1, 0, 1, VUserInterfaceSlot::kLimitLevelAndClass},
        {"drag wins over everything", 10, 4, 1 | VUserInterfaceItem::kItemDragged, 1, 0,
         VUserInterfaceSlot::kLimitDragged},
        {"in use wins over a low level", 10, 3, 1, 1, 0, VUserInterfaceSlot::kLimitInUse},
        {"unavailable", 30, 3, 1, 0, 0, VUserInterfaceSlot::kLimitUnavailable},
    };
    LoadInGamePanel();
    for (const LimitCase& c : cases)
    {
        SetPlayer(c.level, c.classId);
        VUserInterfaceItem slot;
        ASSERT_TRUE(slot.Init(kInventory, 3, 0, Item(kSlotSword, 1, 1), kCommonTab, false));
        slot.SetItemFlags(c.itemFlags);
        slot.SetInUseMark(c.inUse);
        slot.SetAvailableMark(c.available);
        // Works out the limit from the flags and marks set above, so they have to be in place
        // first. The result is sent to the movie even when it is kLimitNone, which lets an earlier
        // effect be taken off.
        slot.BuildSlotData(0, 0);
        EXPECT_EQ(slot.GetLimitType(), c.expected) << c.name;
        EXPECT_EQ(IconCalls().back(), (ScaleformInvocation{"SetLimitEffect", {kInventory, 3, c.expected}})) << c.name;
    }
}

TEST_F(ItemSlotTest, RepairCursorIgnoresTheFilterKind)
{
    LoadInGamePanel();
    VUserInterfaceItem full, worn;
    STItemInfo fullItem = Item(kSlotSword, 1, 1);
    fullItem.durability = 40;
    STItemInfo wornItem = Item(kSlotSword, 2, 1);
    wornItem.durability = 12;
    ASSERT_TRUE(full.Init(kInventory, 0, 0, fullItem, kCommonTab, false));
    ASSERT_TRUE(worn.Init(kInventory, 1, 0, wornItem, kCommonTab, false));

    full.BuildSlotData(8, 0);
    EXPECT_EQ(full.GetLimitType(), VUserInterfaceSlot::kLimitNotTarget) << "filter 8: no second sale price";
    // Cursor type 3 makes BuildSlotData judge by durability and pass over filter 8. The full sword
    // is refused both times but for different reasons, so the worn one is what shows the change.
    UIManager::GetInstance().GetInputHandler().SetCursorType(3, false);
    full.BuildSlotData(8, 0);
    worn.BuildSlotData(8, 0);
    EXPECT_EQ(full.GetLimitType(), VUserInterfaceSlot::kLimitNotTarget) << "at full durability: nothing to repair";
    EXPECT_EQ(worn.GetLimitType(), VUserInterfaceSlot::kLimitNone);
}

TEST_F(ItemSlotTest, InitChecksLimitsWithoutShowingThem)
{
    LoadInGamePanel();
    SetPlayer(5, 3);
    VUserInterfaceItem slot;
    // The last argument asks Init to check limits. Level 5 is below the sword's 20, so the limit
    // is stored, but no call reaches the movie until the cell is drawn.
    ASSERT_TRUE(slot.Init(kInventory, 0, 0, Item(kSlotSword, 1, 1), kCommonTab, true));
    EXPECT_EQ(slot.GetLimitType(), VUserInterfaceSlot::kLimitLevel);
    EXPECT_TRUE(IconCalls().empty());
}
} // namespace
