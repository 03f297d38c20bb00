#pragma once
// The in-game panel's movie with its "IconManager" clip, for the widgets that draw there. A test declares the
// clip's functions it needs (failing ones too) before `LoadInGamePanel`.
#include <string>
#include <vector>

#include "GameClient/UI/Widgets/WidgetEnvironment.h"
#include "tests/Support/ServerSlotCounts.h"
#include "tests/UI/UITestFixture.h"

namespace Testing
{
class WidgetTestFixture : public UITestFixture
{
protected:
    void SetUp() override
    {
        UITestFixture::SetUp();
        GetWidgetEnvironment() = WidgetEnvironment{};
        script = PanelScript("InGamePanel");
        script.Clip("IconManager");
    }

    void TearDown() override
    {
        GetWidgetEnvironment() = WidgetEnvironment{};
        UITestFixture::TearDown();
    }

    void LoadInGamePanel()
    {
        panel = AddInGamePanel("InGamePanel", script);
        SetCurrentPanel(panel);
        // The bag's tabs as the server sizes them when a world has loaded.
        if (InventoryDialog_cl* inventory = panel->Find<InventoryDialog_cl>()) ApplyServerBagSlotCounts(*inventory);
        VScaleformValue iconManager;
        ASSERT_TRUE(MovieOf(*panel)->GetVariable("IconManager", iconManager));
        panel->StoreDictionaryValue("IconManager", iconManager);
        MovieOf(*panel)->ClearCallLog();
    }

    std::vector<ScaleformInvocation> IconCalls() const { return MovieOf(*panel)->InvocationsOn("IconManager"); }

    ScaleformMovieScript script;
    // The program's in-game panel over the scripted movie.
    ScriptedRootPanel<InGamePanel_cl>* panel = nullptr;
};
} // namespace Testing
