/*
 * Exercises a queue of UI orders that Update carries out on a panel's movie. Visibility orders
 * stay queued until their target is a display clip, while an invoke order is tried once and
 * removed whatever the outcome. The fixture prepares the container script and loads the panel;
 * tests then queue orders, create the cross hair when they want it to exist, and inspect the queue
 * and the movie's call log.
 */
#include "GameClient/UI/Widgets/VUserInterfaceUpdater.h"

#include <gtest/gtest.h>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "tests/UI/WidgetTestFixture.h"

namespace
{
class UIUpdaterTest : public Testing::WidgetTestFixture
{
protected:
    void SetUp() override
    {
        WidgetTestFixture::SetUp();
        // The script has to be complete before LoadInGamePanel registers it. CreateCrossHair later
        // attaches this symbol.
        script.LibrarySymbol("CrossHairSymbol");
        // The orders run on a clip of the test's own, whose function fails.
        script.Define("InGamePanel.Aim", "SetAim").Fails();
        LoadInGamePanel();
        movie = MovieOf(*panel);
    }

    void CreateCrossHair()
    {
        VScaleformValue root;
        ASSERT_TRUE(movie->GetVariable("InGamePanel", root));
        ASSERT_TRUE(root.Apply("attachMovie", VScaleformValueArg{"CrossHairSymbol", "CrossHair"}));
    }

    // False for a missing clip as well as a hidden one, so a test that expects hiding must first
    // make sure the clip exists.
    bool CrossHairVisible() const
    {
        VScaleformValue clip;
        return movie->GetVariable("InGamePanel.CrossHair", clip) && clip.GetDisplayVisible();
    }

    VScaleformMovieInstance* movie = nullptr;
    VUserInterfaceUpdater updater;
};

TEST_F(UIUpdaterTest, VisibleOrdersWaitForTheClipAndApplyInOrder)
{
    updater.AddVisibleOrder("InGamePanel.CrossHair", panel, 0);
    updater.AddVisibleOrder("InGamePanel.CrossHair", panel, 1);
    updater.AddVisibleOrder("InGamePanel.CrossHair", panel, 0);
    updater.Update();
    EXPECT_EQ(updater.GetOrderCount(), 3u) << "the clip is not there yet";

    CreateCrossHair();
    // Confirms that a new clip starts visible, so the hidden state below comes from the orders.
    ASSERT_TRUE(CrossHairVisible());
    updater.Update();
    EXPECT_FALSE(updater.HasOrders());
    EXPECT_FALSE(CrossHairVisible()) << "the last order wins";
}

TEST_F(UIUpdaterTest, InvokeOrderIsDoneEvenWhenTheFunctionFails)
{
    // The call is logged with its arguments even though SetAim is scripted to fail, and the order
    // is not retried.
    auto args = std::make_shared<VScaleformValueArg>(VScaleformValueArg{3, true});
    updater.AddInvokeOrder("InGamePanel.Aim", panel, "SetAim", args);
    updater.Update();
    EXPECT_FALSE(updater.HasOrders());
    EXPECT_EQ(movie->InvocationsOn("InGamePanel.Aim"), (std::vector<ScaleformInvocation>{{"SetAim", {3, true}}}));
}

TEST_F(UIUpdaterTest, NonDisplayValueKeepsAVisibleOrderQueuedButNotTheOnesAfterIt)
{
    // The variable exists but is a number, so it has no visibility to set. Two updates show that
    // its order is kept for retry without blocking the one behind it.
    ASSERT_TRUE(movie->SetVariable("Plain", VScaleformValue(5)));
    CreateCrossHair();
    updater.AddVisibleOrder("Plain", panel, 1);
    updater.AddVisibleOrder("InGamePanel.CrossHair", panel, 0);
    updater.Update();
    updater.Update();
    EXPECT_EQ(updater.GetOrderCount(), 1u);
    EXPECT_FALSE(CrossHairVisible());
}

TEST_F(UIUpdaterTest, OrdersOfAPanelChildRunInThePanelsMovie)
{
    // With no movie on the child, the updater has to reach the one of the panel it was added to.
    auto* hud = new QuillmarshDialogBase_cl(); // a child has no movie file of its own
    panel->AddChild(hud);
    updater.AddVisibleOrder("InGamePanel.CrossHair", hud, 0);
    updater.AddInvokeOrder("InGamePanel.Aim", hud, "SetAim", std::make_shared<VScaleformValueArg>(VScaleformValueArg{7}));

    CreateCrossHair();
    // Clears earlier calls so the comparison sees only what this update invoked.
    movie->ClearCallLog();
    updater.Update();

    EXPECT_FALSE(updater.HasOrders());
    EXPECT_FALSE(CrossHairVisible());
    EXPECT_EQ(movie->InvocationsOn("InGamePanel.Aim"), (std::vector<ScaleformInvocation>{{"SetAim", {7}}}));
}
} // namespace
