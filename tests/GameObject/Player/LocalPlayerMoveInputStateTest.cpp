// The movement input on its own: auto-run flips with its key, a turn request lasts until it is cleared, and the
// other switches keep what they are given.
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerMoveInput.h"

#include <gtest/gtest.h>

// Checks the movement input as plain kept state, with no update or engine step between a setter
// and its getter. Auto-run can be flipped or set outright, while a turn request is a flag that is
// raised and cleared by separate calls.
TEST(LocalPlayerMoveInputStateTest, AutoRunFlipsAndATurnRequestLastsUntilCleared)
{
    CMyPlayer owner;
    LocalPlayerMoveInput input(owner);
    EXPECT_FALSE(input.IsAutoRunning());
    input.ToggleAutoRun();
    EXPECT_TRUE(input.IsAutoRunning());
    input.ToggleAutoRun();
    EXPECT_FALSE(input.IsAutoRunning());
    input.SetAutoRun(true);
    EXPECT_TRUE(input.IsAutoRunning());
    EXPECT_FALSE(input.IsTurnRequested());
    input.RequestTurn();
    // Asking twice must neither flip the request off nor queue a second one, as the single clear
    // below shows.
    input.RequestTurn();
    EXPECT_TRUE(input.IsTurnRequested());
    input.ClearTurnRequest();
    EXPECT_FALSE(input.IsTurnRequested());
}

TEST(LocalPlayerMoveInputStateTest, TheSwitchesKeepWhatTheyAreGiven)
{
    CMyPlayer owner;
    LocalPlayerMoveInput input(owner);
    EXPECT_FALSE(input.IsFacingLocked());
    EXPECT_FALSE(input.IsSteppingBack());
    EXPECT_EQ(input.GetLandingDirType(), 0);
    EXPECT_FALSE(input.HasInputState(0x80));
    EXPECT_EQ(input.GetKeyFlags(), 0);
    // The two key bits combine to 0x5, so the flags hold several keys at once.
    input.SetKeyFlags(LocalPlayerMoveInput::kKeyUp | LocalPlayerMoveInput::kKeyLeft);
    input.SetFacingLock(true);
    input.SetSteppingBack(true);
    input.SetLandingDirType(3);
    input.SetInputStateBits(0x80);
    EXPECT_EQ(input.GetKeyFlags(), 0x5) << "up and left";
    EXPECT_TRUE(input.IsFacingLocked());
    EXPECT_TRUE(input.IsSteppingBack());
    EXPECT_EQ(input.GetLandingDirType(), 3);
    EXPECT_TRUE(input.HasInputState(0x80));
    // With only 0x80 set, asking for 0x40 must fail: the query tests the bit asked for, not
    // whether some state is set.
    EXPECT_FALSE(input.HasInputState(0x40));
    input.SetFacingLock(false);
    input.SetSteppingBack(false);
    EXPECT_FALSE(input.IsFacingLocked());
    EXPECT_FALSE(input.IsSteppingBack());
}
