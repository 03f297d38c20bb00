// The skills the completed sets grant, on their own: empty until set, the list as given, empty again after a
// clear.
#include "GameClient/GameObject/Player/LocalPlayerSetItemSkills.h"

#include <gtest/gtest.h>

TEST(LocalPlayerSetItemSkillsStateTest, TheListIsEmptyUntilSetAndAfterAClear)
{
    LocalPlayerSetItemSkills skills;
    EXPECT_TRUE(skills.IsEmpty());
    skills.Set({10, 12});
    EXPECT_FALSE(skills.IsEmpty());
    EXPECT_EQ(skills.Get(), (std::vector<uint32_t>{10, 12}));
    skills.Set({7});
    EXPECT_EQ(skills.Get(), (std::vector<uint32_t>{7})) << "a new list replaces the old one";
    skills.Clear();
    EXPECT_TRUE(skills.IsEmpty());
}
