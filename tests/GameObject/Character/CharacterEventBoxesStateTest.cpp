// A character's event boxes on their own: each list holds a box once, a clear empties both lists but keeps the
// last position box, a draw never repeats the last box, and a walk through the groups starts at the given group and
// then goes on from the last one.
#include "GameClient/GameObject/Character/CharacterEventBoxes.h"

#include "Platform/OS/Random.h"

#include <gtest/gtest.h>

TEST(CharacterEventBoxesStateTest, ANewCharacterHasNoBoxesAndNoPositionBoxUsed)
{
    const CharacterEventBoxes boxes;
    EXPECT_TRUE(boxes.GetTestedBoxes().empty());
    EXPECT_TRUE(boxes.GetPositionBoxes().empty());
    EXPECT_EQ(boxes.GetLastPositionBox(), -1);
    EXPECT_EQ(boxes.GetProbePoint(), hkvVec3());
}

TEST(CharacterEventBoxesStateTest, EachListHoldsABoxOnceAndAClearKeepsTheLastPositionBox)
{
    CharacterEventBoxes boxes;
    for (const int32_t id : {31, 33, 31})
        boxes.AddTestedBox(id);
    for (const int32_t id : {10, 11, 10, 12})
        boxes.AddPositionBox(id);
    EXPECT_EQ(boxes.GetTestedBoxes(), (std::vector<int32_t>{31, 33}));
    EXPECT_EQ(boxes.GetPositionBoxes(), (std::vector<int32_t>{10, 11, 12}));
    EXPECT_EQ(boxes.NextPositionGroup(2), 2);
    boxes.Clear();
    EXPECT_TRUE(boxes.GetTestedBoxes().empty());
    EXPECT_TRUE(boxes.GetPositionBoxes().empty());
    EXPECT_EQ(boxes.GetLastPositionBox(), 2);
}

TEST(CharacterEventBoxesStateTest, ADrawNeverRepeatsTheLastBox)
{
    CharacterEventBoxes boxes;
    for (const int32_t id : {10, 11, 12})
        boxes.AddPositionBox(id);
    OS::SeedRand(7);
    int32_t previous = boxes.GetLastPositionBox();
    for (int draw = 0; draw < 30; ++draw)
    {
        const int32_t chosen = boxes.DrawPositionBox();
        EXPECT_GE(chosen, 0);
        EXPECT_LT(chosen, 3);
        EXPECT_NE(chosen, previous) << "draw " << draw;
        EXPECT_EQ(boxes.GetLastPositionBox(), chosen);
        previous = chosen;
    }
}

TEST(CharacterEventBoxesStateTest, ADrawFromOneBoxTakesItAndKeepsNothing)
{
    CharacterEventBoxes boxes;
    boxes.AddPositionBox(10);
    EXPECT_EQ(boxes.DrawPositionBox(), 0);
    EXPECT_EQ(boxes.GetLastPositionBox(), -1);
}

TEST(CharacterEventBoxesStateTest, AWalkStartsAtTheGivenGroupAndThenTakesTheNextModuloTheBoxes)
{
    CharacterEventBoxes boxes;
    for (const int32_t id : {10, 11, 12})
        boxes.AddPositionBox(id);
    std::vector<int32_t> groups;
    for (int step = 0; step < 4; ++step)
        groups.push_back(boxes.NextPositionGroup(1));
    EXPECT_EQ(groups, (std::vector<int32_t>{1, 2, 0, 1})) << "the group given is used only at first";
    boxes.ForgetLastPositionBox();
    EXPECT_EQ(boxes.NextPositionGroup(2), 2);
}
