// The panel's frame over its dialogs and widgets: an object whose Update is the base's own is called only while
// that has something to do, one with per-frame work of its own runs each frame, shown or not, and a dialog whose
// own work does nothing while it is closed runs while it is open.
#include <gtest/gtest.h>

#include "GameClient/UI/Dungeon/CasualRaidTimerUI_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/Inventory/BankDialog_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/ItemInfoDialog_cl.h"
#include "GameClient/UI/League/LeagueInfoDialogEx_cl.h"
#include "GameClient/UI/Quest/QuestDialog_cl.h"
#include "GameClient/UI/Map/MiniMapControl_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
// A dialog whose own work, counting the frames it is updated while open and opening another dialog, does nothing
// while it is closed.
class OpenFrameCounter : public UIObjectOf<OpenFrameCounter, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "OpenFrameCounter";
    static constexpr UpdatesOnlyWhileOpen<OpenFrameCounter> kUpdatesOnlyWhileOpen{};
    void Update(float timeDelta) override
    {
        UIObjectOf::Update(timeDelta);
        if (!IsOpen()) return;
        ++openFrames;
        if (opens) opens->Open(nullptr);
    }
    int32_t openFrames = 0;
    QuillmarshDialogBase_cl* opens = nullptr;
};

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
        bool onlyWhileOpen;
    };
    const Case cases[] = {
        {"item information (the dialog base's update)", panel->Find<ItemInfoDialog_cl>(), false, false},
        {"tooltip (the UI base's update)", panel->Find<ToolTip_cl>(), false, false},
        {"casual raid timer (its countdown)", panel->Find<CasualRaidTimerUI_cl>(), true, false},
        {"minimap (its view refresh)", panel->Find<MiniMapControl_cl>(), true, false},
        {"quest window (its list refresh, while open)", panel->Find<QuestDialog_cl>(), true, true},
        {"bank (its frame bit, while open)", panel->Find<BankDialog_cl>(), true, true},
        {"league information (its refresh, while open)", panel->Find<LeagueInfoDialogEx_cl>(), true, true},
        {"equipment (its preview turns, open or not)", panel->Find<EquipmentDialog_cl>(), true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.object, nullptr);
        EXPECT_EQ(c.object->HasOwnFrameWork(), c.ownFrameWork);
        EXPECT_EQ(c.object->HasOwnFrameWorkOnlyWhileOpen(), c.onlyWhileOpen);
    }
}

// A dialog passed over while closed runs from the frame it opens, by any way it opens, and from the same frame
// when a dialog before it in the panel opens it during the frame.
TEST_F(InGamePanelUpdateTest, AClosedDialogWhoseWorkWaitsForItToOpenRunsOnceItOpens)
{
    std::vector<int32_t> empty;
    for (int32_t type = 0; type < InGamePanel_cl::kDialogTypeCount && empty.size() < 2; ++type)
        if (!panel->GetUIObject(type)) empty.push_back(type);
    ASSERT_EQ(empty.size(), 2u) << "two empty dialog slots";
    auto* first = new OpenFrameCounter;
    auto* second = new OpenFrameCounter;
    ASSERT_TRUE(panel->SetDialog(empty[0], first));
    ASSERT_TRUE(panel->SetDialog(empty[1], second));
    RunFrames(3, 0.01f);
    EXPECT_EQ(first->openFrames + second->openFrames, 0);

    first->Open(nullptr);
    RunFrames(2, 0.01f);
    EXPECT_EQ(first->openFrames, 2);
    EXPECT_EQ(second->openFrames, 0);

    first->opens = second;
    RunFrames(1, 0.01f);
    EXPECT_EQ(first->openFrames, 3);
    EXPECT_EQ(second->openFrames, 1) << "opened by the earlier dialog in the same frame";

    first->opens = nullptr;
    first->Close();
    second->Close();
    RunFrames(2, 0.01f);
    EXPECT_EQ(first->openFrames, 3);
    EXPECT_EQ(second->openFrames, 1);

    second->SetVisible(true);
    RunFrames(2, 0.01f);
    EXPECT_EQ(first->openFrames, 3);
    EXPECT_EQ(second->openFrames, 3) << "shown is open";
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
