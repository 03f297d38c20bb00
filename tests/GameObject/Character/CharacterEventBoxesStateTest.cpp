// A character's event boxes on their own: each list holds a box once, a clear empties both lists but keeps the
// last position box, a draw never repeats the last box, and a walk through the groups starts at the given group and
// then goes on from the last one; the scene's boxes are collected by their kind, entity type and id.
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Character/CharacterEventBoxes.h"

#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/OS/Random.h"

#include <gtest/gtest.h>

#include <memory>

TEST(CharacterEventBoxesStateTest, ANewCharacterHasNoBoxesAndNoPositionBoxUsed)
{
    CMoverEx owner;
    const CharacterEventBoxes boxes(owner);
    EXPECT_TRUE(boxes.GetTestedBoxes().empty());
    EXPECT_TRUE(boxes.GetPositionBoxes().empty());
    EXPECT_EQ(boxes.GetLastPositionBox(), -1);
    EXPECT_EQ(boxes.GetProbePoint(), hkvVec3());
}

TEST(CharacterEventBoxesStateTest, EachListHoldsABoxOnceAndAClearKeepsTheLastPositionBox)
{
    CMoverEx owner;
    CharacterEventBoxes boxes(owner);
    // The second 31 is dropped, and the order of first adding is kept.
    for (const int32_t id : {31, 33, 31})
        boxes.AddTestedBox(id);
    for (const int32_t id : {10, 11, 10, 12})
        boxes.AddPositionBox(id);
    EXPECT_EQ(boxes.GetTestedBoxes(), (std::vector<int32_t>{31, 33}));
    EXPECT_EQ(boxes.GetPositionBoxes(), (std::vector<int32_t>{10, 11, 12}));
    // With no last box yet, the walk takes the given 2 and remembers it, which gives the clear
    // below something to keep.
    EXPECT_EQ(boxes.NextPositionGroup(2), 2);
    boxes.Clear();
    EXPECT_TRUE(boxes.GetTestedBoxes().empty());
    EXPECT_TRUE(boxes.GetPositionBoxes().empty());
    EXPECT_EQ(boxes.GetLastPositionBox(), 2);
}

TEST(CharacterEventBoxesStateTest, ADrawNeverRepeatsTheLastBox)
{
    CMoverEx owner;
    CharacterEventBoxes boxes(owner);
    for (const int32_t id : {10, 11, 12})
        boxes.AddPositionBox(id);
    // A fixed seed makes the thirty draws the same on each run.
    OS::SeedRand(7);
    // Starts at -1, which no draw here may return, so the first draw has nothing to avoid.
    int32_t previous = boxes.GetLastPositionBox();
    for (int draw = 0; draw < 30; ++draw)
    {
        // What comes back is a position in the list, 0 to 2 here, and not the box id.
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
    CMoverEx owner;
    CharacterEventBoxes boxes(owner);
    boxes.AddPositionBox(10);
    // The only box is returned as 0 but not remembered; a remembered 0 would leave the next draw
    // with nothing to choose.
    EXPECT_EQ(boxes.DrawPositionBox(), 0);
    EXPECT_EQ(boxes.GetLastPositionBox(), -1);
}

TEST(CharacterEventBoxesStateTest, AWalkStartsAtTheGivenGroupAndThenTakesTheNextModuloTheBoxes)
{
    CMoverEx owner;
    CharacterEventBoxes boxes(owner);
    for (const int32_t id : {10, 11, 12})
        boxes.AddPositionBox(id);
    std::vector<int32_t> groups;
    // The first step takes the given 1; the later ones ignore it and take the last plus one modulo
    // 3: 2, then 3 wraps to 0, then 1.
    for (int step = 0; step < 4; ++step)
        groups.push_back(boxes.NextPositionGroup(1));
    EXPECT_EQ(groups, (std::vector<int32_t>{1, 2, 0, 1})) << "the group given is used only at first";
    boxes.ForgetLastPositionBox();
    EXPECT_EQ(boxes.NextPositionGroup(2), 2);
}

TEST(CharacterEventBoxesStateTest, TheCollectedBoxesAreTheSpawnDirectingAndPositionBoxesOfTheEntity)
{
    struct Box
    {
        int32_t id;
        VEventBox::BoxType type;
        int32_t entityType;
        int32_t entityId;
        int32_t checkId;
    };
    // For type 2 and id 7, box 32 fails by id, 33 by type, and 61 is a portal, which goes into
    // neither list. Box 41 matches through its check id although its entity id is 0, and 42 is
    // left out although its entity id is 7.
    const Box kBoxes[] = {
        {31, VEventBox::kSpawn, 2, 7, 0},
        {32, VEventBox::kSpawn, 2, 8, 0},
        {33, VEventBox::kSpawn, 1, 7, 0},
        {41, VEventBox::kSceneDirecting, 2, 0, 7},
        {42, VEventBox::kSceneDirecting, 2, 7, 9},
        {51, VEventBox::kCommonPosition, 2, 7, 0},
        {52, VEventBox::kCommonPosition, 2, 9, 0},
        {61, VEventBox::kPortal, 2, 7, 0},
    };
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    // The scene manager is shared between tests, so its boxes are cleared here and again at the
    // end.
    scene.ClearEventBoxes();
    for (const Box& b : kBoxes)
    {
        auto box = std::make_unique<VEventBox>();
        box->m_id = b.id;
        box->m_type = b.type;
        box->m_entityType = b.entityType;
        box->m_entityId = b.entityId;
        box->m_checkId = b.checkId;
        scene.AddEventBox(std::move(box));
    }
    CMoverEx owner;
    CharacterEventBoxes boxes(owner);
    // No box in the scene has id 99; its absence afterwards shows that a collect replaces the
    // lists.
    boxes.AddTestedBox(99);
    boxes.CollectEventBoxes(2, 7);
    EXPECT_EQ(boxes.GetTestedBoxes(), (std::vector<int32_t>{31, 41})) << "a directing box names its entity by check id";
    EXPECT_EQ(boxes.GetPositionBoxes(), (std::vector<int32_t>{51}));
    // Only the id is left open: box 33, of entity type 1, stays out.
    boxes.CollectEventBoxes(2, 0);
    EXPECT_EQ(boxes.GetTestedBoxes(), (std::vector<int32_t>{31, 32, 41, 42})) << "id 0 takes any id";
    EXPECT_EQ(boxes.GetPositionBoxes(), (std::vector<int32_t>{51, 52}));
    scene.ClearEventBoxes();
}
