// The brooch and socket records of the player's items: a group's set code, the brooch options and set effects
// summed by stat kind, which buffs are brooch-set buffs, and the socket entries by item and slot.
#include "GameClient/Manager/CMyBroachManager.h"
#include "GameClient/Manager/CMySocketManager.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "tests/Support/CharacterTables.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
constexpr uint16_t kBroochSubKind = 6;

// An item counts as a brooch through its linked kind, and its linked value then names the set. The
// grade supplies one digit of the set code.
tb_Item Brooch(uint32_t id, uint32_t set, uint8_t grade)
{
    tb_Item row;
    row.id = id;
    row.linkedKind = kBroochSubKind;
    row.linkedValue = set;
    row.grade = grade;
    return row;
}

Testing::CharacterTableRows BroochRows()
{
    Testing::CharacterTableRows rows;
    tb_Item summed = Brooch(601, 2, 3);
    // One item carries each sort of option: kind 5 with flag 0 is summed, kind 255 is skipped
    // despite its 99, and kind 7 with flag 1 is listed instead of summed. The empty slots of kind
    // 0 must leave no entry behind.
    summed.optionKinds = {5, 255, 7, 0, 0};
    summed.optionValues = {10, 99, 4, 0, 0};
    summed.optionFlags = {0, 0, 1, 0, 0};
    rows.items = {summed, Brooch(602, 2, 1), Brooch(603, 2, 2), Brooch(604, 3, 1), Brooch(605, 2, 9)};
    // Set and grade would fit group 3's set code, so only the linked kind can make this item fail.
    tb_Item notABrooch = Brooch(606, 2, 1);
    notABrooch.linkedKind = 0;
    rows.items.push_back(notABrooch);
    tb_Buff setBuff;
    setBuff.id = 27005;
    setBuff.displayKind = 1;
    // The buff repeats kind 5 so that its 100 must join the brooch option's 10 under one key, and
    // its second stat is of the skipped kind 255.
    setBuff.statKind1 = 5;
    setBuff.statValue1 = 100;
    setBuff.statKind2 = 255;
    setBuff.statValue2 = 1;
    rows.buffs = {setBuff};
    return rows;
}

// Each pair is a slot index and the item id put there; slots not named keep the record's default
// and count as empty.
STBroochInfo Record(int64_t serverId, std::initializer_list<std::pair<size_t, int32_t>> slots)
{
    STBroochInfo record;
    record.itemServerId = serverId;
    for (const auto& [slot, id] : slots)
        record.broochIds[slot] = id;
    return record;
}

class BroochSocketRecordsTest : public ::testing::Test
{
protected:
    // The tables member is already built when this body runs, so the set table can be replaced
    // here. Only one set exists, and it names buff 27005.
    BroochSocketRecordsTest()
    {
        Tb_Broach_Set set;
        set.id = 23312; // set 2, group 3, grades 3, 1, 2
        set.buffId = 27005;
        tables.ReplaceTable("Tb_Broach_Set", std::vector<Tb_Broach_Set>{set});
    }
    ~BroochSocketRecordsTest() override
    {
        brooches.ClearAll();
        sockets.ClearAll();
    }

    Testing::CharacterTables tables{BroochRows()};
    CMyBroachManager& brooches = CMyBroachManager::GetInstance();
    CMySocketManager& sockets = CMySocketManager::GetInstance();
};

TEST_F(BroochSocketRecordsTest, AGroupsSetCodeNeedsThreeBroochesOfOneSet)
{
    // A group is three slots in a row, so start 6 is the third group. Set 2, group 3 and the
    // grades 3, 1, 2 in slot order are written as digits one after another, giving 23312; the same
    // brooches from start 0 give 21312. Any failure gives 0.
    const struct
    {
        STBroochInfo record;
        int32_t start;
        int32_t code;
    } kCases[] = {
        {Record(1, {{6, 601}, {7, 602}, {8, 603}}), 6, 23312},
        {Record(1, {{0, 601}, {1, 602}, {2, 603}}), 0, 21312},
        {Record(1, {{6, 601}, {8, 603}}), 6, 0},               // one empty slot
        {Record(1, {{6, 601}, {7, 604}, {8, 603}}), 6, 0},     // a brooch of another set
        {Record(1, {{6, 601}, {7, 606}, {8, 603}}), 6, 0},     // not a brooch
        {Record(1, {{6, 601}, {7, 777}, {8, 603}}), 6, 0},     // no row
        {Record(1, {{6, 601}, {7, 602}, {8, 603}}), 7, 0},     // not a group's start
        {Record(1, {{12, 601}, {13, 602}, {14, 603}}), 15, 0}, // past the fifth group
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.start);
        EXPECT_EQ(CMyBroachManager::GetBroachSetCode(c.record.broochIds, c.start), c.code);
    }
    const STBroochInfo kept = Record(44, {{6, 601}, {7, 602}, {8, 603}});
    brooches.SetBroachInfo(&kept);
    EXPECT_EQ(brooches.GetBroachOption(44, 6), 23312);
    EXPECT_EQ(brooches.GetBroachOption(45, 6), 0) << "an item without a record";
}

TEST_F(BroochSocketRecordsTest, StatsSumFlatOptionsListTheOthersAndAddTheSetEffect)
{
    // Slots 6 to 8 form the complete set. The brooch in slot 0 is alone in its group, so it brings
    // no set effect, and it has no options of its own to add.
    const STBroochInfo kept = Record(50, {{6, 601}, {7, 602}, {8, 603}, {0, 605}});
    brooches.SetBroachInfo(&kept);
    // The entry for kind 99 is there to be wiped: results replace what the caller passes in. The
    // failed call for item 51 empties the sums too.
    CMyBroachManager::StatSums sums{{99, 1.0f}};
    CMyBroachManager::StatLists lists;
    ASSERT_TRUE(brooches.ComputeBroachStats(50, sums, lists));
    EXPECT_EQ(sums, (CMyBroachManager::StatSums{{5, 110.0f}})) << "option 10 and the set's 100; kind 255 is neither";
    EXPECT_EQ(lists, (CMyBroachManager::StatLists{{7, {4.0f}}}));
    EXPECT_FALSE(brooches.ComputeBroachStats(51, sums, lists));
    EXPECT_TRUE(sums.empty());
}

TEST_F(BroochSocketRecordsTest, SetBuffsAreThoseTheSetsName)
{
    // The numbers outside and the neighbour 27006 must all fail, since the one set row names 27005
    // and nothing else.
    EXPECT_FALSE(CMyBroachManager::IsBroachSetBuff(26999));
    EXPECT_FALSE(CMyBroachManager::IsBroachSetBuff(30000));
    EXPECT_TRUE(CMyBroachManager::IsBroachSetBuff(27005));
    EXPECT_FALSE(CMyBroachManager::IsBroachSetBuff(27006)) << "no set names it";
    STCharInfo character;
    // The first entry is a set buff with flag 0 and the second is flagged but no set buff, so the
    // answer must come from the third. Once that one is popped, neither of the others qualifies
    // and the result is 0.
    character.buffs = {{.buffId = 27005, .flag = 0}, {.buffId = 27006, .flag = 1}, {.buffId = 27005, .flag = 1}};
    EXPECT_EQ(CMyBroachManager::FindActiveBroachSetBuff(character), 27005);
    character.buffs.pop_back();
    EXPECT_EQ(CMyBroachManager::FindActiveBroachSetBuff(character), 0);
}

TEST_F(BroochSocketRecordsTest, ASocketSlotKeepsOneEntryWithTheLastRecordsValues)
{
    // Both records share item 70 and slot 2 and differ in socket id and option value. The second
    // must overwrite the first, so 901 and 20 remain in a single entry; the null record after them
    // changes nothing.
    STSocketInfo first;
    first.itemServerId = 70;
    first.socketId = 900;
    first.socketSlot = 2;
    first.options[0] = {3, 10};
    STSocketInfo second = first;
    second.socketId = 901;
    second.options[0] = {3, 20};
    sockets.SetSocketInfo(&first);
    sockets.SetSocketInfo(&second);
    sockets.SetSocketInfo(nullptr);
    STSocketInfo nobody = first;
    nobody.itemServerId = -1;
    sockets.SetSocketInfo(&nobody);
    const CMySocketManager::SocketSlotMap* map = sockets.GetItemSockets(70);
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->entries.size(), 1u);
    ASSERT_NE(map->Get(2), nullptr);
    EXPECT_EQ(map->Get(2)->gemItemId, 901);
    EXPECT_EQ(map->Get(2)->options[0].value, 20);
    EXPECT_EQ(map->Get(1), nullptr);
    EXPECT_EQ(sockets.GetItemSockets(-1), nullptr) << "a record of server id -1 is not kept";
    sockets.RemoveItemSockets(70);
    EXPECT_EQ(sockets.GetItemSockets(70), nullptr);
}
} // namespace
