// The ground state's settling on its own: before the player is on the floor only a long fall is reported; on it,
// going airborne is confirmed by the second call and a landing only once the height stayed within 10 units over
// five further calls.
#include "GameClient/GameObject/Player/LocalPlayerGroundReport.h"

#include <gtest/gtest.h>

namespace
{
using Answer = LocalPlayerGroundReport::Answer;

// The answers of `count` calls with the same state and height, the last one returned; every earlier one must be
// nothing.
Answer SettleTimes(LocalPlayerGroundReport& report, int count, int32_t state, float height)
{
    for (int call = 1; call < count; ++call)
        EXPECT_EQ(report.Settle(state, height), Answer::kNothing) << "call " << call;
    return report.Settle(state, height);
}
} // namespace

TEST(LocalPlayerGroundReportStateTest, BeforeTheFloorOnlyALongFallIsReportedEverySixthCallOfAHeightTenAway)
{
    LocalPlayerGroundReport report;
    EXPECT_FALSE(report.IsOnFloor());
    EXPECT_EQ(report.Settle(1, 0.0f), Answer::kNothing) << "no landing before the floor";
    EXPECT_EQ(SettleTimes(report, 6, 0, -12.0f), Answer::kReport);
    EXPECT_EQ(report.Settle(0, -12.0f), Answer::kNothing) << "the reported height is the new reference";
    EXPECT_EQ(report.GetGroundState(), 0);
}

TEST(LocalPlayerGroundReportStateTest, ALandingSettlesOverFiveCallsAndGoingAirborneIsConfirmedByTheSecond)
{
    LocalPlayerGroundReport report;
    report.PutOnFloor();
    EXPECT_TRUE(report.IsOnFloor());
    EXPECT_EQ(SettleTimes(report, 6, 1, 0.0f), Answer::kChange) << "the first call and five steady ones";
    EXPECT_EQ(report.GetGroundState(), 1);
    EXPECT_EQ(report.Settle(1, 0.0f), Answer::kNothing) << "the same state again";
    EXPECT_EQ(report.Settle(0, 0.0f), Answer::kNothing);
    EXPECT_EQ(report.Settle(0, 0.0f), Answer::kChange);
    EXPECT_EQ(report.GetGroundState(), 0);
}

TEST(LocalPlayerGroundReportStateTest, ALandingWhoseHeightMovesMoreThanTenStartsItsSettleAgain)
{
    LocalPlayerGroundReport report;
    report.PutOnFloor();
    EXPECT_EQ(report.Settle(1, 0.0f), Answer::kNothing);
    EXPECT_EQ(report.Settle(1, 15.0f), Answer::kNothing) << "moved by 15: the count starts again";
    EXPECT_EQ(SettleTimes(report, 6, 1, 15.0f), Answer::kChange) << "measured from 15 now";
}
