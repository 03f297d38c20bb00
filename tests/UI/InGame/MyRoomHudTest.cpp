// The container's my-room HUD: the room's HUD by mode, the dialogs it closes, and the arrangement marker placed
// on the movie's design stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/UI/MyRoom/MyRoomHud.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
using CallList = std::vector<std::vector<std::string>>;

class MyRoomHudTest : public Testing::InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        Activate();
        PumpAndUpdate();
        // Setting up already calls the movie. Clearing the log leaves just the calls made by the
        // test, which is why whole call lists can be compared.
        Container()->ClearCallLog();
    }
    CallList RootCalls(const std::string& function) const { return Calls("InGamePanel", function); }
};

TEST_F(MyRoomHudTest, TheMyRoomHudClosesEveryDialogButTheCubeInventory)
{
    constexpr int32_t kCubeInventory = 52;
    PumpAndUpdate();
    ASSERT_TRUE(panel->Toggle(kInventory, nullptr));
    ASSERT_TRUE(panel->Toggle(kCubeInventory, nullptr));
    ASSERT_TRUE(Dialog(kInventory)->IsOpen());
    ASSERT_TRUE(Dialog(kCubeInventory)->IsOpen());

    // The second argument asks for the dialogs to be closed, and the movie receives its opposite:
    // (1, false) arrives as "1", "true" and (2, true) as "2", "false". With false the inventory
    // stays open.
    panel->RoomHud().ShowHud(1, false);
    EXPECT_TRUE(Dialog(kInventory)->IsOpen()) << "showing only";
    panel->RoomHud().ShowHud(2, true);
    EXPECT_FALSE(Dialog(kInventory)->IsOpen());
    EXPECT_TRUE(Dialog(kCubeInventory)->IsOpen());
    EXPECT_EQ(RootCalls("ShowMyRoomHudUI"), (CallList{{"1", "true"}, {"2", "false"}}));

    panel->RoomHud().SetArrangeVisible(true);
    panel->RoomHud().SetArrangePosition(100.4f, 200.6f);
    EXPECT_EQ(RootCalls("SetMyroomArrangeVisible"), (CallList{{"true"}}));
    // The pixel position is first converted to the stage and then cut to whole numbers. Cutting
    // 100.4 and 200.6 before the conversion could give other values.
    const StagePoint at = InGamePanel_cl::ScreenToStage(100.4f, 200.6f);
    EXPECT_EQ(RootCalls("SetMyroomArrangePosition"),
              (CallList{{std::to_string(static_cast<int32_t>(at.x)), std::to_string(static_cast<int32_t>(at.y))}}));
}
} // namespace
