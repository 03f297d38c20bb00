// A character's charge on its own: the input and its changes, the stages a change moves on, and the hold's time
// running down.
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Character/CharacterAction.h"
#include "GameClient/GameObject/Character/CharacterCharge.h"

#include <gtest/gtest.h>

TEST(CharacterChargeStateTest, ANewChargeIsNotHeldNotReleasedAndHasNoTime)
{
    CMoverEx owner;
    const CharacterCharge charge(owner);
    EXPECT_FALSE(charge.IsHeld());
    EXPECT_EQ(charge.GetHeld(), 0);
    EXPECT_FALSE(charge.IsReleased());
    EXPECT_FALSE(charge.HasTime());
}

TEST(CharacterChargeStateTest, TheInputChangesOnlyToAnotherValueAndKeepsTheValueTheServerSent)
{
    CMoverEx owner;
    CharacterCharge charge(owner);
    // The result tells whether the value changed, not whether the charge is held, so repeating the
    // same input returns false.
    EXPECT_FALSE(charge.ChangeHeld(0)) << "already not held";
    EXPECT_TRUE(charge.ChangeHeld(1));
    EXPECT_TRUE(charge.IsHeld());
    EXPECT_FALSE(charge.ChangeHeld(1));
    // The byte is kept as sent instead of being reduced to yes or no. Going from 1 to 2 is thus a
    // change although the charge is held before and after; only 0 means not held.
    EXPECT_TRUE(charge.ChangeHeld(2)) << "another byte of the server is another value";
    EXPECT_EQ(charge.GetHeld(), 2);
    EXPECT_TRUE(charge.IsHeld());
    EXPECT_TRUE(charge.ChangeHeld(0));
    EXPECT_FALSE(charge.IsHeld());
}

TEST(CharacterChargeStateTest, APressMovesOnFromTheStartAndTheReleaseALetGoFromTheHoldAndTheRelease)
{
    struct Case
    {
        uint8_t stage;
        bool pressMoves;
        bool letGoMoves;
    };
    // The start waits for a press and the hold for a letting go, while the release moves on with
    // either. The end moves on with neither.
    const Case kCases[] = {
        {CharacterAction::kStageStart, true, false},
        {CharacterAction::kStageHold, false, true},
        {CharacterAction::kStageRelease, true, true},
        {CharacterAction::kStageEnd, false, false},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(static_cast<int>(c.stage));
        // The first argument is the new input, 1 for a press and 0 for a letting go. The answer
        // depends on that and the stage alone, so no charge object is needed.
        EXPECT_EQ(CharacterCharge::MovesStageOn(1, c.stage), c.pressMoves);
        EXPECT_EQ(CharacterCharge::MovesStageOn(0, c.stage), c.letGoMoves);
    }
}

TEST(CharacterChargeStateTest, TheHoldsTimeRunsOutAtZeroAndStaysThereUntilEnded)
{
    CMoverEx owner;
    CharacterCharge charge(owner);
    charge.SetTime(1.0f);
    EXPECT_TRUE(charge.HasTime());
    EXPECT_FALSE(charge.RunDown(0.4f));
    EXPECT_FLOAT_EQ(charge.GetTime(), 0.6f);
    EXPECT_TRUE(charge.RunDown(0.6f)) << "reaching 0 runs out";
    EXPECT_FALSE(charge.HasTime());
    charge.SetTime(0.5f);
    // 0.5 - 1.0 leaves -0.5. RunDown reports the end but doesn't reset the time.
    EXPECT_TRUE(charge.RunDown(1.0f));
    EXPECT_FLOAT_EQ(charge.GetTime(), -0.5f) << "kept below 0 until the caller ends it";
    // The caller must end the time itself, which sets it to exactly 0.
    charge.EndTime();
    EXPECT_EQ(charge.GetTime(), 0.0f);
}
