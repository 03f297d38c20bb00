#include "GameClient/Network/Records/MovementRecords.h"

#include "tests/Network/Records/RecordCheck.h"

#include <cstring>

using RecordTest::Bytes;

TEST(MovementRecords, EveryRecordReadsBackWhatItWritesAndRefusesEveryShortCopy)
{
    QM_MOVEMENT_RECORDS(QM_CHECK_RECORD)
}

TEST(MovementRecords, ALoopMotionYawGoesOutInZeroTo360)
{
    const struct
    {
        float yaw;
        float sent;
    } kCases[] = {{-90.0f, 270.0f}, {0.0f, 0.0f}, {45.5f, 45.5f}, {-360.0f, 0.0f}};
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.yaw);
        STLoopMotionInfo motion;
        motion.destYaw = c.yaw;
        EXPECT_EQ(RecordTest::ReadFrom<STLoopMotionInfo>(RecordTest::Written(motion)).destYaw, c.sent);
    }
}

TEST(MovementRecords, AMoveYawIsValidWithinOneTurnEitherWay)
{
    const struct
    {
        float yaw;
        bool valid;
    } kCases[] = {{-360.0f, true}, {360.0f, true}, {0.0f, true}, {-360.5f, false}, {360.5f, false}};
    for (const auto& c : kCases)
    {
        STMoveInfo move;
        move.destYaw = c.yaw;
        EXPECT_EQ(move.HasValidYaw(), c.valid) << c.yaw;
    }
}

namespace
{
Bytes CountAndNpcs(uint8_t count)
{
    Bytes bytes = {count};
    bytes.insert(bytes.end(), size_t{count} * (4 + 16 + 12 + 1 + 4), 0);
    return bytes;
}
} // namespace

TEST(MovementRecords, AnNpcCountIsUnsignedWhileAMonsterCountIsSigned)
{
    EXPECT_EQ(RecordTest::ReadFrom<STNpcInInfoList>(CountAndNpcs(200)).npcs.size(), 200u);
    bool error = true;
    EXPECT_TRUE(RecordTest::ReadFrom<STMonsterInOutList>(CountAndNpcs(200), &error).monsters.empty());
    EXPECT_FALSE(error);
}

TEST(MovementRecords, AMonsterWithoutStatsStillCarriesItsLastFloat)
{
    Bytes bytes(4 + 16 + 12 + 1 + 4 + 12 + 1 + 8, 0);
    bytes.push_back(0); // no stats
    const float last = 7.25f;
    bytes.resize(bytes.size() + 4);
    std::memcpy(bytes.data() + bytes.size() - 4, &last, 4);
    size_t remaining = 1;
    const auto monster = RecordTest::ReadFrom<STMonsterInOutInfo>(bytes, nullptr, &remaining);
    EXPECT_TRUE(monster.stats.empty());
    EXPECT_EQ(monster.lastValue, last);
    EXPECT_EQ(remaining, 0u);
}
