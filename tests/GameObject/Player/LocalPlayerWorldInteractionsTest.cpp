// The client's own world interactions on a local player: the movement report mode follows the map (3 for map
// 30031, 2 for a map of no mode of its own).
#include "GameClient/GameObject/Player/LocalPlayerWorldInteractions.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "Platform/Engine/VisGame_cl.h"
#include "tests/Support/LocalPlayer.h"

#include <gtest/gtest.h>

namespace
{
class LocalPlayerWorldInteractionsTest : public ::testing::Test
{
protected:
    ~LocalPlayerWorldInteractionsTest() override
    {
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
    }

    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
};

TEST_F(LocalPlayerWorldInteractionsTest, TheThirdModeMapReportsInTheThirdMode)
{
    player.WorldInteractions().SetMoveReportModeByMap(30031, 0);
    EXPECT_EQ(player.MoveReport().GetMode(), 3);
    player.WorldInteractions().SetMoveReportModeByMap(10001, 0);
    EXPECT_EQ(player.MoveReport().GetMode(), 2);
}
} // namespace
