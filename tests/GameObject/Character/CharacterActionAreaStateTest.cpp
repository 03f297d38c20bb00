// A character's action area and follow on their own: a start takes the trigger's values and a stop only the
// switch and time, the time runs out at 0, the weight limit stops the sweep, and a follow keeps a unit
// direction and the gap it was given or the distance it had.
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Character/CharacterActionArea.h"

#include <gtest/gtest.h>

TEST(CharacterActionAreaStateTest, ANewCharacterHasNoAreaAndFollowsNone)
{
    CMoverEx owner;
    const CharacterActionArea area(owner);
    EXPECT_FALSE(area.IsActive());
    EXPECT_FALSE(area.IsFollowing());
    EXPECT_EQ(area.GetFollowTargetID(), 0u);
    // A missing leader has its own constant, while a missing follow target is the id 0.
    EXPECT_EQ(area.GetAreaLeaderID(), CharacterActionArea::kNoLeader);
    EXPECT_TRUE(area.GetOffset().isZero());
}

TEST(CharacterActionAreaStateTest, AStartTakesTheTriggersValuesAndAStopOnlyTheSwitchAndTime)
{
    CMoverEx owner;
    CharacterActionArea area(owner);
    area.SetActionArea(true, 2.0f, 7.0f, 8.0f, hkvVec3(50.0f, 0.0f, 0.0f), 3);
    EXPECT_TRUE(area.IsActive());
    EXPECT_FLOAT_EQ(area.GetTime(), 2.0f);
    EXPECT_FLOAT_EQ(area.GetValue1(), 7.0f);
    EXPECT_FLOAT_EQ(area.GetValue2(), 8.0f);
    EXPECT_EQ(area.GetOffset(), hkvVec3(50.0f, 0.0f, 0.0f));
    EXPECT_EQ(area.GetWeight(), 3);
    // The stop passes zeros for everything, so the offset and weight still read below prove that
    // these arguments are ignored when the switch is off.
    area.SetActionArea(false, 0.0f, 0.0f, 0.0f, hkvVec3(), 0);
    EXPECT_FALSE(area.IsActive());
    EXPECT_EQ(area.GetTime(), 0.0f);
    EXPECT_EQ(area.GetOffset(), hkvVec3(50.0f, 0.0f, 0.0f)) << "a stop keeps what the start took";
    EXPECT_EQ(area.GetWeight(), 3);
}

TEST(CharacterActionAreaStateTest, TheTimeRunsOutAtZeroAndTheWeightLimitStopsFromItsRankOn)
{
    CMoverEx owner;
    CharacterActionArea area(owner);
    area.SetActionArea(true, 1.0f, 0.0f, 0.0f, hkvVec3(), 3);
    // The steps 0.75 and 0.25 are exact in binary, so the time left goes from 1 to 0.25 to exactly
    // 0, with no rounding to blur the edge.
    EXPECT_FALSE(area.RunDown(0.75f));
    EXPECT_TRUE(area.RunDown(0.25f)) << "reaching 0 runs out";
    // The limit is 3, and a weight equal to it already stops the sweep; only lower ones let it go
    // on.
    EXPECT_FALSE(area.StopsAt(2));
    EXPECT_TRUE(area.StopsAt(3));
    EXPECT_TRUE(area.StopsAt(4));
}

TEST(CharacterActionAreaStateTest, AFollowKeepsAUnitDirectionAndTheGapGivenOrTheDistanceItHad)
{
    struct Case
    {
        const char* name;
        hkvVec3 direction;
        float distance;
        hkvVec3 unit;
        float gap;
    };
    // The direction (60, 80, 0) is 100 long, so it becomes (0.6, 0.8, 0), and its length serves as
    // the gap because 0 was given. In the first row the given 150 wins over the length 3. A zero
    // direction has no length to divide by and stays zero, with a gap of 0.
    const Case kCases[] = {
        {"the gap given", hkvVec3(0.0f, 3.0f, 0.0f), 150.0f, hkvVec3(0.0f, 1.0f, 0.0f), 150.0f},
        {"no gap: the distance", hkvVec3(60.0f, 80.0f, 0.0f), 0.0f, hkvVec3(0.6f, 0.8f, 0.0f), 100.0f},
        {"no direction: none", hkvVec3(), 0.0f, hkvVec3(), 0.0f},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        CMoverEx owner;
        CharacterActionArea area(owner);
        area.Follow(42, c.direction, c.distance);
        EXPECT_EQ(area.GetFollowTargetID(), 42u);
        EXPECT_NEAR(area.GetFollowDirection().x, c.unit.x, 0.0001f);
        EXPECT_NEAR(area.GetFollowDirection().y, c.unit.y, 0.0001f);
        EXPECT_FLOAT_EQ(area.GetFollowDistance(), c.gap);
    }
}

TEST(CharacterActionAreaStateTest, TheGoalLiesAlongTheDirectionBeyondBothCapsulesAndTheGap)
{
    CMoverEx owner;
    CharacterActionArea area(owner);
    area.Follow(42, hkvVec3(0.0f, 2.0f, 0.0f), 30.0f);
    // The direction is brought to length 1 first, then the 40 passed here and the gap of 30 are
    // added along it: y is 100 + 40 + 30 = 170. Using (0, 2, 0) as it stands would give 240. The
    // other two coordinates stay the target's.
    const hkvVec3 goal = area.GetFollowGoal(hkvVec3(100.0f, 100.0f, 5.0f), 40.0f);
    EXPECT_FLOAT_EQ(goal.x, 100.0f);
    EXPECT_FLOAT_EQ(goal.y, 170.0f);
    EXPECT_FLOAT_EQ(goal.z, 5.0f);
}

TEST(CharacterActionAreaStateTest, AStopForgetsLeaderAndDirectionAndALostLeaderOnlyTheLeader)
{
    CMoverEx owner;
    CharacterActionArea area(owner);
    area.Follow(42, hkvVec3(0.0f, 1.0f, 0.0f), 30.0f);
    // Losing the target clears only its id, so the character still has the direction it was
    // following in.
    area.ForgetFollowTarget();
    EXPECT_FALSE(area.IsFollowing());
    EXPECT_EQ(area.GetFollowDirection(), hkvVec3(0.0f, 1.0f, 0.0f));
    // A new target is needed here, as the follow has already ended and StopFollowing would
    // otherwise have no id to clear.
    area.Follow(43, hkvVec3(0.0f, 1.0f, 0.0f), 30.0f);
    area.StopFollowing();
    EXPECT_FALSE(area.IsFollowing());
    EXPECT_TRUE(area.GetFollowDirection().isZero());
    EXPECT_FLOAT_EQ(area.GetFollowDistance(), 30.0f) << "the gap stays";
}
