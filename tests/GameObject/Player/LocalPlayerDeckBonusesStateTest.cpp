// The deck bonuses on their own: none at first, and each tier keeps the bonus it was given.
#include "GameClient/GameObject/Player/LocalPlayerDeckBonuses.h"

#include <gtest/gtest.h>

TEST(LocalPlayerDeckBonusesStateTest, EachOfTheThreeTiersKeepsItsBonusAndNoneIsZero)
{
    LocalPlayerDeckBonuses bonuses;
    EXPECT_EQ(bonuses.GetDeckBonusIds(), (std::array<uint16_t, 3>{0, 0, 0}));
    bonuses.SetDeckBonusId(1, 7);
    bonuses.SetDeckBonusId(2, 12);
    EXPECT_EQ(bonuses.GetDeckBonusIds(), (std::array<uint16_t, 3>{0, 7, 12}));
    bonuses.SetDeckBonusId(2, 0);
    EXPECT_EQ(bonuses.GetDeckBonusIds()[2], 0) << "a tier set back to none";
}
