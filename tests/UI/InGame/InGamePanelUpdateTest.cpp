// The panel's frame over its dialogs and widgets: an object whose Update is the base's own is called only while
// that has something to do, and one with per-frame work of its own runs each frame, shown or not.
#include <gtest/gtest.h>

#include "GameClient/UI/Dungeon/CasualRaidTimerUI_cl.h"
#include "GameClient/UI/Inventory/ItemInfoDialog_cl.h"
#include "GameClient/UI/Map/MiniMapControl_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
class InGamePanelUpdateTest : public Testing::InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        Activate();
        PumpAndUpdate();
    }
    void TearDown() override
    {
        Vision::GetTimer()->SetTimeDifference(0.0f);
        InGamePanelFixture::TearDown();
    }
    void RunFrames(int32_t frames, float seconds)
    {
        Vision::GetTimer()->SetTimeDifference(seconds);
        for (int32_t frame = 0; frame < frames; ++frame)
            panel->OnPanelUpdate();
    }
};

TEST_F(InGamePanelUpdateTest, OnlyAClassWithAnUpdateOfItsOwnHasFrameWorkOfItsOwn)
{
    struct Case
    {
        const char* name;
        const QuillmarshUIBase_cl* object;
        bool ownFrameWork;
    };
    const Case cases[] = {
        {"item information (the dialog base's update)", panel->Find<ItemInfoDialog_cl>(), false},
        {"tooltip (the UI base's update)", panel->Find<ToolTip_cl>(), false},
        {"casual raid timer (its countdown)", panel->Find<CasualRaidTimerUI_cl>(), true},
        {"minimap (its view refresh)", panel->Find<MiniMapControl_cl>(), true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.object, nullptr);
        EXPECT_EQ(c.object->HasOwnFrameWork(), c.ownFrameWork);
    }
}

TEST_F(InGamePanelUpdateTest, AHiddenWidgetsOwnCountdownRunsOnEveryFrame)
{
    auto* timer = panel->Find<CasualRaidTimerUI_cl>();
    ASSERT_NE(timer, nullptr);
    ASSERT_FALSE(timer->HasFlashRoot()) << "not shown: its movie is not even there";
    timer->SetTimer(2500);
    RunFrames(2, 1.0f);
    EXPECT_NEAR(timer->GetRemainingTime(), 0.5f, 1e-5f);
    RunFrames(1, 1.0f);
    EXPECT_EQ(timer->GetRemainingTime(), 0.0f) << "the countdown ran out while the widget was hidden";
}

TEST_F(InGamePanelUpdateTest, AHiddenAutoPausingWidgetStillPausesItselfAfterATenthOfASecond)
{
    auto* tooltip = panel->Find<ToolTip_cl>();
    ASSERT_NE(tooltip, nullptr);
    tooltip->SetAutoPause(true);
    tooltip->SetVisible(false);
    ASSERT_TRUE(tooltip->IsFramePending());
    RunFrames(2, 0.04f);
    EXPECT_FALSE(tooltip->IsPaused()) << "0.08 s hidden is not yet past the delay";
    RunFrames(1, 0.04f);
    EXPECT_TRUE(tooltip->IsPaused());
    EXPECT_FALSE(tooltip->IsFramePending()) << "a paused widget has nothing more to do";
}

TEST_F(InGamePanelUpdateTest, AWidgetThatIsShownOrNotAutoPausingHasNothingPending)
{
    auto* tooltip = panel->Find<ToolTip_cl>();
    ASSERT_NE(tooltip, nullptr);
    tooltip->SetAutoPause(false);
    tooltip->SetVisible(false);
    EXPECT_FALSE(tooltip->IsFramePending());
    tooltip->SetAutoPause(true);
    tooltip->SetVisible(true);
    EXPECT_FALSE(tooltip->IsFramePending());
    RunFrames(3, 0.1f);
    EXPECT_FALSE(tooltip->IsPaused());
}
} // namespace
