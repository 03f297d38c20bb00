// A character's marks and charge targets on their own: a mark changes only to another value, either screen mark
// makes the character's marks follow it, and the charge targets leave in the order the server gave them.
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Character/CharacterTargetMarks.h"

#include <gtest/gtest.h>

TEST(CharacterTargetMarksStateTest, ANewCharacterShowsNoMarkAndHasNoChargeTargets)
{
    CMoverEx owner;
    const CharacterTargetMarks marks(owner);
    EXPECT_EQ(marks.GetTargetingMark(), 0);
    EXPECT_EQ(marks.GetAutoTargetMarker(), 0);
    EXPECT_FALSE(marks.HasMultiTargetMark());
    EXPECT_FALSE(marks.HasScreenMark());
    EXPECT_FALSE(marks.HasChargeTargets());
}

TEST(CharacterTargetMarksStateTest, EachMarkChangesOnlyToAnotherValue)
{
    CMoverEx owner;
    CharacterTargetMarks marks(owner);
    // The return value tells whether the mark changed, not whether it is on: setting 0 on a new
    // state is false, and turning a set mark off further down is true.
    EXPECT_FALSE(marks.ChangeTargetingMark(0)) << "already off";
    EXPECT_TRUE(marks.ChangeTargetingMark(1));
    EXPECT_FALSE(marks.ChangeTargetingMark(1)) << "a second mark is no change";
    EXPECT_EQ(marks.GetTargetingMark(), 1);
    EXPECT_FALSE(marks.ChangeAutoTargetMarker(0));
    EXPECT_TRUE(marks.ChangeAutoTargetMarker(1));
    EXPECT_FALSE(marks.ChangeAutoTargetMarker(1));
    // The auto-target marker is still 1 at this point, so the checks below would notice if turning
    // one mark off also cleared the other.
    EXPECT_TRUE(marks.ChangeTargetingMark(0));
    EXPECT_EQ(marks.GetTargetingMark(), 0);
    EXPECT_EQ(marks.GetAutoTargetMarker(), 1) << "the marks are apart";
}

TEST(CharacterTargetMarksStateTest, EitherScreenMarkFollowsTheCharacterButNotTheMarkingSkillsMark)
{
    struct Case
    {
        const char* name;
        int32_t targeting;
        int32_t autoTarget;
        bool multiTarget;
        bool screenMark;
    };
    // HasScreenMark is true when at least one of the two screen marks is set. The last row sets
    // only the multi-target mark, which has its own query and must not count.
    const Case kCases[] = {
        {"none", 0, 0, false, false},
        {"the targeting mark", 1, 0, false, true},
        {"the auto-target marker", 0, 1, false, true},
        {"both", 1, 1, false, true},
        {"only a marking skill's mark", 0, 0, true, false},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        CMoverEx owner;
        CharacterTargetMarks marks(owner);
        // The results are ignored on purpose: a row with 0 asks for the value a new state already
        // has, which reports no change.
        marks.ChangeTargetingMark(c.targeting);
        marks.ChangeAutoTargetMarker(c.autoTarget);
        marks.SetMultiTargetMarker(c.multiTarget);
        EXPECT_EQ(marks.HasScreenMark(), c.screenMark);
        EXPECT_EQ(marks.HasMultiTargetMark(), c.multiTarget);
    }
}

TEST(CharacterTargetMarksStateTest, ChargeTargetsAreTakenInTheOrderTheyCameUntilNoneIsLeft)
{
    CMoverEx owner;
    CharacterTargetMarks marks(owner);
    marks.AddChargeTargets({81, 82});
    // A second batch goes behind the first instead of replacing it, so 83 is taken after 81 and
    // 82.
    marks.AddChargeTargets({83});
    EXPECT_EQ(marks.GetChargeTargets(), (std::list<uint32_t>{81, 82, 83}));
    uint32_t id = 0;
    for (const uint32_t expected : {81u, 82u, 83u})
    {
        // A taken target leaves the queue: three takes empty it, and the fourth, below, fails.
        ASSERT_TRUE(marks.TakeChargeTarget(id));
        EXPECT_EQ(id, expected);
    }
    EXPECT_FALSE(marks.HasChargeTargets());
    // After the loop the id is 83. Setting it to 7, which was never queued, shows whether the
    // failed take writes to it.
    id = 7;
    EXPECT_FALSE(marks.TakeChargeTarget(id));
    EXPECT_EQ(id, 7u) << "an empty queue leaves the id as it was";
}
