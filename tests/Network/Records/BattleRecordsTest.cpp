#include "GameClient/Network/Records/BattleRecords.h"

#include "tests/Network/Records/RecordCheck.h"

using RecordTest::Bytes;

TEST(BattleRecords, EveryRecordReadsBackWhatItWritesAndRefusesEveryShortCopy)
{
    QM_BATTLE_RECORDS(QM_CHECK_RECORD)
}

TEST(BattleRecords, AnAttackResultKeepsTheFirstHundredHitsAndReadsPastTheRest)
{
    STAttackResultInfo result;
    for (uint32_t i = 0; i < 127; ++i)
        result.hits.push_back(STAttackHitInfo{.targetId = i + 1});
    // The writer sends at most the hundred the receiver can apply; the wire can still carry 127.
    Bytes bytes = RecordTest::Written(result);
    const size_t countAt = 4 + 20 + 4 + 2 + 2 + 1 + 1;
    ASSERT_EQ(bytes[countAt], 100);
    bytes[countAt] = 127;
    const Bytes hit(bytes.end() - 40, bytes.end());
    for (int i = 0; i < 27; ++i)
        bytes.insert(bytes.end(), hit.begin(), hit.end());

    bool error = true;
    size_t remaining = 1;
    const auto read = RecordTest::ReadFrom<STAttackResultInfo>(bytes, &error, &remaining);
    ASSERT_EQ(read.hits.size(), 100u);
    EXPECT_EQ(read.hits.front().targetId, 1u);
    EXPECT_EQ(read.hits.back().targetId, 100u);
    EXPECT_FALSE(error);
    EXPECT_EQ(remaining, 0u);
}

TEST(BattleRecords, TheActionFlagTravelsBeforeTheAttackFlag)
{
    STSkillPosInfo pos;
    pos.attackFlag = 1;
    pos.actionFlag = 2;
    const Bytes bytes = RecordTest::Written(pos);
    EXPECT_EQ(Bytes(bytes.end() - 2, bytes.end()), (Bytes{2, 1}));
}

TEST(BattleRecords, ASkillBroadcastPutsTheMoverFirstAndDropsTheRequestsOwnId)
{
    STSkillActionBroadcast broadcast;
    broadcast.moverId = 0x11;
    broadcast.skillId = 0x22;
    const Bytes bytes = RecordTest::Written(broadcast);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 8), (Bytes{0x11, 0, 0, 0, 0x22, 0, 0, 0}));
    EXPECT_EQ(bytes.size(), RecordTest::Written(STSkillActionInfo{}).size());
}
