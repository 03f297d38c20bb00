// The personal-room key's view of the running program: whether the player owns a room comes from the room
// manager, a new room's level and price from row 1 of the room table, the player's gold from the inventory, and the
// enter and create requests go to the server.
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/System/GlobalKeyHost.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "tests/Scene/PlaySceneFixture.h"

#include <gtest/gtest.h>

namespace
{
using GlobalKeyHostRoomTest = Testing::PlaySceneFixture;

TEST_F(GlobalKeyHostRoomTest, TheRoomKeysAnswersComeFromTheRoomManagerTheRoomTableAndTheInventory)
{
    GlobalKeyHost host;
    CMyRoomMgr& rooms = CMyRoomMgr::GetInstance();
    rooms.SetRoomIndex(0, 0);
    EXPECT_FALSE(host.OwnsRoom());
    rooms.SetRoomIndex(3, 0);
    EXPECT_TRUE(host.OwnsRoom()) << "a room index is a room of one's own";
    rooms.SetRoomIndex(0, 0);

    int32_t level = -1;
    int64_t price = -1;
    EXPECT_FALSE(host.GetRoomRequirements(level, price)) << "no room table row: no new room";

    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    ASSERT_NE(inventory, nullptr);
    inventory->SetMoney(5'000'000'000);
    EXPECT_EQ(host.GetPlayerMoney(), 5'000'000'000) << "the gold is 64-bit";
    inventory->SetMoney(0);

    host.SendRoomEnterRequest(77);
    host.SendRoomCreateRequest(1);
    ASSERT_TRUE(Pump([this] { return CountRequests(38, 16) == 1 && CountRequests(38, 17) == 1; }));
    Testing::PeerReader enter = Peer().ReceivedOf(38, 17)[0].Reader();
    EXPECT_EQ(enter.U32(), 0u) << "the room data first";
    EXPECT_EQ(enter.U32(), 77u) << "then the owner";
    EXPECT_EQ(Peer().ReceivedOf(38, 16)[0].Reader().U32(), 1u);
}
} // namespace
