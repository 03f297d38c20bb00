// The skills the completed sets grant, on their own: empty until set, the list as given, empty again after a
// clear; a kept list is what the player's list is, not built again.
#include "GameClient/GameObject/Player/LocalPlayerSetItemSkills.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "Platform/Engine/VisGame_cl.h"
#include "tests/Support/LocalPlayer.h"

#include <gtest/gtest.h>

TEST(LocalPlayerSetItemSkillsStateTest, TheListIsEmptyUntilSetAndAfterAClear)
{
    CMyPlayer owner;
    LocalPlayerSetItemSkills skills(owner);
    EXPECT_TRUE(skills.IsEmpty());
    skills.Set({10, 12});
    EXPECT_FALSE(skills.IsEmpty());
    EXPECT_EQ(skills.Get(), (std::vector<uint32_t>{10, 12}));
    skills.Set({7});
    EXPECT_EQ(skills.Get(), (std::vector<uint32_t>{7})) << "a new list replaces the old one";
    skills.Clear();
    EXPECT_TRUE(skills.IsEmpty());
}

TEST(LocalPlayerSetItemSkillsStateTest, AKeptListIsNotBuiltAgain)
{
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
    LocalPlayerSetItemSkills skills(player);
    skills.Set({7});
    EXPECT_EQ(skills.GetSetItemEffectList(), (std::vector<uint32_t>{7}));
    objects.DestroyMyPlayer();
    Vision::Game.FreeRemovedEntities();
}
