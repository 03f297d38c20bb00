// A character's super-armour break on its own: the times the creation gives, the mark of a break that loops, the
// start, the loop and its end (the loop marks the part running for the character's frame), and the clearing that
// forgets the break but keeps the times.
#include "GameClient/GameObject/Character/CharacterSuperArmorBreak.h"

#include <gtest/gtest.h>

TEST(CharacterSuperArmorBreakStateTest, ANewBreakDoesNotLoopRunsNotAndKeepsTheDefenceOffForFiveSeconds)
{
    CharacterRunningParts running;
    const CharacterSuperArmorBreak saBreak{running};
    EXPECT_EQ(saBreak.GetLoop(), 0);
    EXPECT_EQ(saBreak.GetBreakTime(), 5.0f);
    EXPECT_EQ(saBreak.GetLoopTime(), 0.0f);
    EXPECT_FALSE(saBreak.IsRunning());
    EXPECT_EQ(saBreak.GetLoopRemain(), 0.0f);
}

TEST(CharacterSuperArmorBreakStateTest, OnlyABreakWithALoopPhaseIsMarkedAndThenHasItsWholeLoopTimeAhead)
{
    struct Case
    {
        uint8_t loop;
        bool marked;
        float remain;
    };
    // Loop value 2 is refused like 0: the mark asks for exactly 1, not for any value other than 0.
    // The configured times are kept in all three cases, but a refused mark leaves no loop time
    // ahead.
    const Case kCases[] = {{0, false, 0.0f}, {1, true, 3.0f}, {2, false, 0.0f}};
    for (const Case& c : kCases)
    {
        // The cast makes the trace print a number; a uint8_t would be streamed as a character.
        SCOPED_TRACE(static_cast<int>(c.loop));
        CharacterRunningParts running;
        CharacterSuperArmorBreak saBreak{running};
        saBreak.Configure(c.loop, 3.0f, 4.5f);
        EXPECT_EQ(saBreak.GetLoopTime(), 3.0f);
        EXPECT_EQ(saBreak.GetBreakTime(), 4.5f);
        EXPECT_EQ(saBreak.Mark(), c.marked);
        EXPECT_EQ(saBreak.GetLoopRemain(), c.remain);
        EXPECT_FALSE(saBreak.IsRunning()) << "the mark alone starts no motion";
    }
}

TEST(CharacterSuperArmorBreakStateTest, TheBreakStartsLoopsAndEndsOnceItsLoopTimeHasRunOut)
{
    CharacterRunningParts running;
    CharacterSuperArmorBreak saBreak{running};
    saBreak.Configure(1, 1.0f, 5.0f);
    ASSERT_TRUE(saBreak.Mark());
    saBreak.Start();
    EXPECT_TRUE(saBreak.IsStarted());
    EXPECT_TRUE(saBreak.IsRunning());
    // The step of 2.0 is longer than the whole loop time of 1.0, so a countdown during the start
    // phase would show at once.
    EXPECT_FALSE(saBreak.RunDown(2.0f)) << "the loop time runs only while the loop plays";
    EXPECT_EQ(saBreak.GetLoopRemain(), 1.0f);

    // Starting and looping exclude each other here: the loop takes over from the start phase, and
    // from now on RunDown uses up the time.
    saBreak.BeginLoop();
    EXPECT_FALSE(saBreak.IsStarted());
    EXPECT_TRUE(saBreak.IsLooping());
    EXPECT_TRUE(running.IsRunning(CharacterRunningParts::kSuperArmorBreak)) << "marked for the character's frame";
    EXPECT_FALSE(saBreak.RunDown(0.6f));
    EXPECT_FLOAT_EQ(saBreak.GetLoopRemain(), 0.4f);
    // In floats 1.0 - 0.6 is a little less than 0.4, so this step lands just below 0. The loop
    // must end there too, and the remainder is set to exactly 0.
    EXPECT_TRUE(saBreak.RunDown(0.4f)) << "reaching 0 ends the loop";
    EXPECT_FALSE(saBreak.IsRunning());
    EXPECT_EQ(saBreak.GetLoopRemain(), 0.0f) << "ended at 0, not below";
    EXPECT_FALSE(saBreak.RunDown(1.0f)) << "an ended loop ends once";
}

TEST(CharacterSuperArmorBreakStateTest, ClearingForgetsTheBreakAndItsLoopPhaseButKeepsTheTimes)
{
    CharacterRunningParts running;
    CharacterSuperArmorBreak saBreak{running};
    saBreak.Configure(1, 2.0f, 6.0f);
    saBreak.Mark();
    saBreak.BeginLoop();
    // BeginLoop drops the started state, so Start is called after it to have the break started
    // again when Clear comes.
    saBreak.Start();
    saBreak.Clear();
    EXPECT_FALSE(saBreak.IsRunning());
    EXPECT_EQ(saBreak.GetLoopRemain(), 0.0f);
    EXPECT_EQ(saBreak.GetLoop(), 0);
    // Clear set the loop value to 0, which Mark refuses. The times alone do not bring the loop
    // back; it takes another Configure with loop value 1.
    EXPECT_FALSE(saBreak.Mark()) << "a cleared break no longer loops";
    EXPECT_EQ(saBreak.GetLoopTime(), 2.0f);
    EXPECT_EQ(saBreak.GetBreakTime(), 6.0f);
}
