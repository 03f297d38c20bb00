// A player's transport and ride state on its own: the half second a fresh ride waits at the stop, getting off
// that ends the ride and its pause, the vehicle, and the ride monster with the fade of the player.
#include "GameClient/GameObject/Player/PlayerTransport.h"

#include <gtest/gtest.h>

TEST(PlayerTransportStateTest, AFreshRideWaitsHalfASecondAtTheStopAndOneJoinedUnderWayMovesAtOnce)
{
    struct Case
    {
        const char* name;
        bool wait;
        float step;
        bool dueAfterFirst;
        bool dueAfterSecond;
        bool pausingAtEnd;
    };
    // The pause is 0.5 s. Two steps of 0.3 s end it on the second, one of 0.6 s on the first, and
    // two of 0.1 s leave 0.3 s, so that ride is still pausing.
    const Case kCases[] = {
        {"fresh, in two steps", true, 0.3f, false, true, false},
        {"fresh, in one long step", true, 0.6f, true, false, false},
        {"joined under way", false, 0.3f, false, false, false},
        {"fresh, short steps", true, 0.1f, false, false, true},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        PlayerTransport transport;
        transport.Board();
        transport.WaitAtStop(c.wait);
        EXPECT_TRUE(transport.IsOnTransport());
        EXPECT_FLOAT_EQ(transport.GetPauseTime(), c.wait ? 0.5f : 0.0f);
        EXPECT_EQ(transport.IsPausing(), c.wait);
        // RunPause reports true only in the step that ends the pause. Later steps report false, as
        // do all steps of a ride that never paused, so the start is signalled once.
        EXPECT_EQ(transport.RunPause(c.step), c.dueAfterFirst);
        EXPECT_EQ(transport.RunPause(c.step), c.dueAfterSecond);
        EXPECT_EQ(transport.IsPausing(), c.pausingAtEnd);
    }
}

TEST(PlayerTransportStateTest, GettingOffEndsTheRideAndItsPauseButLeavesTheVehicleToThePlayer)
{
    PlayerTransport transport;
    EXPECT_FALSE(transport.IsOnTransport());
    transport.Board();
    transport.WaitAtStop(true);
    transport.SetHasVehicle(true);
    transport.GetOff();
    EXPECT_FALSE(transport.IsOnTransport());
    EXPECT_EQ(transport.GetPauseTime(), 0.0f);
    // A step longer than the whole pause, yet nothing comes due, because getting off has already
    // cleared the wait.
    EXPECT_FALSE(transport.RunPause(1.0f));
    EXPECT_TRUE(transport.HasVehicle()) << "the player removes the vehicle monster itself";
}

TEST(PlayerTransportStateTest, ARideMonsterIsKnownByItsObjectIdUntilThePlayerDismounts)
{
    PlayerTransport transport;
    EXPECT_FALSE(transport.IsRiding());
    // Without a mount the id is kNoObjectID, and dismounting brings it back to that value.
    EXPECT_EQ(transport.GetRideMonsterId(), kNoObjectID);
    transport.Mount(42);
    transport.SetRideFadePlayer(true);
    EXPECT_TRUE(transport.IsRiding());
    EXPECT_EQ(transport.GetRideMonsterId(), 42u);
    EXPECT_TRUE(transport.IsRideFadePlayer());
    transport.Dismount();
    EXPECT_FALSE(transport.IsRiding());
    EXPECT_EQ(transport.GetRideMonsterId(), kNoObjectID);
}
