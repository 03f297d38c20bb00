// The minimap's channel menu in an open field, in the shipped program: online in maze 10087 (of kind 5), the player
// arrives in the field's special event box, where the menu may be used, and walks out of it, where the menu is
// switched off.
#include "tests/EndToEnd/OnlineRoad.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr int16_t kChannelField = 10087;

// The state of the last "SetChanelEnabled" call printed before the position, "" without one.
std::string LastMenuStateBefore(const std::string& text, size_t end)
{
    const std::string call = "GameContainer: SetChanelEnabled(";
    const size_t at = text.rfind(call, end);
    if (at == std::string::npos) return {};
    const size_t from = at + call.size();
    return text.substr(from, text.find(')', from) - from);
}

class MiniMapChannelRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override
    {
        server.worldKind = 1;
        Serve(kChannelField);
    }
};

TEST_F(MiniMapChannelRoadTest, InAnOpenFieldTheChannelMenuIsOnInsideItsSpecialEventBoxAndOffOutside)
{
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/channel-field.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    const std::string printed = "[player] calls GameContainer SetChanelEnabled ";
    const size_t inside = text.find(printed);
    ASSERT_NE(inside, std::string::npos);
    const size_t outside = text.find(printed, inside + 1);
    ASSERT_NE(outside, std::string::npos);
    EXPECT_EQ(LastMenuStateBefore(text, outside), "true") << "on in the special event box of the field";
    EXPECT_EQ(LastMenuStateBefore(text, std::string::npos), "false") << "off once the player has walked out";
}
} // namespace
