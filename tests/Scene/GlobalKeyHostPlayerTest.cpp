// The global keys' view of the local player: its personal-shop value is the state byte of the shop block the server
// sent for it, read signed (2 while it sells, which holds the dialog keys back; 0 or -1 while it has no shop).
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/PlayerShopStall.h"
#include "GameClient/System/GlobalKeyHost.h"
#include "tests/Scene/PlaySceneFixture.h"

#include <gtest/gtest.h>

namespace
{
using GlobalKeyHostPlayerTest = Testing::PlaySceneFixture;

TEST_F(GlobalKeyHostPlayerTest, ThePersonalShopValueIsTheShopBlocksStateReadSigned)
{
    struct Case
    {
        uint8_t state;
        int32_t value;
    };
    GlobalKeyHost host;
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{PlayerShopStall::kSelling, 2}, Case{255, -1}})
    {
        player->SetPersonalShopInfo(c.state, u"Stall");
        EXPECT_EQ(host.GetPlayerPersonalShop(), c.value) << int32_t{c.state};
    }
    player->SetPersonalShopInfo(0, u"");
}
} // namespace
