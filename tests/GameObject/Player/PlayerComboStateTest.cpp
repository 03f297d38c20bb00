// A player's combo on its own: the highest follows the count only when the count passes it, and a count that
// falls back (a new combo) leaves the highest as it was.
#include "GameClient/GameObject/Player/PlayerCombo.h"

#include <gtest/gtest.h>

TEST(PlayerComboStateTest, TheHighestFollowsTheCountOnlyWhenItPassesIt)
{
    PlayerCombo combo;
    EXPECT_EQ(combo.GetComboCount(), 0);
    EXPECT_EQ(combo.GetHighest(), 0);
    struct Step
    {
        uint16_t count;
        uint16_t highest;
    };
    for (const Step& s : {Step{7, 7}, Step{3, 7}, Step{7, 7}, Step{0, 7}, Step{9, 9}})
    {
        SCOPED_TRACE(s.count);
        combo.SetCount(s.count);
        EXPECT_EQ(combo.GetComboCount(), s.count);
        EXPECT_EQ(combo.GetHighest(), s.highest);
    }
}
