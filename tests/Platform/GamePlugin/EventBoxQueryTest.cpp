// The scene's question whether a position stands inside an event box of a type: the one test that the lock-on,
// the aim, the player's pick rule and the safe-area notice all ask.
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
class EventBoxQueryTest : public ::testing::Test
{
protected:
    void SetUp() override { VGamePlugInSceneManager::GetInstance().Reset(); }
    void TearDown() override { VGamePlugInSceneManager::GetInstance().Reset(); }

    static void AddBox(int32_t type, const hkvVec3& low, const hkvVec3& high)
    {
        auto box = std::make_unique<VEventBox>();
        box->m_type = type;
        box->m_box = hkvAlignedBBox(low, high);
        VGamePlugInSceneManager::GetInstance().AddEventBox(std::move(box));
    }
};

TEST_F(EventBoxQueryTest, APositionIsInsideWhenABoxOfTheTypeHoldsIt)
{
    AddBox(20, hkvVec3(-50.0f, -50.0f, -50.0f), hkvVec3(50.0f, 50.0f, 50.0f));
    AddBox(VEventBox::kSafeArea, hkvVec3(100.0f, 100.0f, 0.0f), hkvVec3(200.0f, 200.0f, 10.0f));
    struct Case
    {
        hkvVec3 position;
        bool inside;
    };
    const Case cases[] = {
        {hkvVec3(150.0f, 150.0f, 5.0f), true},   // inside the safe area
        {hkvVec3(100.0f, 200.0f, 10.0f), true},  // on its corner
        {hkvVec3(0.0f, 0.0f, 0.0f), false},      // inside a box of another type only
        {hkvVec3(150.0f, 150.0f, 11.0f), false}, // just above it
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.position.x << ", " << c.position.y << ", " << c.position.z);
        EXPECT_EQ(VGamePlugInSceneManager::GetInstance().IsInsideEventBox(VEventBox::kSafeArea, c.position), c.inside);
    }
}

TEST(EventBoxPlacementTest, TheRightHandDirectionTurnsWithTheYaw)
{
    struct Case
    {
        float yaw;
        hkvVec3 right;
    };
    const Case cases[] = {
        {0.0f, hkvVec3(0.0f, -1.0f, 0.0f)},  // facing +x
        {90.0f, hkvVec3(1.0f, 0.0f, 0.0f)},  // facing +y
        {180.0f, hkvVec3(0.0f, 1.0f, 0.0f)}, // facing -x
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.yaw);
        VEventBox box;
        box.m_rotation = hkvVec3(c.yaw, 0.0f, 0.0f);
        const hkvVec3 right = box.GetObjDir_Right();
        EXPECT_NEAR(right.x, c.right.x, 1e-5f);
        EXPECT_NEAR(right.y, c.right.y, 1e-5f);
        EXPECT_NEAR(right.z, c.right.z, 1e-5f);
    }
}

TEST(EventBoxPlacementTest, MovingTheObjectMovesItsArea)
{
    VEventBox box;
    box.m_position = hkvVec3(5.0f, 5.0f, 5.0f);
    box.m_box = hkvAlignedBBox(hkvVec3(0.0f, 0.0f, 0.0f), hkvVec3(10.0f, 10.0f, 10.0f));
    box.SetPosition(hkvVec3(5.0f, -45.0f, 5.0f));
    EXPECT_EQ(box.GetPosition(), hkvVec3(5.0f, -45.0f, 5.0f));
    EXPECT_EQ(box.GetBox(), hkvAlignedBBox(hkvVec3(0.0f, -50.0f, 0.0f), hkvVec3(10.0f, -40.0f, 10.0f)));
}

// A box found by its id stays the one its id finds while the list's count stands; each way the list changes
// moves the count, and a look-up does not.
TEST_F(EventBoxQueryTest, TheBoxListsCountMovesWithEveryChangeOfTheList)
{
    struct Case
    {
        const char* what;
        void (*change)();
        bool moves;
    };
    const Case cases[] = {
        {"a box added", [] { AddBox(20, hkvVec3(), hkvVec3(1.0f, 1.0f, 1.0f)); }, true},
        {"the boxes cleared", [] { VGamePlugInSceneManager::GetInstance().ClearEventBoxes(); }, true},
        {"the scene reset", [] { VGamePlugInSceneManager::GetInstance().Reset(); }, true},
        {"a box looked up", [] { VGamePlugInSceneManager::GetInstance().FindEventBox(0); }, false},
        {"the position ticked", [] { VGamePlugInSceneManager::GetInstance().Tick(0.0f, hkvVec3()); }, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        AddBox(20, hkvVec3(), hkvVec3(1.0f, 1.0f, 1.0f));
        const uint32_t before = VGamePlugInSceneManager::GetBoxListChanges();
        c.change();
        EXPECT_EQ(VGamePlugInSceneManager::GetBoxListChanges() != before, c.moves);
    }
}

TEST_F(EventBoxQueryTest, AnEmptySceneHasNoBoxToBeInside)
{
    EXPECT_FALSE(
        VGamePlugInSceneManager::GetInstance().IsInsideEventBox(VEventBox::kSafeArea, hkvVec3(0.0f, 0.0f, 0.0f)));
}
} // namespace
