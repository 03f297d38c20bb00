#include "GameClient/Network/Records/HelperRecords.h"

#include "tests/Network/Records/RecordCheck.h"

TEST(HelperRecords, EveryRecordReadsBackWhatItWritesAndRefusesEveryShortCopy)
{
    QM_HELPER_RECORDS(QM_CHECK_RECORD)
}

TEST(HelperRecords, TheSecondOfTwoHelpersKeepsItsOwnEmptyStatLists)
{
    STHelperListInfo list;
    list.helpers.push_back(RecordTest::Filled<STHelperInfo>());
    list.helpers.push_back(STHelperInfo{});
    const auto read = RecordTest::ReadFrom<STHelperListInfo>(RecordTest::Written(list));
    ASSERT_EQ(read.helpers.size(), 2u);
    EXPECT_FALSE(read.helpers[0].stats.empty());
    EXPECT_TRUE(read.helpers[1].stats.empty());
    EXPECT_TRUE(read.helpers[1].bonusStats.empty());
}

TEST(HelperRecords, AResetHelperHoldsNoItems)
{
    STHelperInfo helper = RecordTest::Filled<STHelperInfo>();
    helper.Reset();
    EXPECT_EQ(helper.items[2].itemId, -1);
    EXPECT_EQ(helper.items[2].broochSockets, "000000000000000");
    EXPECT_TRUE(helper.stats.empty());
    EXPECT_EQ(helper.helperId, 0);
}

TEST(HelperRecords, TheSupportInformationCarriesItsSupportHelpersId)
{
    // Support value 5, kind 1, support helper 77, time 0, flag 0, a byte 0.
    const RecordTest::Bytes bytes = {5, 0, 0, 0, 1, 77, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const auto read = RecordTest::ReadFrom<STHelperSupportInfo>(bytes);
    EXPECT_EQ(read.helperId, 5);
    EXPECT_EQ(read.value1, 1);
    EXPECT_EQ(read.value2, 77);
}
