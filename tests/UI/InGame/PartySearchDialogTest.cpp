// The party board's level filter starts ten levels around the player's, never below 1 and at the top level of
// 55 once the player is above 44.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/UI/Party/PartySearchDialog_cl.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/UI/InGame/DialogFixture.h"

// A namespace of its own: the unity build compiles this file beside the other party tests.
namespace PartySearchDialogTests
{
class PartySearchDialogTest : public Testing::DialogFixture<PartySearchDialog_cl>
{
protected:
    void TearDown() override
    {
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    CObjectMng objects;
};

TEST_F(PartySearchDialogTest, TheDefaultLevelsSpanTenAroundThePlayersLevelWithinOneAnd55)
{
    int32_t minimum = 0;
    int32_t maximum = 0;
    PartySearchDialog_cl::DefaultLevelRange(minimum, maximum);
    EXPECT_EQ(std::make_pair(minimum, maximum), std::make_pair(1, 1)) << "without a local player";
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 42, "Rowan");
    struct Case
    {
        uint8_t level;
        int32_t minimum;
        int32_t maximum;
    };
    for (const Case& c : {Case{44, 34, 54}, Case{45, 35, 55}, Case{5, 1, 15}, Case{10, 1, 20}, Case{11, 1, 21},
                          Case{60, 50, 55}})
    {
        SCOPED_TRACE(c.level);
        player.SetLevel(c.level);
        PartySearchDialog_cl::DefaultLevelRange(minimum, maximum);
        EXPECT_EQ(minimum, c.minimum);
        EXPECT_EQ(maximum, c.maximum);
    }
    uiStrings[31100] = u"~";
    uiText.Load();
    player.SetLevel(44);
    PartySearchDialog_cl* board = Open();
    ASSERT_NE(board, nullptr);
    board->SetDefaultInputText();
    const auto calls = Calls(PartySearchDialog_cl::kRootClip, "SetDefaultInputText");
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), (std::vector<std::string>{"34", "54", "~", "34", "54"}));
}
} // namespace PartySearchDialogTests
