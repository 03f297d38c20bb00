// The developer displays on their own: both off at first, the revision lines toggled, the memory lines set.
#include "GameClient/GameObject/Player/LocalPlayerDeveloperDisplays.h"

#include <gtest/gtest.h>

TEST(LocalPlayerDeveloperDisplaysStateTest, TheRevisionLinesToggleAndTheMemoryLinesAreSet)
{
    LocalPlayerDeveloperDisplays displays;
    EXPECT_EQ(displays.GetRevision(), 0);
    EXPECT_EQ(displays.GetMemory(), 0);
    displays.ToggleRevision();
    EXPECT_EQ(displays.GetRevision(), 1);
    displays.ToggleRevision();
    EXPECT_EQ(displays.GetRevision(), 0);
    displays.SetRevision(2);
    displays.ToggleRevision();
    EXPECT_EQ(displays.GetRevision(), 0) << "any value but 0 is on";
    displays.SetMemory(1);
    EXPECT_EQ(displays.GetMemory(), 1);
    EXPECT_EQ(displays.GetRevision(), 0) << "the two are apart";
}
