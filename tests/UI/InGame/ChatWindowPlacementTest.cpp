// The chat window placed at the chat options' saved position: kept on the screen by its size of 482 x 340, placed
// once unless forced (as after a screen-mode change), and left where it is for a position below 0.
#include <gtest/gtest.h>

#include "GameClient/Manager/COptionManager.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
// Moves the chat dialog through PlaceWindow and reads back where it came to rest. The options live
// in a singleton, so SetUp keeps their values and puts in a 1024 x 768 screen, the test writes
// saved positions into the same object, and TearDown gives the old values back.
class ChatWindowPlacementTest : public Testing::DialogFixture<ChattingDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        chat = Dialog();
        CGraphicOption& graphic = options.GetGraphicOption();
        // Taken before the screen size is overwritten, or TearDown would restore the test's own
        // values.
        saved = {graphic.m_iScreenWidth, graphic.m_iScreenHeight, options.GetChatOption().GetWindowX(),
                 options.GetChatOption().GetWindowY()};
        graphic.m_iScreenWidth = 1024;
        graphic.m_iScreenHeight = 768;
    }
    void TearDown() override
    {
        options.GetGraphicOption().m_iScreenWidth = saved.width;
        options.GetGraphicOption().m_iScreenHeight = saved.height;
        options.GetChatOption().SetWindowPosition(saved.x, saved.y);
        DialogFixture::TearDown();
    }
    std::pair<int32_t, int32_t> Position() const
    {
        int32_t x = -1;
        int32_t y = -1;
        chat->GetPosition(x, y);
        return {x, y};
    }

    struct Saved
    {
        int32_t width;
        int32_t height;
        float x;
        float y;
    } saved{};
    COptionManager& options = COptionManager::GetInstance();
    ChattingDialog_cl* chat = nullptr;
};

TEST_F(ChatWindowPlacementTest, TheWindowTakesItsSavedPlaceOnTheScreenOnceUnlessForced)
{
    ASSERT_NE(chat, nullptr);
    options.GetChatOption().SetWindowPosition(900.5f, 600.0f);
    chat->PlaceWindow(false);
    // 900.5 + 482 passes 1024, so x is pulled back to 542; 600 + 340 passes 768, so y becomes 428.
    EXPECT_EQ(Position(), (std::pair<int32_t, int32_t>{1024 - 482, 768 - 340})) << "kept on the screen";

    options.GetChatOption().SetWindowPosition(10.0f, 400.0f);
    chat->PlaceWindow(false);
    // The new position would fit (400 + 340 = 740), so only the once-only rule holds the window
    // here.
    EXPECT_EQ(Position(), (std::pair<int32_t, int32_t>{542, 428})) << "placed once already";
    chat->PlaceWindow(true);
    EXPECT_EQ(Position(), (std::pair<int32_t, int32_t>{10, 400}));

    options.GetChatOption().SetWindowPosition(-5.0f, 100.0f);
    // Forced, to rule out the once-only rule. One negative coordinate is enough to refuse both: y
    // stays 400 and does not become 100.
    chat->PlaceWindow(true);
    EXPECT_EQ(Position(), (std::pair<int32_t, int32_t>{10, 400})) << "a position below 0 moves nothing";
}
} // namespace
