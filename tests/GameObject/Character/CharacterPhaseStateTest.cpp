// A monster's phase on its own: the values of the phase entered, the transition out (timed kinds take their value
// in seconds, the chain of kinds 5 and 6 starts again after phase 2, the last phase has none), the body a
// transition waits to load, the hit count of a phase change and the delay of a delayed one.
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Character/CharacterPhase.h"

#include <gtest/gtest.h>

TEST(CharacterPhaseStateTest, ANewCharacterIsInItsBaseConfigurationWithNoTransition)
{
    // The phase takes its owner by reference, so in these tests the owner is declared first and
    // destroyed last.
    CMoverEx owner;
    const CharacterPhase phase(owner);
    EXPECT_EQ(phase.GetPhase(), 0);
    EXPECT_EQ(phase.GetTransitionKind(), 0);
    EXPECT_FALSE(phase.HasTransitionAnimation());
    EXPECT_FALSE(phase.HasPendingActionData());
    EXPECT_EQ(phase.GetHitThreshold(), 0u);
    EXPECT_EQ(phase.GetPendingPhase(), 0);
}

TEST(CharacterPhaseStateTest, ThePhaseEnteredTakesItsRowsValues)
{
    CMoverEx owner;
    CharacterPhase phase(owner);
    phase.SetPhase(2);
    phase.SetLooks(7, "Rage", 3);
    EXPECT_EQ(phase.GetPhase(), 2);
    EXPECT_EQ(phase.GetPhaseA(), 7);
    EXPECT_EQ(phase.GetName(), "Rage");
    EXPECT_EQ(phase.GetStanceLetter(), 3);
}

TEST(CharacterPhaseStateTest, TimedTransitionsTakeTheirValueInSecondsAndTheOthersLeaveTheTimer)
{
    struct Case
    {
        uint8_t kind;
        float timer;
    };
    // Kinds 3 and 5 are the timed ones and turn 1500 milliseconds into 1.5 s. Kinds 2 and 6 keep
    // the value as it is and leave the timer at its initial 0.
    const Case kCases[] = {{2, 0.0f}, {3, 1.5f}, {5, 1.5f}, {6, 0.0f}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // A new phase for each case starts with its timer at 0. A shared one would still show the
        // 1.5 s of the timed kind before it.
        CMoverEx owner;
        CharacterPhase phase(owner);
        phase.ArmTransition(c.kind, 1500, "Phase_Change");
        EXPECT_EQ(phase.GetTransitionKind(), c.kind);
        EXPECT_EQ(phase.GetTransitionValue(), 1500);
        EXPECT_EQ(phase.GetTransitionAnimation(), "Phase_Change");
        EXPECT_FLOAT_EQ(phase.GetTransitionTimer(), c.timer);
    }
}

TEST(CharacterPhaseStateTest, TheLastPhaseHasNoTransitionButKeepsTheTimer)
{
    CMoverEx owner;
    CharacterPhase phase(owner);
    phase.ArmTransition(3, 2000, "Phase_Change");
    // Kind, value and animation are emptied but the 2 s stay, so the timer alone does not tell
    // whether a transition is waiting; the kind does.
    phase.ClearTransition();
    EXPECT_EQ(phase.GetTransitionKind(), 0);
    EXPECT_EQ(phase.GetTransitionValue(), 0);
    EXPECT_TRUE(phase.GetTransitionAnimation().empty());
    EXPECT_FLOAT_EQ(phase.GetTransitionTimer(), 2.0f);
}

TEST(CharacterPhaseStateTest, KindsFiveAndSixStartTheChainAgainOnlyAfterPhaseTwo)
{
    struct Case
    {
        uint8_t kind;
        uint8_t phase;
        uint8_t after;
    };
    // The chain starts again only if both conditions hold. The third case has the right phase with
    // another kind, and the last two have the right kind with another phase; all three keep their
    // phase.
    const Case kCases[] = {{5, 2, 0}, {6, 2, 0}, {3, 2, 2}, {5, 1, 1}, {6, 3, 3}};
    for (const Case& c : kCases)
    {
        // The braces turn the bytes into int, as a stream would print a uint8_t as a character.
        SCOPED_TRACE(testing::Message() << "kind " << int{c.kind} << " phase " << int{c.phase});
        CMoverEx owner;
        CharacterPhase phase(owner);
        phase.SetPhase(c.phase);
        phase.ArmTransition(c.kind, 0, "");
        phase.RestartAfterSecondPhase();
        EXPECT_EQ(phase.GetPhase(), c.after);
    }
}

TEST(CharacterPhaseStateTest, AnAnimationNameOfOneCharacterIsNone)
{
    CMoverEx owner;
    CharacterPhase phase(owner);
    // One character counts as no animation, not only the empty name, so a table entry of 0 plays
    // nothing. Two characters are the shortest name that counts.
    phase.ArmTransition(2, 0, "0");
    EXPECT_FALSE(phase.HasTransitionAnimation());
    phase.ArmTransition(2, 0, "Go");
    EXPECT_TRUE(phase.HasTransitionAnimation());
}

TEST(CharacterPhaseStateTest, ThePendingBodyIsTakenOnce)
{
    CMoverEx owner;
    CharacterPhase phase(owner);
    phase.SetPendingActionData(4100);
    EXPECT_TRUE(phase.HasPendingActionData());
    // Taking the id also clears it, so the same body cannot be loaded twice. 0 means that none is
    // waiting.
    EXPECT_EQ(phase.TakePendingActionData(), 4100u);
    EXPECT_FALSE(phase.HasPendingActionData());
    EXPECT_EQ(phase.TakePendingActionData(), 0u);
}

TEST(CharacterPhaseStateTest, AHitWithNoCountLeftCountsNothing)
{
    CMoverEx owner;
    CharacterPhase phase(owner);
    // The count is compared as an unsigned number, where one step below 0 would wrap round to the
    // largest value.
    phase.CountHit();
    EXPECT_EQ(phase.GetHitThreshold(), 0u) << "no count below 0";
}

TEST(CharacterPhaseStateTest, ADelayedChangeRunsOutOnceAndKeepsItsAnimation)
{
    CMoverEx owner;
    CharacterPhase phase(owner);
    EXPECT_TRUE(phase.GetChangeAnimation().empty());
    EXPECT_FALSE(phase.RunChangeDelay(1.0f)) << "no change waits";
    phase.DelayChange("Phase2_Roar", 0.3f);
    EXPECT_EQ(phase.GetChangeAnimation(), "Phase2_Roar");
    // 0.3 less 0.2 leaves about 0.1. The subtraction is not exact in float, hence the tolerance in
    // the next check.
    EXPECT_FALSE(phase.RunChangeDelay(0.2f));
    EXPECT_NEAR(phase.GetChangeDelay(), 0.1f, 1e-6f);
    // The step of 0.2 is longer than the 0.1 left. The rest is cut to 0, and true is returned in
    // this one call only, so the caller can start the change on it.
    EXPECT_TRUE(phase.RunChangeDelay(0.2f)) << "run out";
    EXPECT_EQ(phase.GetChangeDelay(), 0.0f) << "held at 0, not below";
    EXPECT_FALSE(phase.RunChangeDelay(0.2f)) << "a delay runs out only once";
    // The name outlasts the delay, so it can still be read once the delay has run out.
    EXPECT_EQ(phase.GetChangeAnimation(), "Phase2_Roar");
}

TEST(CharacterPhaseStateTest, ANewCharacterHasNoHitModeAndNoSpecialHitMotion)
{
    CMoverEx owner;
    const CharacterPhase phase(owner);
    EXPECT_EQ(phase.GetHitKind(), 0);
    EXPECT_EQ(phase.GetShieldHitMode(), 0);
    EXPECT_FALSE(phase.IsShieldMode());
    // No special motion is -1 here, unlike the hit kind and the shield mode, which use 0 for none.
    EXPECT_EQ(phase.GetSpecialHitMotion(), -1);
}

TEST(CharacterPhaseStateTest, ModeOneComparesTheHitPointsRatioAndModesFourAndSixCountHits)
{
    struct Case
    {
        uint8_t kind;
        bool ratio;
        bool counts;
    };
    // Kind 1 looks at the ratio and kinds 4 and 6 count hits. The other kinds do neither, and no
    // kind does both.
    const Case kCases[] = {{0, false, false}, {1, true, false}, {2, false, false},
                           {4, false, true},  {5, false, false}, {6, false, true}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(static_cast<int>(c.kind));
        CMoverEx owner;
        CharacterPhase phase(owner);
        phase.SetHitKind(c.kind);
        EXPECT_EQ(phase.IsHPRatioMode(), c.ratio);
        EXPECT_EQ(phase.CountsHits(), c.counts);
    }
}

TEST(CharacterPhaseStateTest, OnlyShieldModeOneIsTheShieldMode)
{
    CMoverEx owner;
    CharacterPhase phase(owner);
    phase.SetShieldHitMode(1);
    EXPECT_TRUE(phase.IsShieldMode());
    // The mode is compared with exactly 1; another value that is not 0 does not count as a shield.
    phase.SetShieldHitMode(2);
    EXPECT_FALSE(phase.IsShieldMode());
}
