// The ride report on its own: a report waits within the idle time and while nothing changed, a move goes only
// for a new target after the spacing, and a stop only after a move or a turn.
#include "GameClient/GameObject/Player/LocalPlayerRideReport.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include <gtest/gtest.h>

namespace
{
using RideReport = LocalPlayerRideReport;
const RideReport::Direction kRideAhead{0, 0};
const RideReport::Direction kRideTurned{0, 5};
} // namespace

TEST(LocalPlayerRideReportStateTest, AReportWaitsWithinTheIdleTimeAndWhileNothingChanged)
{
    struct Case
    {
        float elapsed;
        RideReport::Direction direction;
        bool attacking;
        uint8_t keys;
        bool force;
        bool waits;
    };
    const Case cases[] = {
        {0.05f, kRideAhead, false, 0, false, true},  // within the idle time
        {0.05f, kRideAhead, false, 0, true, false},  // forced
        {0.05f, kRideTurned, true, 0, false, false}, // an attacking turn after the spacing
        {0.02f, kRideTurned, true, 0, false, true},  // an attacking turn within the spacing
        {0.2f, kRideAhead, false, 0, false, true},   // nothing changed
        {0.2f, kRideAhead, false, 4, false, false},  // other keys
        {0.2f, kRideTurned, false, 0, false, false}, // turned
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        CMyPlayer owner;
        RideReport report(owner);
        report.AddTime(c.elapsed);
        EXPECT_EQ(report.Waits(c.direction, c.attacking, c.keys, c.force), c.waits);
    }
}

TEST(LocalPlayerRideReportStateTest, AMoveGoesForANewTargetAfterTheSpacingAndAStopFollowsIt)
{
    CMyPlayer owner;
    RideReport report(owner);
    const CMover::MovePoint target{100.0f, 200.0f};
    report.AddTime(0.02f);
    EXPECT_FALSE(report.IsMoveDue(target, false)) << "within the spacing";
    EXPECT_TRUE(report.IsMoveDue(target, true));
    report.AddTime(0.02f);
    ASSERT_TRUE(report.IsMoveDue(target, false));
    report.SentMove(kRideTurned, target, 0x5);
    EXPECT_TRUE(report.IsMoving());
    EXPECT_EQ(report.GetKeys(), 0x5);
    EXPECT_EQ(report.GetTime(), 0.0f);
    EXPECT_FALSE(report.IsTurned(kRideTurned));
    report.AddTime(1.0f);
    EXPECT_FALSE(report.IsMoveDue(target, true)) << "the target was reported";
    EXPECT_TRUE(report.IsStopDue(kRideTurned, false)) << "a stop follows a move";
    report.SentStop(kRideTurned);
    EXPECT_FALSE(report.IsMoving());
    EXPECT_EQ(report.GetKeys(), 0);
    EXPECT_FLOAT_EQ(report.GetTime(), RideReport::kStopPause);
    EXPECT_FALSE(report.IsStopDue(kRideTurned, false));
    EXPECT_TRUE(report.IsStopDue(kRideAhead, false)) << "a turn";
    EXPECT_TRUE(report.IsStopDue(kRideTurned, true));
}
