// The movement report on its own: what a move and a stop leave reported, the batched sender's three waits of
// 0.7 s (each raised once, each due once), the dash speed of a start still waiting, and the confirmation of a
// stand after a second, and the waits held back (by a gesture's pose) whose time runs on.
#include "GameClient/GameObject/Player/LocalPlayerMoveReport.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include <gtest/gtest.h>

using Report = LocalPlayerMoveReport;

// Drives the movement report by hand, passing elapsed seconds in place of frames. A report is
// opened by a move or a due start and closed by a stop, and each of these sets its timer back to
// 0. The jump, stop and start waits keep their own time, apart from that timer: a Raise call
// begins one, and its Run call adds time and returns true once when 0.7 s is reached. The facing,
// target and key flags last reported stay readable.
TEST(LocalPlayerMoveReportStateTest, ANewReportIsClosedHeldBackAndInModeTwo)
{
    CMyPlayer owner;
    const Report report(owner);
    EXPECT_FALSE(report.IsAllowed()) << "reports wait for the player to be placed";
    EXPECT_EQ(report.GetMode(), 2);
    EXPECT_FALSE(report.IsOpen());
    EXPECT_FALSE(report.IsStopPending());
    EXPECT_FALSE(report.IsStartPending());
    EXPECT_EQ(report.GetTimer(), 0.0f);
    EXPECT_FALSE(report.IsAllowancePending());
}

TEST(LocalPlayerMoveReportStateTest, AnAllowanceTakenAllowsTheReports)
{
    CMyPlayer owner;
    Report report(owner);
    // Nothing is pending on a new report, yet taking the allowance still allows the reports.
    report.TakePendingAllowance();
    EXPECT_TRUE(report.IsAllowed());
    EXPECT_FALSE(report.IsAllowancePending());
    report.SetAllowed(false);
    EXPECT_FALSE(report.IsAllowed());
}

TEST(LocalPlayerMoveReportStateTest, AMoveOpensTheReportAndAStopClosesItWithItsFacing)
{
    CMyPlayer owner;
    Report report(owner);
    // Gives the timer a value first, so that the 0 read after the move proves a reset.
    report.AddTime(0.4f);
    report.SentMove(100.0f, 200.0f, hkvVec3(1.0f, 2.0f, 3.0f), 0x5);
    EXPECT_TRUE(report.IsOpen());
    EXPECT_EQ(report.GetTimer(), 0.0f);
    EXPECT_TRUE(report.IsReportedTarget(100.0f, 200.0f));
    EXPECT_FALSE(report.IsReportedTarget(100.0f, 201.0f));
    EXPECT_EQ(report.GetPosition(), hkvVec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(report.GetKeyFlags(), 0x5);
    EXPECT_FLOAT_EQ(report.AddTime(0.25f), 0.25f);
    report.SentStop(90, -10);
    EXPECT_FALSE(report.IsOpen());
    EXPECT_EQ(report.GetKeyFlags(), 0);
    EXPECT_EQ(report.GetTimer(), 0.0f);
    EXPECT_EQ(report.GetYaw(), 90);
    EXPECT_EQ(report.GetPitch(), -10);
    EXPECT_TRUE(report.IsReportedTarget(100.0f, 200.0f)) << "a stop keeps the target it went from";
}

TEST(LocalPlayerMoveReportStateTest, EachWaitOfTheBatchedSenderIsRaisedOnceAndDueOnceAfterItsDelay)
{
    struct Case
    {
        const char* name;
        void (*raise)(Report&);
        // A member pointer lets one loop run the three waits, whose Run methods share a signature;
        // it is called through (report.*c.run).
        bool (Report::*run)(float);
    };
    const Case kCases[] = {
        {"jump", [](Report& r) { r.RaiseJump(1); }, &Report::RunJump},
        {"stop", [](Report& r) { r.RaiseStop(); }, &Report::RunStop},
        {"start", [](Report& r) { r.RaiseStart(hkvVec3(), 1); }, &Report::RunStart},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        CMyPlayer owner;
        Report report(owner);
        // Time run while nothing waits is not saved up: this full second does not make the wait
        // raised next due early.
        EXPECT_FALSE((report.*c.run)(1.0f)) << "nothing waits";
        c.raise(report);
        EXPECT_FALSE((report.*c.run)(0.4f));
        // The time adds up as 0.4 + 0.2 = 0.6, not due, then 0.7, due. Had this raise restarted
        // the wait, only 0.3 s would have passed by then.
        c.raise(report); // a second raise keeps the wait's time
        EXPECT_FALSE((report.*c.run)(0.2f));
        EXPECT_TRUE((report.*c.run)(0.1f)) << "0.7 s after it was raised";
        EXPECT_FALSE((report.*c.run)(1.0f)) << "due once";
    }
}

TEST(LocalPlayerMoveReportStateTest, ADueStartOpensTheReportAndADueStopClosesIt)
{
    CMyPlayer owner;
    Report report(owner);
    report.RaiseStart(hkvVec3(10.0f, 20.0f, 30.0f), 1);
    // Replaces the speed code 1 given at the raise, which works only while the start is waiting;
    // the later change to 0 is ignored.
    report.ChangePendingStartSpeed(100);
    EXPECT_TRUE(report.IsStartPending());
    report.AddTime(0.5f);
    ASSERT_TRUE(report.RunStart(0.7f));
    EXPECT_TRUE(report.IsOpen());
    EXPECT_EQ(report.GetTimer(), 0.0f);
    EXPECT_FALSE(report.IsStartPending());
    EXPECT_EQ(report.GetStartPosition(), hkvVec3(10.0f, 20.0f, 30.0f));
    EXPECT_EQ(report.GetStartSpeedCode(), 100) << "a dash during the wait";
    report.ChangePendingStartSpeed(0);
    EXPECT_EQ(report.GetStartSpeedCode(), 100) << "no start waits any more";

    // Gives the open report a target and key flags, so that the stop can be seen to clear the
    // flags and keep the target.
    report.FollowMove(5.0f, 6.0f, 0x1);
    report.RaiseStop();
    report.RunStop(0.5f);
    // The 0.5 s already waited is dropped. The next 0.5 s is therefore not enough, and 0.2 s more
    // makes 0.7; without the hold, the stop would be due at 1.0 s.
    report.HoldStop(); // still moving: the stop's wait starts over
    EXPECT_FALSE(report.RunStop(0.5f));
    ASSERT_TRUE(report.RunStop(0.2f));
    EXPECT_FALSE(report.IsOpen());
    EXPECT_FALSE(report.IsStopPending());
    EXPECT_EQ(report.GetKeyFlags(), 0);
    EXPECT_TRUE(report.IsReportedTarget(5.0f, 6.0f));
}

TEST(LocalPlayerMoveReportStateTest, AStandIsConfirmedOnceAfterASecondWhenAStartWentOut)
{
    CMyPlayer owner;
    Report report(owner);
    // Well over the second needed, so only the lack of a sent start can keep the report closed.
    report.AddTime(2.0f);
    report.ConfirmStanding();
    EXPECT_FALSE(report.IsOpen()) << "no start went out: the stand is confirmed already";
    report.RaiseStart(hkvVec3(), 0);
    ASSERT_TRUE(report.RunStart(0.7f));
    // Closes the report and zeroes its timer, so the stand is timed from here: 1.0 s is not yet
    // over a second, 1.1 s is.
    report.SentStop(0, 0);
    report.AddTime(1.0f);
    report.ConfirmStanding();
    EXPECT_FALSE(report.IsOpen()) << "not over a second yet";
    report.AddTime(0.1f);
    report.ConfirmStanding();
    EXPECT_TRUE(report.IsOpen()) << "the report opens for the stop";
    report.SentStop(0, 0);
    // Long enough for another confirmation, but the one start that went out has already been used
    // up by the first.
    report.AddTime(2.0f);
    report.ConfirmStanding();
    EXPECT_FALSE(report.IsOpen()) << "once";
}

TEST(LocalPlayerMoveReportStateTest, HeldReportsLetTheirTimeRunAndAreDueAtOnceWhenLetGo)
{
    CMyPlayer owner;
    Report report(owner);
    report.RaiseStop();
    report.RaiseStart(hkvVec3(), 0);
    // Goes past the 0.7 s delay without consuming either wait, which is why RunStop is due below
    // with no time added.
    report.RunHeld(1.0f);
    EXPECT_TRUE(report.IsStopPending()) << "held: past the delay but not due";
    EXPECT_TRUE(report.IsStartPending());
    EXPECT_TRUE(report.RunStop(0.0f)) << "let go: due on the next frame";
    report.RaiseStart(hkvVec3(), 0);
    report.RunHeld(0.5f);
    EXPECT_FALSE(report.RunStart(0.1f)) << "the held time counts: 0.6 s of 0.7";
    EXPECT_TRUE(report.RunStart(0.1f));
}

TEST(LocalPlayerMoveReportStateTest, AnAttackTurnIsTakenOnlyForAFacingTheServerDoesNotKnowYet)
{
    CMyPlayer owner;
    Report report(owner);
    // Makes 90 the yaw last reported. An attack yaw is compared with this one and with the last
    // attack turn, and is refused if it equals either.
    report.SentStop(90, 0);
    EXPECT_FALSE(report.TakeAttackYaw(90)) << "the last movement report told it";
    EXPECT_TRUE(report.TakeAttackYaw(45));
    EXPECT_FALSE(report.TakeAttackYaw(45)) << "the last attack turn told it";
    EXPECT_TRUE(report.TakeAttackYaw(0));
    // 45 was told before, but the turn to 0 replaced it, so it is news again.
    EXPECT_TRUE(report.TakeAttackYaw(45)) << "only the last attack turn counts";
}
