// The panel's cursor UI mode with its refusals, world de-initialisation, activation sizing, the trade windows, the
// game container's close call and the HUD widgets' deferred show.
#include <gtest/gtest.h>

#include "GameClient/UI/CashShop/CashShopUI_cl.h"
#include "GameClient/UI/Cinema/CinemaTalkDialog_cl.h"
#include "GameClient/UI/Dungeon/CasualRaidEnterUI_cl.h"
#include "GameClient/UI/Dungeon/MazeEnterUI_cl.h"
#include "GameClient/UI/Dungeon/MazeResultDialog_cl.h"
#include "GameClient/UI/Framework/UIModeChangeDataObject_cl.h"
#include "GameClient/UI/Framework/UserInterfaceCallbacks.h"
#include "GameClient/UI/InGame/BossStringUI_cl.h"
#include "GameClient/UI/InGame/GamePadHelperUI_cl.h"
#include "GameClient/UI/InGame/GeneralMessageAlarmUI_cl.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/RevivalDialog_cl.h"
#include "GameClient/UI/Party/PartyAutoSearchDialog_cl.h"
#include "GameClient/UI/PersonalTrade/PersonalTradeDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceScaleformPanel.h"
#include "GameClient/UI/Widgets/VUserInterfaceScaleformPanelManager.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "tests/Support/LogCapture.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
using Testing::InGamePanelFixture;

// Drives a live panel through three entrances, direct calls, external calls as the movie makes
// them, and engine callbacks, then reads the result from the dialog objects or from the calls the
// container recorded. The fixture activates the panel and pumps once, so the test bodies start
// with the container's movie loaded and the panel in its UI mode. ModeChanges listens on the
// mode-changed callback while it lives and keeps the announced modes in order. The in-world panel
// manager and the UI environment are shared beyond one test, so the tests that use them set the
// values they depend on.
class ModeChanges : public IVisCallbackHandler_cl
{
public:
    // Registration spans the object's lifetime: the destructor takes the handler off again, so the
    // callback is not left with a pointer to a recorder that went out of scope with its test.
    ModeChanges() { GetUserInterfaceCallback(kUICallbackModeChanged)->RegisterCallback(this); }
    ~ModeChanges() override { GetUserInterfaceCallback(kUICallbackModeChanged)->DeregisterCallback(this); }
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override
    {
        // The cast is unchecked. It relies on this handler being registered with the mode-changed
        // callback alone, so a recorder hooked to another callback would read the wrong type.
        modes.push_back(static_cast<UIModeChangeDataObject_cl*>(data)->m_iMode);
    }
    std::vector<int32_t> modes;
};

class InGamePanelModeTest : public InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        // Registered before activation, so a load of this movie finds its script whenever a test
        // opens the dialog that needs it.
        movies.RegisterMovieScript("result.gfx", Testing::SampleMovie("result"));
        Activate();
        // Activation queues loads that finish in a pump; without this step the tests would start
        // before the container could take calls.
        PumpAndUpdate();
    }
};

TEST_F(InGamePanelModeTest, LeavingTheUIModeIsRefusedInEachHoldingSituation)
{
    ASSERT_TRUE(panel->IsUIMode()) << "the panel starts in the UI mode";
    auto* maze = panel->Find<MazeEnterUI_cl>();
    auto* raid = panel->Find<CasualRaidEnterUI_cl>();
    QuillmarshUIBase_cl* tower = panel->GetHudWidget(21);
    QuillmarshUIBase_cl* shop = panel->GetHudWidget(16);
    VScaleformValue clip;
    Container()->GetVariable("DialogClip", clip);
    // Gives the tower widget a clip under its own root clip name, so that showing and hiding it
    // below has a clip value to work on.
    tower->StoreDictionaryValue(tower->GetRootClipName(), clip);
    struct Case
    {
        const char* name;
        // Called with true to set up the situation and with false to undo it, so that one case's
        // hold does not explain the next case's refusal.
        std::function<void(bool)> hold;
    };
    const Case cases[] = {
        {"an item process", [&](bool on) { panel->SetItemProcessLock(on); }},
        {"the maze entrance", [&](bool on) { maze->SetOpenUI(on); }},
        {"the casual-raid entrance", [&](bool on) { raid->SetOpenUI(on); }},
        {"the tower entrance", [&](bool on) { tower->SetVisible(on); }},
        {"the cash shop", [&](bool on) { shop->SetVisible(on); }},
        {"a dialog that holds the cursor",
         [&](bool on) { Loaded(PartyAutoSearchDialog_cl::kDialogType)->SetVisible(on); }},
    };
    // Created after the panel has entered its UI mode, so the list starts empty and whatever it
    // holds later comes from the toggles below.
    ModeChanges changes;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.hold(true);
        // The panel is in the UI mode, so this toggle would leave it. A refusal has to show twice:
        // the mode stays, and no announcement goes out.
        panel->ToggleUIMode(true);
        EXPECT_TRUE(panel->IsUIMode());
        EXPECT_TRUE(changes.modes.empty()) << "a refusal announces nothing";
        c.hold(false);
    }
    tower->SetVisible(false);
    // With the holds gone the same call works: the first toggle leaves and announces 0, the second
    // returns and announces 1, which gives the list {0, 1}.
    panel->ToggleUIMode(false);
    EXPECT_FALSE(panel->IsUIMode());
    panel->ToggleUIMode(false);
    EXPECT_TRUE(panel->IsUIMode());
    EXPECT_EQ(changes.modes, (std::vector<int32_t>{0, 1}));
}

TEST_F(InGamePanelModeTest, WorldDeinitialisationClosesTheCursorDialogsButKeepsTheKeepOpenOnes)
{
    Loaded(kStatus);
    // The revival dialog stands for the dialogs that survive a world's end; the status dialog,
    // opened next, is the one expected to close.
    Loaded(RevivalDialog_cl::kDialogType)->SetVisible(true);
    ASSERT_TRUE(panel->Toggle(kStatus, nullptr));
    ASSERT_TRUE(panel->IsUIMode());
    Vision::Callbacks.OnWorldDeInit.TriggerCallbacks();
    EXPECT_FALSE(Dialog(kStatus)->IsOpen());
    EXPECT_TRUE(panel->GetCloseStack().empty());
    EXPECT_TRUE(Dialog(RevivalDialog_cl::kDialogType)->IsOpen());
    EXPECT_FALSE(panel->IsUIMode());
    EXPECT_FALSE(ui.IsCursorVisible());

    ASSERT_TRUE(panel->Toggle(kStatus, nullptr));
    // The second round differs from the first in this dialog alone. It holds the cursor, so the
    // same world event now leaves the status dialog open and the UI mode on.
    Loaded(PartyAutoSearchDialog_cl::kDialogType)->SetVisible(true);
    Vision::Callbacks.OnWorldDeInit.TriggerCallbacks();
    EXPECT_TRUE(Dialog(kStatus)->IsOpen()) << "a dialog that holds the cursor keeps every dialog";
    EXPECT_TRUE(panel->IsUIMode());
}

TEST_F(InGamePanelModeTest, WorldDeinitialisationReleasesTheTalksAndDeletesAShownMazeResult)
{
    auto* talk = panel->Find<CinemaTalkDialog_cl>();
    ASSERT_NE(talk, nullptr);
    talk->LoadCinemaTalk("Scripts/CinemaTalk/Intro.xml");
    ASSERT_NE(talk->GetTalkObject(), nullptr);
    ASSERT_TRUE(panel->Toggle(MazeResultDialog_cl::kDialogType, nullptr));
    // The toggled dialog's movie arrives in the pump; the world event must come after it, so that
    // the result is really shown when it is deleted.
    PumpAndUpdate();
    Vision::Callbacks.OnWorldDeInit.TriggerCallbacks();
    EXPECT_EQ(talk->GetTalkObject(), nullptr) << "the talk held the ended world's player";
    // The deletion is visible as a call on the dialog's root clip, and the count of exactly 1 also
    // rules out a second delete.
    const auto calls = Container()->InvocationsOn(MazeResultDialog_cl::kRootClip);
    EXPECT_EQ(
        std::count_if(calls.begin(), calls.end(), [](const auto& call) { return call.function == "SetResultDelete"; }),
        1);
}

TEST_F(InGamePanelModeTest, DeactivationTakesTheTargetPlatesPortalNamesTalksAndInWorldPanelsAway)
{
    auto* hud = panel->Find<HeadUpDisplay_cl>();
    auto* talk = panel->Find<CinemaTalkDialog_cl>();
    ASSERT_NE(hud, nullptr);
    hud->CreateMonsterTarget(301, 0, 0);
    // Two plates from different lists: deactivation has to drop the portal name and keep the
    // monster marker, so the checks below look at the remaining plate's kind as well as the count.
    AddPlate(*hud, 5, HeadUpDisplay_cl::kPortalNameList);
    AddPlate(*hud, 301, HeadUpDisplay_cl::kMonsterMarkerList);
    talk->LoadCommonTalk("Scripts/CinemaTalk/Common.xml");
    VUserInterfaceScaleformPanelManager& worldPanels = VUserInterfaceScaleformPanelManager::GetInstance();
    // The new panel is handed to the manager and the test keeps no pointer; deactivation empties
    // the manager, which the count of 0 confirms.
    worldPanels.Add(new VUserInterfaceScaleformPanel("flowerpot.gfx"));
    auto* tooltip = panel->Find<ToolTip_cl>();
    ASSERT_NE(tooltip, nullptr);
    tooltip->ShowTextTooltip(u"Gate", u"It opens at dusk");
    ASSERT_EQ(tooltip->GetTooltipKind(), ToolTip_cl::kKindText);
    panel->OnDeactivate();
    EXPECT_EQ(tooltip->GetTooltipKind(), ToolTip_cl::kKindNone) << "the tooltip lets its content go with the movie";
    EXPECT_FALSE(hud->HasMonsterTarget(301));
    ASSERT_EQ(hud->GetOverheadDisplays().size(), 1u) << "only the portal names go";
    EXPECT_EQ(hud->GetOverheadDisplays()[0]->GetListKind(), HeadUpDisplay_cl::kMonsterMarkerList);
    EXPECT_EQ(talk->GetCommonTalkObject(), nullptr);
    EXPECT_EQ(worldPanels.GetPanelCount(), 0);
}

TEST_F(InGamePanelModeTest, PointingAtTheDurabilityMarkShowsTheWornItemsDurabilityAndLeavingItTakesItAway)
{
    auto* tooltip = panel->Find<ToolTip_cl>();
    ASSERT_NE(tooltip, nullptr);
    // The mouse events reach the panel as external calls without arguments, so the tooltip has to
    // find the worn item by itself.
    Container()->CallExternal("onItemDurabilityMouseOver", {});
    EXPECT_EQ(tooltip->GetTooltipKind(), ToolTip_cl::kKindDurability);
    Container()->CallExternal("onItemDurabilityMouseOut", {});
    EXPECT_EQ(tooltip->GetTooltipKind(), ToolTip_cl::kKindNone);
}

TEST_F(InGamePanelModeTest, RemovingTheCallbacksResetsTheMovieStateExceptForThePadGuideAndTheMessageAlarm)
{
    const struct
    {
        int32_t widget;
        bool keeps;
    } cases[] = {{GamePadHelperUI_cl::kWidgetIndex, true},
                 {GeneralMessageAlarmUI_cl::kWidgetIndex, true},
                 {BossStringUI_cl::kWidgetIndex, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.widget);
        QuillmarshUIBase_cl* widget = panel->GetHudWidget(c.widget);
        ASSERT_NE(widget, nullptr);
        const uint32_t before = widget->GetMovieState();
        // A state that was already 1 would make the reset check pass without any reset, so the
        // case is refused here.
        ASSERT_NE(before, 1u);
        widget->UnregisterCallbacks();
        EXPECT_EQ(widget->GetMovieState(), c.keeps ? before : 1u);
    }
}

TEST_F(InGamePanelModeTest, ActivationSizesAWindowAsLargeAsTheDisplayWithoutItsFrame)
{
    struct Case
    {
        int32_t mode;
        int32_t width;
        int32_t height;
    };
    // Window and adapter are both 1920 by 1080. Modes 0 and 1 lose 4 in width and 15 in height,
    // giving 1916 by 1065; mode 2 keeps the full size.
    for (const Case& c : {Case{0, 1916, 1065}, Case{1, 1916, 1065}, Case{2, 1920, 1080}})
    {
        SCOPED_TRACE(c.mode);
        UIEnvironment& environment = GetUIEnvironment();
        environment.screenWidth = environment.adapterWidth = 1920;
        environment.screenHeight = environment.adapterHeight = 1080;
        environment.screenMode = c.mode;
        panel->OnActivate();
        const auto calls = Container()->InvocationsOn("InGamePanel");
        // Setup and the earlier cases have activated the panel too, so the log can hold older
        // SetSize calls; searching from the end finds the one this activation made.
        auto last = std::find_if(calls.rbegin(), calls.rend(), [](const auto& call) { return call.function == "SetSize"; });
        ASSERT_NE(last, calls.rend());
        EXPECT_EQ(last->args, (std::vector<VScaleformValue>{VScaleformValue(c.width), VScaleformValue(c.height)}));
    }
}

TEST_F(InGamePanelModeTest, TheContainersCloseCallClosesOnlyAnOpenDialog)
{
    Loaded(kStatus);
    ASSERT_TRUE(panel->Toggle(kStatus, nullptr));
    Testing::LogCapture& log = CaptureLog();
    Container()->CallExternal("onClickCloseUI", {VScaleformValue(-1.0)});
    EXPECT_TRUE(log.Lines().empty()) << "a negative type is no mistake to report";
    // None of these types is an open dialog, so the status dialog must stay open through all three
    // calls.
    for (const double type : {6.0, 97.0, 1.0})
        Container()->CallExternal("onClickCloseUI", {VScaleformValue(type)});
    EXPECT_TRUE(Dialog(kStatus)->IsOpen());
    // Here 16 is a dialog type and closes the status dialog. It is a different numbering from
    // GetHudWidget(16), which is the cash shop.
    Container()->CallExternal("onClickCloseUI", {VScaleformValue(16.0)});
    EXPECT_FALSE(Dialog(kStatus)->IsOpen());
}

TEST_F(InGamePanelModeTest, ClosingTheTradeWindowsCancelsARunningTradeOnly)
{
    auto* trade = panel->Find<PersonalTradeDialog_cl>();
    // Type 31 is the trade dialog found above. Opening it leaves its trade state at rest, so the
    // first close call hides the cash shop but keeps this window.
    Loaded(31)->SetVisible(true);
    panel->GetHudWidget(16)->SetVisible(true);
    panel->CloseTradeWindows();
    EXPECT_TRUE(trade->IsOpen()) << "no trade runs";
    EXPECT_FALSE(panel->GetHudWidget(16)->GetVisible());
    // State 1 makes the trade count as running; the same close call now shuts the window and puts
    // the state back to 0.
    trade->SetTradeState(1);
    panel->CloseTradeWindows();
    EXPECT_FALSE(trade->IsOpen());
    EXPECT_EQ(trade->GetTradeState(), 0);
}

TEST_F(InGamePanelModeTest, TwoEarlyBannersMakeOneLoadAndShowTheSecondText)
{
    auto* banner = panel->Find<BossStringUI_cl>();
    ASSERT_NE(banner, nullptr);
    movies.RegisterMovieScript("bossstring.gfx", Testing::SampleMovie("bossstring"));
    // Setup has already caused loads, so the test compares against this count instead of expecting
    // exactly one.
    const size_t before = CountCalls("UILoad");
    banner->ShowBossString(u"first");
    // Arrives while the first banner's load is still pending. It must not start another load, and
    // its text replaces the waiting one, so "first" does not reach the movie.
    banner->ShowBossString(u"second");
    EXPECT_EQ(CountCalls("UILoad"), before + 1);
    PumpAndUpdate();
    EXPECT_EQ(Container()->InvocationsOn("BossStringUI_cl"),
              (std::vector<ScaleformInvocation>{{"ShowBossString", {VScaleformValue(std::u16string(u"second"))}}}));
    EXPECT_EQ(panel->GetDialog(115), banner) << "widgets stay reachable by their slot";
}
} // namespace
