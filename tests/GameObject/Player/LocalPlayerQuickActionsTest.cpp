// The quick actions on a local player: a slot outside its bar (items 0..3, cards 0..4, gestures 0..5) does
// nothing, and no gesture is a gesture that may start.
#include "GameClient/GameObject/Player/LocalPlayerQuickActions.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "Platform/Engine/VisGame_cl.h"
#include "tests/Support/LocalPlayer.h"

#include <gtest/gtest.h>

namespace
{
class LocalPlayerQuickActionsTest : public ::testing::Test
{
protected:
    ~LocalPlayerQuickActionsTest() override
    {
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
    }

    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
};

TEST_F(LocalPlayerQuickActionsTest, ASlotOutsideItsBarDoesNothing)
{
    EXPECT_FALSE(LocalPlayerQuickActions::ActionUseQuickItem(-1));
    EXPECT_FALSE(LocalPlayerQuickActions::ActionUseQuickItem(4));
    EXPECT_FALSE(player.QuickActions().ActionAkashic(5));
    EXPECT_FALSE(player.QuickActions().ActionGesture(6));
    EXPECT_FALSE(player.GestureRequest().IsWaiting());
}

TEST_F(LocalPlayerQuickActionsTest, NoGestureMayStart)
{
    EXPECT_FALSE(player.QuickActions().IsCanGesture(nullptr));
}
} // namespace
