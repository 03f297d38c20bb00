// A marking skill's marks on their own: the time that runs out, the range with both ends in it, one mark an
// object, the count that fills, and the skill's end that empties the list.
#include "GameClient/GameObject/Player/LocalPlayerMarking.h"

#include <gtest/gtest.h>

// Drives a marking through its cycle of Start, Mark, Run and then Stop or Clear. Start sets the
// time, the mark count and the nearest and farthest distance, and Run counts the time down and
// returns true when it is used up. The marked ids outlive the time, Stop and even another Start;
// Clear empties them.
TEST(LocalPlayerMarkingStateTest, AMarkingRunsItsTimeDownAndKeepsItsMarksWhenItStops)
{
    LocalPlayerMarking marking;
    EXPECT_FALSE(marking.IsRunning());
    marking.Start(3.0f, 2, 10.0f, 1000.0f);
    EXPECT_TRUE(marking.IsRunning());
    EXPECT_EQ(marking.GetMaxMarks(), 2);
    EXPECT_FALSE(marking.Run(1.0f));
    EXPECT_FLOAT_EQ(marking.GetTimeLeft(), 2.0f);
    // Marked with 2 s left, so the list has an entry whose survival the last check can show.
    ASSERT_TRUE(marking.Mark(41, 200.0f));
    EXPECT_TRUE(marking.Run(2.0f)) << "the time reaching 0 has run out";
    EXPECT_FALSE(marking.IsRunning());
    marking.Stop();
    EXPECT_EQ(marking.GetTimeLeft(), 0.0f);
    EXPECT_EQ(marking.GetMarked(), (std::vector<uint32_t>{41})) << "the list goes to the server after the time";
}

TEST(LocalPlayerMarkingStateTest, OnlyAnObjectNotMarkedYetWithinTheRangeIsMarked)
{
    struct Case
    {
        const char* name;
        uint32_t id;
        float distance;
        bool marked;
    };
    const Case kCases[] = {
        {"within", 42, 500.0f, true},
        {"at the nearest", 43, 10.0f, true},
        {"at the farthest", 44, 1000.0f, true},
        {"too near", 45, 9.9f, false},
        {"too far", 46, 1000.5f, false},
        {"marked before", 41, 500.0f, false},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        LocalPlayerMarking marking;
        // A count of 5 leaves room after the first mark, so a refusal comes from the distance or
        // the repeated id and not from a full list.
        marking.Start(3.0f, 5, 10.0f, 1000.0f);
        ASSERT_TRUE(marking.Mark(41, 100.0f));
        EXPECT_EQ(marking.Mark(c.id, c.distance), c.marked);
        EXPECT_EQ(marking.GetMarked().size(), c.marked ? 2u : 1u);
        // The repeated id is refused but still counts as marked, hence the exception for 41.
        EXPECT_EQ(marking.IsMarked(c.id), c.marked || c.id == 41);
    }
}

TEST(LocalPlayerMarkingStateTest, TheCountFillsAndTheSkillsEndEmptiesTheList)
{
    LocalPlayerMarking marking;
    marking.Start(3.0f, 2, 10.0f, 1000.0f);
    EXPECT_TRUE(marking.Mark(41, 100.0f));
    EXPECT_FALSE(marking.IsFull());
    EXPECT_TRUE(marking.Mark(42, 100.0f));
    EXPECT_TRUE(marking.IsFull());
    // No Clear comes before this, so the two old marks stand against the new count: 2 of 3 is not
    // full.
    marking.Start(3.0f, 3, 10.0f, 1000.0f);
    EXPECT_FALSE(marking.IsFull()) << "a new marking keeps the marks and counts them against its own count";
    marking.Clear();
    EXPECT_TRUE(marking.GetMarked().empty());
    EXPECT_FALSE(marking.IsRunning());
    EXPECT_FALSE(marking.IsMarked(41));
}
