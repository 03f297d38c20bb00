#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/Network/Records/StatFormulas.h"

#include "tests/Network/Records/RecordCheck.h"

using RecordTest::Bytes;
using RecordTest::ReadFrom;

TEST(FeatureRecords, EveryRecordReadsBackWhatItWritesAndRefusesEveryShortCopy)
{
    QM_FEATURE_RECORDS(QM_CHECK_RECORD)
}

TEST(FeatureRecords, ADayEventBoosterListKeepsTheFirstValueOfARepeatedId)
{
    const auto list = ReadFrom<STDayEventBoosterList>({2, 0, 5, 0, 10, 0, 5, 0, 20, 0});
    ASSERT_EQ(list.values.size(), 1u);
    EXPECT_EQ(list.values.at(5), 10);
}

TEST(FeatureRecords, ASocialItemReadAgainAfterAResetHoldsOnlyTheSecondList)
{
    STSocialItemInfo first;
    first.values = {1, 2, 3};
    STSocialItemInfo second;
    second.values = {4};
    STSocialItemInfo item = ReadFrom<STSocialItemInfo>(RecordTest::Written(first));
    item.Reset();
    RecordTest::Received received(RecordTest::Written(second));
    received.Packet() >> item;
    EXPECT_EQ(item.values, (std::vector<int32_t>{4}));
}

TEST(FeatureRecords, TheTowerRankingAlwaysHoldsFiveSlots)
{
    const Bytes bytes = RecordTest::Written(STRankTowerList{});
    size_t remaining = 1;
    ReadFrom<STRankTowerList>(bytes, nullptr, &remaining);
    EXPECT_EQ(remaining, 0u);
    EXPECT_EQ(bytes.size(), 15 * 4 + 5 * (4 + 8 + 4 + 2 + 3 + 4) + 4u);
}

TEST(FeatureRecords, ARewardReplyMarksItsRewardReceivedOrAddsIt)
{
    STWorldEventInfo info = ReadFrom<STWorldEventInfo>({7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 3, 0, 0, 0, 4, 0});
    ASSERT_EQ(info.rewards.size(), 1u);
    EXPECT_TRUE(info.ApplyReward({.eventId = 7, .value = 9, .rewardId = 3}));
    EXPECT_EQ(info.rewards[0], (STWorldEventReward{3, 9, STWorldEventReward::kReceived}));
    EXPECT_TRUE(info.ApplyReward({.eventId = 7, .value = 1, .rewardId = 8}));
    ASSERT_EQ(info.rewards.size(), 2u);
    EXPECT_EQ(info.rewards[1], (STWorldEventReward{8, 1, STWorldEventReward::kReceived}));
    EXPECT_FALSE(info.ApplyReward({.eventId = 6, .value = 1, .rewardId = 8}));
    EXPECT_EQ(info.rewards.size(), 2u);
    EXPECT_TRUE(ReadFrom<STWorldEventInfo>({7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}).rewards.empty());
}

TEST(StatFormulas, TheTooltipFormulasGiveTheServersNumbers)
{
    EXPECT_FLOAT_EQ(CalcStatHundredfold(0.5f, 1, 2, 3), 56.0f);
    // m = 10 + 2·3 = 16; raised by 50 % and 1 + 2 + 3 added.
    EXPECT_FLOAT_EQ(CalcStatPercentBonus(10, 2, 3, 1, 20, 2, 20, 3, 10), 30.0f);
    // (1 + 2 + 3 + 4·10·0.5) · 1.1
    EXPECT_FLOAT_EQ(CalcStatScaledBonus(99, 0.5f, 4, 1, 5, 2, 3, 3, 2), 26.0f * 1.1f);
    // (1 + 2 + 3 + 2·3) · 1.5
    EXPECT_FLOAT_EQ(CalcStatProductBonus(2, 3, 1, 20, 2, 20, 3, 10), 18.0f);
}
