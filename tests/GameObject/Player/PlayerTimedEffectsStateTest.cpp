// A player's timed effects on their own: the level-up flash is due for half a second after its change and stays
// raised until it is made, and the special landing is armed until its dust is raised.
#include "GameClient/GameObject/Player/PlayerTimedEffects.h"

#include <gtest/gtest.h>

TEST(PlayerTimedEffectsStateTest, TheLevelUpFlashIsDueForHalfASecondAndStaysRaisedUntilMade)
{
    PlayerTimedEffects effects;
    EXPECT_FALSE(effects.IsLevelUpDue(0.0f)) << "nothing raised";
    effects.RaiseLevelUp(21.5f);
    EXPECT_TRUE(effects.IsLevelUpPending());
    EXPECT_FLOAT_EQ(effects.GetLevelUpTime(), 21.5f);
    struct Case
    {
        float now;
        bool due;
    };
    for (const Case& c : {Case{21.5f, true}, Case{21.9f, true}, Case{22.0f, false}, Case{30.0f, false}})
    {
        SCOPED_TRACE(c.now);
        EXPECT_EQ(effects.IsLevelUpDue(c.now), c.due);
    }
    EXPECT_TRUE(effects.IsLevelUpPending()) << "a flash that could not be made stays raised";
    effects.EndLevelUp();
    EXPECT_FALSE(effects.IsLevelUpPending());
    EXPECT_FALSE(effects.IsLevelUpDue(21.6f));
}

TEST(PlayerTimedEffectsStateTest, TheSpecialLandingIsArmedUntilItsDustIsRaised)
{
    PlayerTimedEffects effects;
    EXPECT_FALSE(effects.IsSpecialLandingPending());
    effects.ArmSpecialLanding();
    EXPECT_TRUE(effects.IsSpecialLandingPending());
    effects.EndSpecialLanding();
    EXPECT_FALSE(effects.IsSpecialLandingPending());
}
