// A player's personal shop on its own: the title cut to 20 characters, which states are open, selling and show
// the stall's plate, the title a plate-less shop forgets, and the stall made and forgotten.
#include "GameClient/GameObject/Player/PlayerShopStall.h"

#include <gtest/gtest.h>

TEST(PlayerShopStallStateTest, TheReceivedBlockKeepsTheStateAndAtMostTwentyCharactersOfTitle)
{
    PlayerShopStall shop;
    // The title has 36 characters; the cut falls after the twentieth, in the middle of the word
    // "title".
    shop.SetInfo(PlayerShopStall::kSelling, u"Fine swords and a title far too long");
    EXPECT_EQ(shop.GetState(), PlayerShopStall::kSelling);
    EXPECT_EQ(shop.GetTitle(), u"Fine swords and a ti");
    // A shorter title replaces the old one whole, with nothing of the longer text left behind it.
    shop.SetInfo(PlayerShopStall::kPreparing, u"Rods");
    EXPECT_EQ(shop.GetTitle(), u"Rods");
    // Only the text goes; the state set together with it stays.
    shop.ForgetTitle();
    EXPECT_EQ(shop.GetTitle(), u"");
    EXPECT_EQ(shop.GetState(), PlayerShopStall::kPreparing);
}

TEST(PlayerShopStallStateTest, TheStatesOpenSellingAndWithAPlate)
{
    struct Case
    {
        uint8_t state;
        bool open;
        bool selling;
        bool plate;
    };
    // Being open is not simply a state other than 0: state 3 is open without selling or a plate,
    // while 255 counts as closed just as 0 does.
    const Case kCases[] = {{0, false, false, false},
                           {PlayerShopStall::kPreparing, true, false, true},
                           {PlayerShopStall::kSelling, true, true, true},
                           {3, true, false, false},
                           {255, false, false, false}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(static_cast<int>(c.state));
        PlayerShopStall shop;
        shop.SetInfo(c.state, u"t");
        EXPECT_EQ(shop.IsPersonalShopOpen(), c.open);
        EXPECT_EQ(shop.IsPersonalShopSelling(), c.selling);
        EXPECT_EQ(shop.ShowsPlate(), c.plate);
    }
}

TEST(PlayerShopStallStateTest, TheStallIsMadeOnceAndForgottenWithItsObject)
{
    PlayerShopStall shop;
    EXPECT_FALSE(shop.HasStall());
    shop.MarkStallMade();
    EXPECT_TRUE(shop.HasStall());
    // State 0 closes the shop, but the mark for the stall is kept apart from the state and changes
    // only through its own calls.
    shop.SetInfo(0, u"");
    EXPECT_TRUE(shop.HasStall()) << "a closed shop keeps its stall for the next opening";
    shop.ClearShopStallObject();
    EXPECT_FALSE(shop.HasStall());
}
