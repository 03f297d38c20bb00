// The player-versus-player combat timer on its own: a hit starts it at 7 seconds, the frame runs it down to 0
// and never below.
#include "GameClient/GameObject/Player/LocalPlayerCombatTimer.h"

#include <gtest/gtest.h>

TEST(LocalPlayerCombatTimerStateTest, AHitStartsSevenSecondsThatRunDownToZeroAndNeverBelow)
{
    LocalPlayerCombatTimer timer;
    EXPECT_EQ(timer.Get(), 0.0f);
    timer.Run(1.0f);
    EXPECT_EQ(timer.Get(), 0.0f) << "nothing to run down";
    timer.Start();
    EXPECT_EQ(timer.Get(), 7.0f);
    timer.Run(2.5f);
    EXPECT_EQ(timer.Get(), 4.5f);
    timer.Start();
    EXPECT_EQ(timer.Get(), 7.0f) << "another hit starts it again";
    timer.Run(10.0f);
    EXPECT_EQ(timer.Get(), 0.0f);
    timer.Set(-1.0f);
    timer.Run(1.0f);
    EXPECT_EQ(timer.Get(), -1.0f) << "only a running timer is run down";
}
