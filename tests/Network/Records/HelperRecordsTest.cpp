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

TEST(HelperRecords, TheSupportInformationCarriesItsOrbValueAsAFloat)
{
    // Registered 5, kind 1, value 12.9 (0x414E6666), end time 0x0102, reward flag 1, a byte 0.
    const RecordTest::Bytes bytes = {5, 0, 0, 0, 1, 0x66, 0x66, 0x4E, 0x41, 2, 1, 0, 0, 0, 0, 0, 0, 1, 0};
    const auto read = RecordTest::ReadFrom<STHelperSupportInfo>(bytes);
    EXPECT_EQ(read.helperId, 5);
    EXPECT_EQ(read.value1, 1);
    EXPECT_FLOAT_EQ(read.value2, 12.9f);
    EXPECT_EQ(read.value3, 0x0102);
    EXPECT_EQ(read.value4, 1);
}
