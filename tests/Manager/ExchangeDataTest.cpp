// The exchange's data: the categories the search filters list, search results of open classes, the interest
// list with its duplicates and the own registrations updated by item.
#include "GameClient/Manager/CItemExchangeManager.h"
#include "tests/Support/CharacterTables.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Type 12 rows are listed or left out by class and type 20 rows by kind, while type 9 is expected
// to give no category at all. The tests read these type and kind pairs back, so a changed pair
// needs changed expectations.
Testing::CharacterTableRows ExchangeRows()
{
    Testing::CharacterTableRows rows;
    const auto classify = [](uint32_t id, uint8_t type, uint8_t kind)
    {
        tb_Item_Classify row;
        row.id = id;
        row.itemType = type;
        row.kind = kind;
        return row;
    };
    // Ids 5 and 7 share type 14 and kind 0, so a single kind under type 14 shows that the repeat
    // adds nothing.
    rows.classifications = {classify(1, 12, 4), classify(2, 12, 5), classify(3, 20, 1), classify(4, 20, 2),
                            classify(5, 14, 0), classify(6, 9, 0),  classify(7, 14, 0)};
    tb_Item closedClassItem;
    // Class 5 is closed while openClass is 4, so a search result for item 300 has to be refused.
    closedClassItem.id = 300;
    closedClassItem.classId = 5;
    rows.items = {closedClassItem};
    return rows;
}

ExchangeMyEntry Mine(int64_t serverId, int16_t count, uint8_t state = 0)
{
    ExchangeMyEntry entry;
    entry.item.serverId = serverId;
    entry.item.count = count;
    entry.state = state;
    return entry;
}

class ExchangeDataTest : public ::testing::Test
{
protected:
    ExchangeDataTest()
    {
        // The predicate reads openClass through the captured fixture at each call, so a test can
        // open another class by assigning the field, without setting the services again.
        exchange.SetServices({.isClassOpen = [this](int32_t characterClass) { return characterClass == openClass; }});
    }
    ~ExchangeDataTest() override
    {
        // The manager is a singleton that outlives the fixture. Its lists must be emptied for the
        // next test, and the predicate must be replaced because it holds a pointer to this object.
        exchange.ClearAll();
        exchange.SetServices({});
    }

    int32_t openClass = 4;
    Testing::CharacterTables tables{ExchangeRows()};
    CItemExchangeManager& exchange = CItemExchangeManager::GetInstance();
};

TEST_F(ExchangeDataTest, ClassWeaponsAreListedByTheirSwappedClassAndOtherTypesByTheirRules)
{
    exchange.BuildCategories();
    ASSERT_EQ(exchange.GetCategories().count(12), 1u);
    const auto& weapons = exchange.GetCategories().at(12)->kinds;
    EXPECT_EQ(weapons.count(4), 0u) << "kind 4 tests class 5, which is closed";
    EXPECT_EQ(weapons.count(5), 1u) << "kind 5 tests class 4";
    EXPECT_EQ(exchange.GetCategories().at(20)->kinds.count(1), 0u);
    EXPECT_EQ(exchange.GetCategories().at(20)->kinds.count(2), 1u);
    EXPECT_EQ(exchange.GetCategories().at(14)->kinds.size(), 1u) << "a later row of a type and kind changes nothing";
    EXPECT_EQ(exchange.GetCategories().count(9), 0u);
    exchange.ClearAll();
    // With class 5 open the same rows give the opposite answer for kind 4, which shows that the
    // class decides and not the kind itself.
    openClass = 5;
    exchange.BuildCategories();
    EXPECT_EQ(exchange.GetCategories().at(12)->kinds.count(4), 1u);
}

TEST_F(ExchangeDataTest, SearchResultsKeepDuplicatesAndDropItemsOfClosedClasses)
{
    ExchangeSearchEntry entry;
    entry.registrationId = 8;
    entry.unitPrice = 10;
    // Two entries share registration id 8 at prices 10 and 20. The third names item 300 of the
    // closed class and the fourth is null, so two of the four calls leave a result.
    exchange.AddSearchResult(&entry);
    entry.unitPrice = 20;
    exchange.AddSearchResult(&entry);
    entry.item.itemId = 300;
    exchange.AddSearchResult(&entry);
    exchange.AddSearchResult(nullptr);
    ASSERT_EQ(exchange.GetSearchResults().size(), 2u);
    exchange.RemoveSearchResult(8);
    ASSERT_EQ(exchange.GetSearchResults().size(), 1u);
    EXPECT_EQ(exchange.FindSearchResult(8)->unitPrice, 20) << "the first one went";
}

TEST_F(ExchangeDataTest, TheInterestListKeepsDuplicates)
{
    exchange.AddInterest(5);
    exchange.AddInterest(5);
    // One removal takes one of the two equal entries, so the item stays an interest until the
    // second removal.
    exchange.RemoveInterest(5);
    EXPECT_TRUE(exchange.IsInterest(5));
    exchange.RemoveInterest(5);
    EXPECT_FALSE(exchange.IsInterest(5));
}

TEST_F(ExchangeDataTest, OwnRegistrationsAreUpdatedByTheirItem)
{
    const ExchangeMyEntry empty = Mine(41, 0, 2);
    exchange.UpdateMyList(&empty);
    ASSERT_NE(exchange.FindMyListEntry(41), nullptr) << "an item not in the list is appended whatever its count";
    const ExchangeMyEntry more = Mine(41, 3, 2);
    exchange.UpdateMyList(&more);
    EXPECT_EQ(exchange.FindMyListEntry(41)->item.count, 3);
    const ExchangeMyEntry other = Mine(42, 1, 1);
    exchange.UpdateMyList(&other);
    // Entry 41 has state 2 and entry 42 has state 1, so one entry counts.
    EXPECT_EQ(exchange.CountMyListState2(), 1);
    // Two entries are kept, so 0 and 1 are the valid indexes; -1 and 2 test both sides of that
    // range.
    EXPECT_EQ(exchange.GetMyListEntryAt(-1), nullptr);
    EXPECT_EQ(exchange.GetMyListEntryAt(2), nullptr);
    EXPECT_EQ(exchange.GetMyListEntryAt(1)->item.serverId, 42);
    exchange.UpdateMyList(&empty);
    EXPECT_EQ(exchange.FindMyListEntry(41), nullptr) << "a count of 0 removes a kept entry";
}
} // namespace
