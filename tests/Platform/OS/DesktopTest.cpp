/*
 * Checks that desktop settings accept values in range, refuse bad ones and leave the stored state
 * untouched after a refusal. The settings outlive a single test, so the fixture resets them on
 * both sides of each one.
 */
#include "Platform/OS/Desktop.h"

#include "Platform/OS/Testing.h"

#include <gtest/gtest.h>

namespace
{
class DesktopTest : public ::testing::Test
{
protected:
    DesktopTest() { OS::Testing::ResetDesktop(); }
    ~DesktopTest() override { OS::Testing::ResetDesktop(); }
};

TEST_F(DesktopTest, MouseSpeedStaysWithinOneToTwenty)
{
    const std::pair<int32_t, bool> cases[] = {{1, true}, {20, true}, {0, false}, {21, false}, {-3, false}};
    for (const auto& [speed, accepted] : cases)
    {
        OS::Testing::ResetDesktop();
        EXPECT_EQ(OS::SetMouseSpeed(speed, true, true), accepted) << speed;
        // A refused speed must leave the value the reset put there, 10, so 21 reads back as 10
        // while 20 reads back as 20.
        EXPECT_EQ(OS::GetMouseSpeed(), accepted ? speed : 10) << speed;
    }
}

TEST_F(DesktopTest, AccessibilityRecordsWithAWrongSizeAreRefused)
{
    OS::StickyKeys sticky;
    ASSERT_TRUE(OS::GetStickyKeys(sticky));
    const uint32_t before = sticky.flags;
    OS::StickyKeys wrong;
    // The size field is checked by setter and getter alike; with 24 in it both refuse, and the
    // flags read earlier stay as they were.
    wrong.size = 24;
    wrong.flags = OS::kAccessOn;
    EXPECT_FALSE(OS::SetStickyKeys(wrong));
    EXPECT_FALSE(OS::GetStickyKeys(wrong));
    ASSERT_TRUE(OS::GetStickyKeys(sticky));
    EXPECT_EQ(sticky.flags, before);

    OS::FilterKeys filter;
    ASSERT_TRUE(OS::GetFilterKeys(filter));
    filter.flags = OS::kAccessOn;
    EXPECT_TRUE(OS::SetFilterKeys(filter));
    OS::FilterKeys read;
    ASSERT_TRUE(OS::GetFilterKeys(read));
    EXPECT_EQ(read.flags, OS::kAccessOn);
}
} // namespace
