/*
 * Drives the context menu against a scripted in-game panel and checks what it sends to the icon
 * clip, which choices run an action and how it keeps its target. Entries built by the fixture
 * append their key to a shared list, so a test reads from that list which actions ran and in what
 * order. Tests that expect the menu to open load the in-game panel first, since opening fails
 * without the icon clip.
 */
#include "GameClient/UI/Widgets/QuillmarshContextMenu_cl.h"

#include <gtest/gtest.h>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/COptionManager.h"
#include "tests/Support/LogCapture.h"
#include "tests/UI/WidgetTestFixture.h"

namespace
{
// kMissingText is left out of the fixture's strings on purpose: an entry using it gets an empty
// label.
constexpr uint16_t kPartyText = 10, kTradeText = 11, kMissingText = 99;
constexpr int32_t kParty = 1, kTrade = 2;

class ContextMenuTest : public Testing::WidgetTestFixture
{
protected:
    void SetUp() override
    {
        WidgetTestFixture::SetUp();
        // The trade label is 100 characters long so that the cut to 79 shows in the call sent to
        // the movie. The strings have to be in place before Load.
        uiStrings = {{kPartyText, u"Invite"}, {kTradeText, std::u16string(100, u'x')}};
        uiText.Load();
        menu.Initialize();
    }
    void TearDown() override
    {
        // The option lives in a singleton and the gamepad test sets it to 0, so 1 is put back here
        // for the tests that follow.
        COptionManager::GetInstance().SetUseGamePad(1);
        WidgetTestFixture::TearDown();
    }

    // The action captures the fixture and the key, not the entry, so it still records the right
    // key after the menu has stored the entry elsewhere.
    ContextMenuEntry Entry(int32_t key, uint16_t text, bool enabled = true)
    {
        return {static_cast<uint8_t>(enabled ? 1 : 0), key, text,
                [this, key](QuillmarshContextMenu_cl&) { chosen.push_back(key); }};
    }

    QuillmarshContextMenu_cl menu;
    std::vector<int32_t> chosen;
    bool failOpen = false;
};

TEST_F(ContextMenuTest, OpenSendsLabelsKeysAndFlagsThenTheMenuType)
{
    LoadInGamePanel();
    ASSERT_TRUE(menu.Open({Entry(kParty, kPartyText), Entry(kTrade, kTradeText, false), Entry(3, kMissingText)}));

    // The arguments are grouped by kind, not by entry: three labels, then three keys, then three
    // flags. A missing text leaves an empty label in its place, so the positions of the later
    // arguments still match their entries.
    const std::vector<ScaleformInvocation> expected = {
        {"RightMenuOpen", {u"Invite", std::u16string(79, u'x'), u"", kParty, kTrade, 3, true, false, true}},
        {"RightMenuType", {0}},
    };
    EXPECT_EQ(IconCalls(), expected);
    EXPECT_EQ(menu.GetEntries().size(), 3u);
}

TEST_F(ContextMenuTest, SelectRunsOnlyAnEnabledEntryThatIsNotPending)
{
    LoadInGamePanel();
    ASSERT_TRUE(menu.Open({Entry(kParty, kPartyText), Entry(kTrade, kTradeText, false), Entry(3, kPartyText)}));
    menu.AddPending(3);

    // True means that the menu had entries to look through, not that an action ran. The three
    // refusals here all return true, while an empty menu returns false.
    EXPECT_TRUE(menu.Select(kTrade)) << "a disabled entry is ignored";
    EXPECT_TRUE(menu.Select(3)) << "a pending entry is ignored";
    EXPECT_TRUE(menu.Select(42)) << "an unknown key is ignored";
    EXPECT_TRUE(chosen.empty());

    EXPECT_TRUE(menu.Select(kParty));
    // The pending mark holds back a key only until it is removed: the same Select(3) that was
    // ignored above now runs its action.
    menu.RemovePending(3);
    EXPECT_TRUE(menu.Select(3));
    EXPECT_EQ(chosen, (std::vector<int32_t>{kParty, 3}));
    EXPECT_EQ(menu.GetEntries().size(), 3u) << "a choice keeps the entries";
}

TEST_F(ContextMenuTest, ARemovedEntryGoesFromTheMenuAndItsChoiceRunsNothing)
{
    LoadInGamePanel();
    // The keys are 1, 2, 1. The first removal takes the leading 1 and leaves 2, 1; the second
    // takes the other 1; removing 42 matches nothing. Key 2 is what remains.
    ASSERT_TRUE(menu.Open({Entry(kParty, kPartyText), Entry(kTrade, kTradeText), Entry(kParty, kPartyText)}));
    menu.RemoveEntry(kParty);
    ASSERT_EQ(menu.GetEntries().size(), 2u) << "only the first entry with the key";
    EXPECT_EQ(menu.GetEntries().front().key, kTrade);
    menu.RemoveEntry(kParty);
    menu.RemoveEntry(42);
    EXPECT_TRUE(menu.Select(kParty));
    EXPECT_TRUE(chosen.empty());
    ASSERT_EQ(menu.GetEntries().size(), 1u);
    EXPECT_EQ(menu.GetEntries().front().key, kTrade);
}

TEST_F(ContextMenuTest, EmptyMenuLogsAndReportsFalse)
{
    Testing::LogCapture& log = CaptureLog();
    EXPECT_FALSE(menu.Select(kParty));
    EXPECT_TRUE(log.Contains("Context Menu is empty! why?"));
}

TEST_F(ContextMenuTest, MenuThatFailsToOpenDropsThePreviousEntries)
{
    // The scripted function reads failOpen at each call, so one loaded movie can accept the first
    // open and refuse the second. It is defined before the panel is loaded.
    script.Define("IconManager", "RightMenuOpen")
        .Does([this](const VScaleformValue&, const std::vector<VScaleformValue>&, VScaleformValue&)
              { return !failOpen; });
    LoadInGamePanel();
    ASSERT_TRUE(menu.Open({Entry(kParty, kPartyText)}));
    failOpen = true;

    // A refused open leaves the menu empty instead of going back to the earlier entries, so the
    // old key finds nothing to select either.
    EXPECT_FALSE(menu.Open({Entry(kTrade, kTradeText)}));
    EXPECT_TRUE(menu.GetEntries().empty());
    EXPECT_FALSE(menu.Select(kParty));
    EXPECT_TRUE(chosen.empty()) << "the old menu's action must not run";
}

TEST_F(ContextMenuTest, WithoutTheIconClipOpenFailsAndClosingOnlyResetsTheTarget)
{
    // The in-game panel is not loaded in this test. Opening depends on it, but the target id is
    // plain state and can still be set and reset.
    EXPECT_FALSE(menu.Open({Entry(kParty, kPartyText)}));
    menu.SetTarget(7);
    EXPECT_EQ(menu.GetTargetId(), 7);
    menu.SetTarget(0);
    EXPECT_EQ(menu.GetTargetId(), QuillmarshContextMenu_cl::kNoTarget);
}

TEST_F(ContextMenuTest, TargetIsLookedUpAndClosingForgetsIt)
{
    CObjectMng objects;
    CPlayer* const player = objects.CreateOutGamePlayer(hkvVec3(), u"Ria", 1, 7);
    LoadInGamePanel();

    // Any id is accepted when it is set. Whether a player has it shows only in GetTarget, which
    // gives null for 8 and the player for 7.
    menu.SetTarget(8);
    EXPECT_EQ(menu.GetTarget(), nullptr) << "no player of that id";
    menu.SetTarget(7);
    EXPECT_EQ(menu.GetTarget(), player);
    EXPECT_TRUE(IconCalls().empty()) << "a non-zero target only sets the target";
    // Zero is the closing call: it forgets the target and, with the clip present, sends
    // RightMenuClose.
    menu.SetTarget(0);
    EXPECT_EQ(menu.GetTarget(), nullptr);
    EXPECT_EQ(IconCalls(), (std::vector<ScaleformInvocation>{{"RightMenuClose", {}}}));
}

TEST_F(ContextMenuTest, GamepadOpenSwitchesTheInGamePanelIntoUIMode)
{
    LoadInGamePanel();
    panel->ToggleUIMode(false); // the play scene leaves the cursor mode the panel starts in
    ASSERT_TRUE(menu.Open({Entry(kParty, kPartyText)}));
    EXPECT_FALSE(panel->IsUIMode()) << "keyboard and mouse leave the mode as it is";
    EXPECT_FALSE(panel->IsMenuOpen());

    // In this option 0 selects the gamepad, and the fixture's TearDown puts 1 back.
    COptionManager::GetInstance().SetUseGamePad(0);
    ASSERT_TRUE(menu.Open({Entry(kParty, kPartyText)}));
    EXPECT_TRUE(panel->IsUIMode());
    EXPECT_TRUE(panel->IsMenuOpen());
    // Opening again must look at the current mode first, since a plain toggle would switch UI mode
    // off here.
    ASSERT_TRUE(menu.Open({Entry(kParty, kPartyText)}));
    EXPECT_TRUE(panel->IsUIMode()) << "already in UI mode: not toggled back";
}
} // namespace
