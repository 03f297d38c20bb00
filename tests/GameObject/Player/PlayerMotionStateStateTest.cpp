// A player's motion state on its own: the special motion's sub-indices follow one another with the companion
// picking the branch and end where nothing follows, and the run's start is taken once and forgotten outside a run.
#include "GameClient/GameObject/Player/PlayerMotionState.h"

#include <gtest/gtest.h>

// Holds a player's motion values and applies rules to two of them. AdvanceSpecialMotion reads the
// stored index and companion, overwrites the index with its successor and returns whether there
// was one. UpdateRunStart keeps the first time of a run until it is told the run is over.
TEST(PlayerMotionStateStateTest, TheSpecialMotionsSubIndicesFollowOneAnotherByTheCompanion)
{
    struct Case
    {
        uint8_t from;
        uint8_t companion;
        bool goesOn;
        uint8_t next;
    };
    // The companion matters at 3, which leads to 4 or 5, and at 4, which leads to 0 or 3. From 1
    // and 8 nothing follows: the call returns false and the index stays.
    const Case kCases[] = {{2, 0, true, 1}, {3, 0, true, 4}, {3, 1, true, 5},  {4, 0, true, 0}, {4, 1, true, 3},
                           {6, 0, true, 7}, {9, 0, true, 8}, {1, 0, false, 1}, {8, 1, false, 8}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(testing::Message() << int(c.from) << "/" << int(c.companion));
        PlayerMotionState state;
        state.SetSpecialMotionIndex(c.from);
        state.SetSpecialMotionCompanion(c.companion);
        EXPECT_EQ(state.AdvanceSpecialMotion(), c.goesOn);
        EXPECT_EQ(state.GetSpecialMotionIndex(), c.next);
    }
}

TEST(PlayerMotionStateStateTest, TheRunsStartIsTakenOnceAndForgottenOutsideARun)
{
    PlayerMotionState state;
    state.UpdateRunStart(true, 20.0f);
    // A later time during the same run must not replace the first, so 20 stays.
    state.UpdateRunStart(true, 21.0f);
    EXPECT_FLOAT_EQ(state.GetRunStartTime(), 20.0f);
    state.UpdateRunStart(false, 22.0f);
    // Zero stands for no run.
    EXPECT_FLOAT_EQ(state.GetRunStartTime(), 0.0f);
}

TEST(PlayerMotionStateStateTest, TheOtherValuesAreKeptAsSet)
{
    PlayerMotionState state;
    EXPECT_EQ(state.GetPendingBattlePose(), 0);
    EXPECT_FLOAT_EQ(state.GetDashSpeedOverride(), 0.0f);
    state.SetLobbyPose(6);
    state.SetDashSpeedOverride(900.0f);
    state.SetEvadeDirection(3);
    state.SetPendingBattlePose(1);
    // Names are appended, so the list keeps the order of playing.
    state.AddPlayedAnimation("Idle");
    state.AddPlayedAnimation("Sit_End");
    EXPECT_EQ(state.GetLobbyPose(), 6);
    EXPECT_FLOAT_EQ(state.GetDashSpeedOverride(), 900.0f);
    EXPECT_EQ(state.GetEvadeDirection(), 3);
    EXPECT_EQ(state.GetPendingBattlePose(), 1);
    EXPECT_EQ(state.GetPlayedAnimations(), (std::vector<std::string>{"Idle", "Sit_End"}));
}
