// The equipment tooltip record: the shown main stat by mode, title and upgrade bonuses, and the set members worn
// by the player or by the other character.
#include <gtest/gtest.h>

#include "GameClient/UI/Tooltip/ItemEquipTooltipInfo.h"
#include "tests/UI/TooltipTestFixture.h"

namespace
{
// Each item is there for one place in the main stats: the blade for the first pair, the shield for
// the value at index 2, the plate for the pair at 3 and 4, the ring for the last value.
constexpr int32_t kBlade = 1001, kRecordShield = 1002, kRecordRing = 1003, kPlate = 1004;

// Checks the filled record itself instead of the logged calls. The worn items come from two
// vectors of the fixture, which the tests fill directly.
class TooltipRecordsTest : public Testing::TooltipTestFixture
{
protected:
    void SetUp() override
    {
        TooltipTestFixture::SetUp();
        Classify(1, 0, 1);
        // The blade also has a pair at 3 and 4, and the shield a last value of 7. Neither is
        // expected in the record: the first stat present, in order, is the one shown.
        items.push_back(Row(kBlade, {100, 150, 0, 40, 60, 0}));
        items.push_back(Row(kRecordShield, {0, 0, 100, 0, 0, 7}));
        items.push_back(Row(kRecordRing, {0, 0, 0, 0, 0, 9}));
        items.push_back(Row(kPlate, {0, 0, 0, 30, 50, 0}));
        // items[0] is taken to be the blade, so its row must stay the first one pushed.
        items[0].reinforceId = 10;
        items[0].setItemId = 9;
        ItemScript(50, u"icon", u"Item");
        tb_Reinforce reinforce{};
        reinforce.id = 10;
        // Index 2 serves upgrade level 3. It is a percentage: 25 of a rolled 200 gives the bonus
        // of 50.
        reinforce.f75_84[2] = 25.0f;
        reinforces.push_back(reinforce);
        tb_item_Title_Value percent{};
        percent.id = 1;
        // Kind 77 adds percent and kind 76 a flat amount, and the first fitting entry wins: 120
        // becomes 132, and the 99 is never added.
        percent.statKinds = {77, 76, 0};
        percent.statValues = {10, 99, 0};
        tb_item_Title_Value flat{};
        flat.id = 2;
        // The entry of kind 0 is passed over although it has a value of 50. The flat 5 then
        // applies, giving 125, and the percent entry after it is ignored.
        flat.statKinds = {0, 76, 77};
        flat.statValues = {50, 5, 10};
        tb_item_Title_Value defence{};
        defence.id = 3;
        // For the plate's stat, kind 76 does not fit and 78 does, so 40 becomes 44 and not 41.
        defence.statKinds = {76, 78, 0};
        defence.statValues = {1, 4, 0};
        titleValues = {percent, flat, defence};
        tb_Item_SetItem set{};
        set.id = 9;
        set.memberCount = 2;
        set.memberItemIds = {kBlade, kRecordShield, 0, 0, 0, 0};
        sets.push_back(set);
        // The lambdas read the vectors when called, so a test may fill them after Start.
        GetTooltipEnvironment().wornItems = [this] { return Pointers(mine); };
        GetTooltipEnvironment().otherCharacterWornItems = [this] { return Pointers(theirs); };
    }

    static tb_Item Row(int32_t id, std::array<uint32_t, 6> stats)
    {
        tb_Item row = ItemRow(id, 1, 50);
        row.mainStats = stats;
        return row;
    }

    // The pointers lead into the vector passed in, so they hold only until it is changed or
    // destroyed.
    static std::vector<const VUserInterfaceItem*> Pointers(const std::vector<VUserInterfaceItem>& slots)
    {
        std::vector<const VUserInterfaceItem*> pointers;
        for (const VUserInterfaceItem& slot : slots)
            pointers.push_back(&slot);
        return pointers;
    }

    ItemEquipTooltipInfo Fill(const STItemInfo& item, int32_t mode)
    {
        ItemEquipTooltipInfo record;
        // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(tooltip->FillEquipTooltipInfo(item, nullptr, record, mode, false));
        return record;
    }

    std::vector<VUserInterfaceItem> mine, theirs;
};

TEST_F(TooltipRecordsTest, MainStatByModeTitleAndUpgrade)
{
    Start();
    struct Case
    {
        const char* name;
        int32_t itemId;
        int32_t mode;
        int32_t rolledFirst, rolledThird, title;
        uint8_t upgradeLevel;
        uint16_t label;
        int32_t low, high, bonus;
    };
    // Mode 1 gives the table's range, mode 2 its minimum twice, mode 0 the rolled value. Fixed
    // stats have no roll: the shield runs from 80 percent of 100 up to 100 even in mode 0. The
    // upgrade bonus is kept apart, so low and high stay at 200.
    const Case cases[] = {
        {"range as table data", kBlade, 1, 120, 0, 0, 0, 26033, 100, 150, 0},
        {"minimum as table data", kBlade, 2, 120, 0, 0, 0, 26033, 100, 100, 0},
        {"rolled", kBlade, 0, 120, 0, 0, 0, 26033, 120, 120, 0},
        {"percent title comes first", kBlade, 0, 120, 0, 1, 0, 26033, 132, 132, 0},
        {"empty title entries are skipped", kBlade, 0, 120, 0, 2, 0, 26033, 125, 125, 0},
        {"third stat takes its own title kinds", kPlate, 0, 0, 40, 3, 0, 26037, 44, 44, 0},
        {"second fixed stat from 80 percent", kRecordShield, 0, 0, 0, 0, 0, 26035, 80, 100, 0},
        {"fourth fixed stat", kRecordRing, 1, 0, 0, 0, 0, 26039, 9, 9, 0},
        {"upgrade bonus of level 3", kBlade, 0, 200, 0, 0, 3, 26033, 200, 200, 50},
        {"no bonus without a level", kBlade, 0, 200, 0, 0, 0, 26033, 200, 200, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        STItemInfo item = Record(c.itemId);
        item.attack = c.rolledFirst;
        item.defence = c.rolledThird;
        item.titleValueId = c.title;
        item.upgradeLevel = c.upgradeLevel;
        const ItemEquipTooltipInfo record = Fill(item, c.mode);
        EXPECT_EQ(record.statLabel, c.label);
        EXPECT_EQ(record.statLow, c.low);
        EXPECT_EQ(record.statHigh, c.high);
        EXPECT_EQ(record.upgradeBonus, c.bonus);
    }
}

TEST_F(TooltipRecordsTest, SetMembersAreCountedOnceOnTheCharacterShown)
{
    Start();
    // The blade is worn twice but must count once, and the ring is not a member of the set.
    mine = {Slot(Record(kBlade), 1), Slot(Record(kBlade), 1), Slot(Record(kRecordRing), 1)};
    theirs = {Slot(Record(kRecordShield), 1), Slot(Record(kBlade), 1)};

    EXPECT_EQ(Fill(Record(kBlade), 0).setMembersWorn, (std::vector<int32_t>{kBlade}));
    tooltip->SetOtherCharacterItem(true);
    // The result follows the order in which the items are worn, shield first, and not the set row,
    // which lists the blade first.
    EXPECT_EQ(Fill(Record(kBlade), 0).setMembersWorn, (std::vector<int32_t>{kRecordShield, kBlade}));
}

TEST_F(TooltipRecordsTest, UntilTheEquipmentDialogExistsNothingCountsAsWorn)
{
    // An empty std::function throws when called, so the tooltip has to test for it, still fill the
    // record and leave the member list empty.
    GetTooltipEnvironment().wornItems = nullptr;
    Start();
    ItemEquipTooltipInfo record;
    EXPECT_TRUE(tooltip->FillEquipTooltipInfo(Record(kBlade), nullptr, record, 0, false));
    EXPECT_TRUE(record.setMembersWorn.empty());
}
} // namespace
