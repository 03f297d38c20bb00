// The local player's camera and directing requests on their own: the requests wait until they are taken, once,
// and the follow switch and the directing's pause hold until they are cleared.
#include "GameClient/GameObject/Player/LocalPlayerDirecting.h"

#include <gtest/gtest.h>

// The request is a stored byte. Reading it with the getter leaves it waiting, while taking it
// returns whether it was non-zero and sets it back to 0. Storing 0 therefore asks for nothing.
TEST(LocalPlayerDirectingStateTest, TheIntroCameraRequestWaitsUntilItIsTakenOnce)
{
    LocalPlayerDirecting directing;
    EXPECT_FALSE(directing.TakeIntroCameraRequest()) << "nothing asked";
    directing.SetIntroCameraRequest(2);
    EXPECT_EQ(directing.GetIntroCameraRequest(), 2) << "the world entry's byte as it came";
    EXPECT_TRUE(directing.TakeIntroCameraRequest()) << "any value but 0 asks";
    EXPECT_EQ(directing.GetIntroCameraRequest(), 0);
    EXPECT_FALSE(directing.TakeIntroCameraRequest());
    directing.SetIntroCameraRequest(0);
    EXPECT_FALSE(directing.TakeIntroCameraRequest()) << "an entry without the intro camera";
}

// The request is a flag, not a counter, so asking twice before a take still gives one run. The run
// count is separate: taking the request leaves it at 0, and it goes up only when RunScreenFocus is
// called, once for each call.
TEST(LocalPlayerDirectingStateTest, TheScreenFocusRequestWaitsUntilItIsTakenOnceAndItsRunsAreCounted)
{
    LocalPlayerDirecting directing;
    EXPECT_FALSE(directing.TakeScreenFocusRequest());
    directing.RequestScreenFocus();
    directing.RequestScreenFocus();
    EXPECT_TRUE(directing.TakeScreenFocusRequest());
    EXPECT_FALSE(directing.TakeScreenFocusRequest()) << "two requests before the update are one";
    EXPECT_EQ(directing.GetScreenFocusRunCount(), 0);
    directing.RunScreenFocus();
    directing.RunScreenFocus();
    EXPECT_EQ(directing.GetScreenFocusRunCount(), 2);
}

// Unlike the requests above, these two are states: reading them does not use them up, and they
// change only through their setters, which take a number and are read back as a yes or no.
TEST(LocalPlayerDirectingStateTest, TheFollowSwitchAndTheDirectingsPauseHoldUntilCleared)
{
    LocalPlayerDirecting directing;
    EXPECT_FALSE(directing.IsCameraFollowOn());
    EXPECT_FALSE(directing.IsPausedByDirecting());
    directing.SetCameraFollow(1);
    directing.SetPausedByDirecting(1);
    EXPECT_TRUE(directing.IsCameraFollowOn());
    EXPECT_TRUE(directing.IsPausedByDirecting());
    directing.SetCameraFollow(0);
    directing.SetPausedByDirecting(0);
    EXPECT_FALSE(directing.IsCameraFollowOn());
    EXPECT_FALSE(directing.IsPausedByDirecting());
}
