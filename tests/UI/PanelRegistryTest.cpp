/*
 * Checks how names lead to panels and what happens to a panel's movie and references when the
 * registry, the current panel or an object list changes. A name maps to one panel, while a panel
 * may stand under several names, and each change of the entries has to show at once in the plain
 * search, in a kept look-up and in the typed finder. The typed finder also requires the panel to
 * be of its class. The two tests of kept results run their steps as one sequence, so each step
 * builds on the registry its predecessor left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "GameClient/UI/Framework/UIObjectList.h"
#include "GameClient/UI/OutGame/CreditPanel_cl.h"
#include "tests/UI/UITestFixture.h"

namespace
{
using Testing::UITestFixture;

// Registers three scripted panels so that panels[i] stands under the name "Panel" followed by i.
// Tests that count entries compare with a count taken at their start, so they do not depend on
// what else is registered.
class PanelRegistryTest : public UITestFixture
{
protected:
    void SetUp() override
    {
        UITestFixture::SetUp();
        for (int i = 0; i < 3; ++i)
            panels[i] = AddPanel("Panel" + std::to_string(i), "p" + std::to_string(i), "Root");
    }
    Testing::ScriptedPanel_cl* panels[3] = {};
};

TEST_F(PanelRegistryTest, ANameRegisteredTwiceKeepsOneEntryWithTheNewPanel)
{
    const size_t count = GetRegisteredPanelCount();

    // False says that the name was already taken, not that the call did nothing: the entry now
    // leads to panels[2], which is also still registered as Panel2.
    EXPECT_FALSE(RegisterPanel("Panel1", panels[2]));

    EXPECT_EQ(GetRegisteredPanelCount(), count);
    EXPECT_EQ(FindPanel("Panel1"), panels[2]);
    EXPECT_EQ(FindPanel("panel1"), nullptr) << "names compare exactly";
}

TEST_F(PanelRegistryTest, UnregisteringRemovesEveryEntryOfTheNameAndKeepsTheOrderOfTheRest)
{
    const size_t count = GetRegisteredPanelCount();
    // The same panel gets a second name, which has to outlive the removal of the first.
    EXPECT_TRUE(RegisterPanel("Extra", panels[0]));

    EXPECT_TRUE(UnregisterPanel("Panel0"));
    // The name is already gone, so a second removal reports false.
    EXPECT_FALSE(UnregisterPanel("Panel0"));

    // One name was added and one removed, which leaves the count where it started.
    EXPECT_EQ(GetRegisteredPanelCount(), count);
    EXPECT_EQ(FindPanel("Panel1"), panels[1]);
    EXPECT_EQ(FindPanel("Extra"), panels[0]);
}

TEST_F(PanelRegistryTest, SwitchingPanelsUnloadsTheOldMovieAndLoadsTheNew)
{
    SetCurrentPanel(panels[0]);
    SetCurrentPanelByName("Panel1");

    EXPECT_EQ(GetCurrentPanel(), panels[1]);
    // The panel that is left loses its movie and is disabled; the one that is entered gets both.
    EXPECT_EQ(MovieOf(*panels[0]), nullptr);
    EXPECT_NE(MovieOf(*panels[1]), nullptr);
    EXPECT_FALSE(panels[0]->GetEnable());
    EXPECT_TRUE(panels[1]->GetEnable());
    // An unknown name leaves the current panel in place instead of clearing it.
    SetCurrentPanelByName("NoSuchPanel");
    EXPECT_EQ(GetCurrentPanel(), panels[1]);
}

TEST_F(PanelRegistryTest, ObjectListHoldsOneReferencePerObject)
{
    // Reports its destruction through a flag outside the object, which can still be read once the
    // object is gone.
    struct Counted : QuillmarshUIBase_cl
    {
        explicit Counted(bool& gone) : m_gone(gone) {}
        ~Counted() override { m_gone = true; }
        bool& m_gone;
    };
    bool gone = false;
    // Never deleted here: the list takes over the object and its only reference.
    auto* object = new Counted(gone);
    {
        UIObjectList list;
        list.AddInitialized(object);
        // Adding the object again must not take a second reference. With a count of 2 the end of
        // the list would release only one, and the object would stay alive with gone still false.
        list.AddInitialized(object);
        EXPECT_EQ(list.GetCount(), 1u);
        EXPECT_EQ(object->GetRefCount(), 1);
        EXPECT_TRUE(object->GetEnable());
    }
    EXPECT_TRUE(gone);
}

TEST_F(PanelRegistryTest, TheTypedFinderAnswersThePanelOfItsClassUnderItsClassNameOnly)
{
    auto* credit = new CreditPanel_cl("credit.gfx");
    // Initialising the panel through the list is also what registers it, since no RegisterPanel
    // call precedes the look-up.
    ui.GetPanels().AddInitialized(credit);
    EXPECT_STREQ(credit->GetClassName(), "CreditPanel_cl");
    EXPECT_EQ(FindPanel<CreditPanel_cl>(), credit) << "registered under its class name";

    // Puts a scripted panel under the class name. The search by name returns whatever is
    // registered, while the typed finder has to notice the other class and answer null rather than
    // a wrongly cast pointer.
    RegisterPanel("CreditPanel_cl", panels[0]);

    EXPECT_EQ(FindPanel("CreditPanel_cl"), panels[0]);
    EXPECT_EQ(FindPanel<CreditPanel_cl>(), nullptr) << "a panel of another class under the name";
}

TEST_F(PanelRegistryTest, FindUIObjectMatchesTheClassNameExactly)
{
    struct Named : QuillmarshUIBase_cl
    {
        const char* GetClassName() const override { return "StatusDialog_cl"; }
    };
    auto* child = new Named();
    panels[0]->AddChild(child);

    EXPECT_EQ(panels[0]->FindUIObject("StatusDialog_cl"), child);
    EXPECT_EQ(panels[0]->FindUIObject("statusdialog_cl"), nullptr);
    // A child without a movie of its own reports the file path of its parent's movie.
    EXPECT_EQ(child->GetCallbackMovie(), panels[0]->GetMovieFilePath());
}
} // namespace

namespace
{
TEST_F(PanelRegistryTest, OverlayPanelsCloseOnlyWhileTheSceneChangePanelIsLoaded)
{
    auto* sceneChange = AddPanel("OutGameSceneChangePanel_cl", "outgamescenechange", "OutGameSceneChangePanel",
                                 Testing::SampleMovie("outgamescenechange"));
    auto* credit = AddPanel("CreditPanel_cl", "credit", "CreditPanel", Testing::SampleMovie("credit"));
    credit->LoadScaleformMovie();

    // With the scene-change panel not loaded this call must leave the credit movie alone.
    ui.CloseOutGameOverlayPanels();
    EXPECT_NE(MovieOf(*credit), nullptr) << "the scene-change panel is not loaded";

    sceneChange->SetRemoveOnDeactivate(false);
    sceneChange->LoadScaleformMovie();
    // The same call now closes both, the scene-change panel included.
    ui.CloseOutGameOverlayPanels();
    EXPECT_EQ(MovieOf(*sceneChange), nullptr);
    EXPECT_EQ(MovieOf(*credit), nullptr);
}
// A kept look-up answers what a fresh search would after every kind of change of the entries.
TEST_F(PanelRegistryTest, AKeptLookUpFollowsEveryChangeOfTheEntries)
{
    // Starts empty and is passed to every later search, so it carries the earlier answer into each
    // step.
    PanelLookup kept;
    EXPECT_EQ(FindPanel("Panel1", kept), panels[1]);
    struct Step
    {
        const char* change;
        // A plain function pointer cannot capture, so the panels are handed over as an argument.
        void (*apply)(Testing::ScriptedPanel_cl* const*);
        int32_t expected; // the panel the name then finds, -1 for none
    };
    // The order is part of the test. Each removal is followed by a new registration, which shows
    // that a kept miss is dropped just as a kept panel is. ForgetPanel removes by panel, the other
    // steps by name.
    const Step steps[] = {
        {"replaced under the name", [](Testing::ScriptedPanel_cl* const* p) { RegisterPanel("Panel1", p[2]); }, 2},
        {"unregistered", [](Testing::ScriptedPanel_cl* const*) { UnregisterPanel("Panel1"); }, -1},
        {"registered again", [](Testing::ScriptedPanel_cl* const* p) { RegisterPanel("Panel1", p[0]); }, 0},
        {"its panel forgotten", [](Testing::ScriptedPanel_cl* const* p) { ForgetPanel(p[0]); }, -1},
        {"registered once more", [](Testing::ScriptedPanel_cl* const* p) { RegisterPanel("Panel1", p[1]); }, 1},
        {"the registry cleared", [](Testing::ScriptedPanel_cl* const*) { ClearPanelRegistry(); }, -1},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.change);
        step.apply(panels);
        QuillmarshPanelBase_cl* expected = step.expected < 0 ? nullptr : panels[step.expected];
        EXPECT_EQ(FindPanel("Panel1"), expected);
        // The fresh search above confirms what the step did to the registry; this one must agree
        // although it still holds the answer from before the step.
        EXPECT_EQ(FindPanel("Panel1", kept), expected);
    }
}

// The typed finder keeps its panel cast to the class: after every kind of change of the entries it answers the panel
// of its class under the class name, or null.
TEST_F(PanelRegistryTest, TheTypedFinderFollowsEveryChangeOfTheEntries)
{
    auto* credit = new CreditPanel_cl("credit.gfx");
    auto* second = new CreditPanel_cl("credit2.gfx");
    const std::string_view name = CreditPanel_cl::kClassName;
    struct Step
    {
        const char* change;
        // Unlike the steps of the previous test these capture local variables, which a plain
        // function pointer could not hold.
        std::function<void()> apply;
        CreditPanel_cl* expected;
    };
    // Registering "Extra" changes the entries but not the one under the class name, so the answer
    // stays credit even though second is of the same class.
    const Step steps[] = {
        {"a panel of the class initialised", [&] { ui.GetPanels().AddInitialized(credit); }, credit},
        {"a second one initialised", [&] { ui.GetPanels().AddInitialized(second); }, second},
        {"replaced by a panel of another class", [&] { RegisterPanel(name, panels[0]); }, nullptr},
        {"replaced by the first again", [&] { RegisterPanel(name, credit); }, credit},
        {"another name registered", [&] { RegisterPanel("Extra", second); }, credit},
        {"unregistered", [&] { UnregisterPanel(name); }, nullptr},
        {"registered again", [&] { RegisterPanel(name, second); }, second},
        {"its panel forgotten", [&] { ForgetPanel(second); }, nullptr},
        {"registered once more", [&] { RegisterPanel(name, credit); }, credit},
        {"the registry cleared", [] { ClearPanelRegistry(); }, nullptr},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.change);
        step.apply();
        EXPECT_EQ(FindPanel<CreditPanel_cl>(), step.expected);
    }
}
} // namespace
