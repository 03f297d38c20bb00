// The local player's death and revival on their own: the revivals of the character's allowance hold what the
// server last counted (none at first), and the hit points are stored on the player passed in (without a panel
// there is no HUD to tell).
#include "GameClient/GameObject/Player/LocalPlayerDeath.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "Platform/Engine/VisGame_cl.h"
#include "tests/Support/LocalPlayer.h"

#include <gtest/gtest.h>

namespace
{
TEST(LocalPlayerDeathStateTest, TheAllowanceHoldsTheLastCountsTheServerGave)
{
    CMyPlayer owner;
    LocalPlayerDeath death(owner);
    EXPECT_EQ(death.GetRevivalAllowanceUsed(), 0);
    EXPECT_EQ(death.GetRevivalAllowanceTotal(), 0);
    death.SetRevivalAllowance(1, 3);
    EXPECT_EQ(death.GetRevivalAllowanceUsed(), 1);
    EXPECT_EQ(death.GetRevivalAllowanceTotal(), 3);
}

TEST(LocalPlayerDeathTest, TheHitPointsAreStoredOnThePlayer)
{
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
    player.LocalDeath().UpdateHp(40.0f);
    EXPECT_EQ(player.Stats().GetHPValue(), 40);
    objects.DestroyMyPlayer();
    Vision::Game.FreeRemovedEntities();
}
} // namespace
