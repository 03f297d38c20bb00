// A character's fall watch on its own: the first frame takes the position, each check after a second counts a
// drop of more than 100 units, and more than twenty in a row ending below 0 is a fall; a smaller drop, a rise or a
// fall ending above 0 is none.
#include "GameClient/GameObject/Character/CharacterFallCheck.h"

#include <gtest/gtest.h>

namespace
{
// Frames of a little more than a second, each at the next height; the frame at which the fall is due, or -1.
int FirstDueFrame(CharacterFallCheck& check, float start, float step, int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        if (check.Step(hkvVec3(0.0f, 0.0f, start + step * static_cast<float>(frame)), 1.01f)) return frame;
    return -1;
}
} // namespace

TEST(CharacterFallCheckStateTest, TheFirstFrameOnlyTakesThePosition)
{
    CharacterFallCheck check;
    EXPECT_FALSE(check.Step(hkvVec3(10.0f, 0.0f, 500.0f), 0.5f));
    EXPECT_EQ(check.GetCheckPosition(), hkvVec3(10.0f, 0.0f, 500.0f));
    EXPECT_FLOAT_EQ(check.GetTime(), 0.5f);
    EXPECT_EQ(check.GetCount(), 0);
    EXPECT_FALSE(check.Step(hkvVec3(10.0f, 0.0f, 100.0f), 0.4f)) << "no check before a second";
    EXPECT_EQ(check.GetCount(), 0);
    EXPECT_FLOAT_EQ(check.GetTime(), 0.9f);
}

TEST(CharacterFallCheckStateTest, MoreThanTwentyDropsInARowEndingBelowZeroAreAFall)
{
    struct Case
    {
        const char* name;
        float start;
        float step;
        int dueFrame;
    };
    const Case kCases[] = {
        {"300 a second from 5000", 5000.0f, -300.0f, 21},
        {"ending above 0", 20000.0f, -300.0f, -1},
        {"drops of 100 are no drops", 5000.0f, -100.0f, -1},
        {"a rise", -5000.0f, 300.0f, -1},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        CharacterFallCheck check;
        EXPECT_EQ(FirstDueFrame(check, c.start, c.step, 40), c.dueFrame);
    }
}

TEST(CharacterFallCheckStateTest, ADropThatStopsStartsTheCountAgain)
{
    CharacterFallCheck check;
    FirstDueFrame(check, 5000.0f, -300.0f, 11);
    EXPECT_EQ(check.GetCount(), 10);
    EXPECT_FALSE(check.Step(hkvVec3(0.0f, 0.0f, 2000.0f), 1.01f)) << "the height held: no drop";
    EXPECT_EQ(check.GetCount(), 0);
}

TEST(CharacterFallCheckStateTest, AReportedFallStaysReported)
{
    CharacterFallCheck check;
    EXPECT_FALSE(check.IsReported());
    check.MarkReported();
    EXPECT_TRUE(check.IsReported());
}
