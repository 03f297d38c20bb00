// The tooltip window: the clips the movie hands over, the pinned chat-link tooltip, removal, and the text,
// string, status, monster and booster tooltips with their frame.
#include <gtest/gtest.h>

#include "GameClient/Manager/BoosterInfo.h"
#include "GameClient/Manager/CBoosterEffectManager.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "tests/UI/TooltipTestFixture.h"

namespace
{
constexpr int32_t kTooltipPotion = 3001;

// Most of these tests need no more than the panel and its texts. The one item row, a potion,
// serves the pinned tooltip and the dialog tests.
class TooltipWindowTest : public Testing::TooltipTestFixture
{
protected:
    void SetUp() override
    {
        TooltipTestFixture::SetUp();
        Classify(1, 4, 0);
        items.push_back(ItemRow(kTooltipPotion, 1, 60));
        ItemScript(60, u"icon_potion", u"Potion");
    }

    // The first text is the title and the second the body, in which {0} marks the place of a
    // value. Call it before Start, which writes the row.
    void AddTooltipString(uint32_t id, std::u16string title, std::u16string text)
    {
        tb_Tooltip_String row{};
        row.id = id;
        row.texts[0] = std::move(title);
        row.texts[1] = std::move(text);
        tooltipStrings.push_back(row);
    }
};

TEST_F(TooltipWindowTest, MovieHandsOverThreeClipsAndNumbersOutsideAreIgnored)
{
    Start();
    EXPECT_EQ(tooltip->GetClip(0).GetPath(), "ToolTip1");
    EXPECT_EQ(tooltip->GetClip(2).GetPath(), "ToolTip3");

    // The movie counts its clips from 1, so number 3 replaces the clip at index 2. Numbers 4 and 0
    // lie outside 1 to 3: the call is still accepted, but clips 0 and 1 stay as they were.
    ASSERT_TRUE(Movie()->CallExternal("onLoadTooltip", {ClipArg("ToolTip1"), 3}));
    ASSERT_TRUE(Movie()->CallExternal("onLoadTooltip", {ClipArg("ToolTip2"), 4}));
    ASSERT_TRUE(Movie()->CallExternal("onLoadTooltip", {ClipArg("ToolTip2"), 0}));
    EXPECT_EQ(tooltip->GetClip(2).GetPath(), "ToolTip1") << "a clip replaces the one held under its number";
    EXPECT_EQ(tooltip->GetClip(0).GetPath(), "ToolTip1");
    EXPECT_EQ(tooltip->GetClip(1).GetPath(), "ToolTip2");

    tooltip->ReleaseClips();
    EXPECT_TRUE(tooltip->GetClip(0).IsUndefined());
}

TEST_F(TooltipWindowTest, PinnedChatLinkSurvivesHoversUntilItsCloseButton)
{
    Start();
    // The pinned mode gives this tooltip a kind of its own and adds the close button as the last
    // call. The server id 42 tells which item is held, so a later hover with 43 can be noticed.
    tooltip->ShowItemIdTooltip(Record(kTooltipPotion, 42), nullptr, nullptr, nullptr, nullptr, ToolTip_cl::kModePinned);
    ASSERT_EQ(tooltip->GetTooltipKind(), ToolTip_cl::kKindPinnedItem);
    EXPECT_EQ(FunctionsOn(0).back(), "SetTooltipCloseBtn");
    EXPECT_EQ(tooltip->GetShownServerId(), 42);
    Movie()->ClearCallLog();

    // Four ways to replace or remove a tooltip follow: a text, another item, an unforced removal
    // and the durability list. None of them may reach the movie while the tooltip is pinned.
    tooltip->ShowTextTooltip(u"Title", u"Text");
    tooltip->ShowItemIdTooltip(Record(kTooltipPotion, 43), nullptr, nullptr, nullptr, nullptr, 0);
    tooltip->RemoveTooltip(false);
    tooltip->ShowDurabilityInfo();
    EXPECT_TRUE(Movie()->Invocations().empty()) << "a pinned tooltip ignores hovers and unforced removes";
    EXPECT_EQ(tooltip->GetShownServerId(), 42);

    // The close button is the way out of the pinned state: it removes the tooltip, clears the kind
    // and the server id, and lets the next hover show again.
    ASSERT_TRUE(Movie()->CallExternal("onClickTooltipClose"));
    EXPECT_EQ(PanelCalls(), (std::vector<std::string>{"RemoveTooltip()"}));
    EXPECT_EQ(tooltip->GetTooltipKind(), ToolTip_cl::kKindNone);
    EXPECT_EQ(tooltip->GetShownServerId(), 0);

    tooltip->ShowTextTooltip(u"Title", u"Text");
    EXPECT_EQ(tooltip->GetTooltipKind(), ToolTip_cl::kKindText);
}

TEST_F(TooltipWindowTest, ItemRecordOfUnknownItemLeavesTheCurrentTooltip)
{
    Start();
    tooltip->ShowTextTooltip(u"Title", u"Text");
    Movie()->ClearCallLog();

    // Item 9999 has no row. The item must be looked up before the old tooltip is removed, or the
    // movie would get a RemoveTooltip call here and the text tooltip would be lost.
    tooltip->ShowItemIdTooltip(Record(9999, 7), nullptr, nullptr, nullptr, nullptr, 0);

    EXPECT_TRUE(Movie()->Invocations().empty());
    EXPECT_EQ(tooltip->GetTooltipKind(), ToolTip_cl::kKindText);
}

TEST_F(TooltipWindowTest, RemovingWhileNothingShowsOnlyClearsTheState)
{
    Start();
    // Nothing is on show yet, so the movie must not get a RemoveTooltip call. The same call
    // further down, with a text tooltip up, does send one.
    tooltip->RemoveTooltip(false);
    EXPECT_TRUE(Movie()->Invocations().empty());
    EXPECT_EQ(tooltip->GetTooltipKind(), ToolTip_cl::kKindNone);

    tooltip->ShowTextTooltip(u"Title", u"Text");
    EXPECT_EQ(Calls(0), (std::vector<std::string>{"SetInfoToolTip(u\"Title\", u\"Text\")", "SetTooltipBG()"}));
    tooltip->RemoveTooltip(false);
    EXPECT_EQ(PanelCalls(), (std::vector<std::string>{"SetTooltipComplete()", "RemoveTooltip()"}));
    // Masks out the showing flag, because other flags, such as the one for a moved item, may stay
    // set after a removal.
    EXPECT_EQ(tooltip->GetTooltipFlags() & ToolTip_cl::kFlagShowing, 0u);
}

TEST_F(TooltipWindowTest, TextTooltipWithoutTitleShowsNothingAndKeepsTheOldOne)
{
    Start();
    tooltip->ShowTextTooltip(u"", u"Only text");
    ASSERT_EQ(tooltip->GetTooltipKind(), ToolTip_cl::kKindText) << "an empty title is a title";
    Movie()->ClearCallLog();

    // A null title means no tooltip and has to be noticed before the old one is removed. An empty
    // title, as above, is shown like any other.
    tooltip->ShowTextTooltip(nullptr, u"Text");
    EXPECT_TRUE(Movie()->Invocations().empty());
    EXPECT_EQ(tooltip->GetTooltipKind(), ToolTip_cl::kKindText);
}

TEST_F(TooltipWindowTest, StatTooltipsTakeTheirStringByIndex)
{
    // Index 6 has to find string 30044. The two rows just below it have titles of their own, so a
    // lookup that is off by one or two would show the wrong one.
    AddTooltipString(30042, u"Fifth", u"{0} points");
    AddTooltipString(30043, u"Wrong", u"never shown");
    AddTooltipString(30044, u"Seventh", u"Value {0}");
    Start();

    tooltip->ShowStatTooltip(6, 17);
    EXPECT_EQ(Calls(0), (std::vector<std::string>{"SetInfoToolTip(u\"Seventh\", u\"Value 17\")", "SetTooltipBG()"}));
    EXPECT_EQ(tooltip->GetTooltipKind(), ToolTip_cl::kKindStat);
    Movie()->ClearCallLog();

    // No string is found for index 7. Here the old tooltip has already been removed by then,
    // unlike the null title of a text tooltip, which leaves the old one in place.
    tooltip->ShowStatTooltip(7, 1);
    EXPECT_TRUE(Calls(0).empty());
    EXPECT_EQ(PanelCalls(), (std::vector<std::string>{"RemoveTooltip()"})) << "the old tooltip stays removed";
    EXPECT_EQ(tooltip->GetTooltipKind(), ToolTip_cl::kKindNone);
}

TEST_F(TooltipWindowTest, TooltipStringTwentyFourShowsThePlayersShareTruncated)
{
    AddTooltipString(24, u"Evasion", u"{0}% of attacks");
    AddTooltipString(5, u"Plain", u"{0} stays");
    Start();
    struct Case
    {
        const char* name;
        bool player;
        float stat;
        const char* text;
    };
    // 100 / (10 x 50 + 100) = 16.666... shows 16.66; without a player and stat nothing is divided by zero.
    const Case cases[] = {{"share", true, 100.0f, "u\"16.66% of attacks\""},
                          {"no player, no stat", false, 0.0f, "u\"0.00% of attacks\""}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Drops the player of the round before, so the second case really runs without one.
        objects.reset();
        // The stat has the same number as the tooltip string, 24. With level 10 and a stat of 100
        // the share is one sixth, cut to 16.66 and not rounded to 16.67.
        if (c.player) AddLocalPlayer(10).Stats().Set(24, c.stat);
        Movie()->ClearCallLog();
        tooltip->ShowTooltipString(24);
        EXPECT_EQ(CallOf(0, "SetInfoToolTip"), std::string("SetInfoToolTip(u\"Evasion\", ") + c.text + ")");
        EXPECT_EQ(tooltip->GetTooltipKind(), ToolTip_cl::kKindTooltipString);
    }
    Movie()->ClearCallLog();
    // String 5 is shown as written, with its {0} still in place; the share is not filled in here.
    tooltip->ShowTooltipString(5);
    EXPECT_EQ(CallOf(0, "SetInfoToolTip"), "SetInfoToolTip(u\"Plain\", u\"{0} stays\")");
}

TEST_F(TooltipWindowTest, MonsterTooltipNamesTheMonsterFromItsScript)
{
    tb_Monster monster{};
    monster.id = 77;
    // The name takes two steps: monster 77 leads to script row 5, and that row holds "Wolf". The
    // second number passed to ShowMonsterTooltip, 900, is the id of a UI text for the body.
    monster.nameScriptId = 5;
    monsters.push_back(monster);
    tb_Monster_script name{};
    name.id = 5;
    name.name = u"Wolf";
    monsterScripts.push_back(name);
    uiStrings[900] = u"Hunts at night";
    Start();

    tooltip->ShowMonsterTooltip({77, 900});
    EXPECT_EQ(CallOf(0, "SetInfoToolTip"), "SetInfoToolTip(u\"Wolf\", u\"Hunts at night\")");
    Movie()->ClearCallLog();
    // Monster 78 has no row, so its name is empty, but the tooltip is still shown with its text.
    tooltip->ShowMonsterTooltip({78, 900});
    EXPECT_EQ(CallOf(0, "SetInfoToolTip"), "SetInfoToolTip(u\"\", u\"Hunts at night\")");
}

TEST_F(TooltipWindowTest, BoosterTooltipListsEffectsUpToTheLastOneAndTheRemainingTime)
{
    tb_Booster booster{};
    booster.id = 3;
    booster.scriptId = 9;
    // Places 0 and 2 hold effects and place 1 is empty. The empty place is passed over without a
    // gap in the list, and nothing after place 2 is shown, so text 703 does not appear.
    booster.effectTypes = {1, 0, 2, 0, 0, 0, 0, 0};
    booster.f11_18 = {1, 0, 0, 0, 0, 0, 0, 0};
    // The same kind of number is written in two ways: 0.15 in the first place becomes 15, and 2.5
    // in the third becomes 2.50.
    booster.effectValues = {0.15f, 0.0f, 2.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    booster.f27_34 = {700, 701, 702, 703, 0, 0, 0, 0};
    boosters.push_back(booster);
    tb_Booster_Script script{};
    script.id = 9;
    script.texts[0] = u"Harvest";
    script.texts[1] = u"More loot";
    boosterScripts.push_back(script);
    uiStrings = {{700, u"Drops +{0}%"}, {702, u"Gold x{0}"}, {703, u"never examined"},
                 {28194, u"{0}h"},      {28195, u"{0}m"},    {38000, u"{0}s"}};
    Start();

    tooltip->ShowBoosterTooltip(3);
    const std::vector<std::string> expected = {
        "SetInfoToolTip(u\"Harvest\", u\"More loot\")",
        "SetItemOption(false, [u\"Drops +15%\", u\"Gold x2.50\"], [u\"\"], undefined)",
        "SetTooltipBG()",
    };
    EXPECT_EQ(Calls(0), expected);
    EXPECT_EQ(tooltip->GetTooltipKind(), ToolTip_cl::kKindBooster);

    struct Case
    {
        int64_t seconds;
        const char* time;
    };
    CBoosterEffectManager& running = CBoosterEffectManager::GetInstance();
    // A unit that is zero is left out: 3661 seconds are one hour, one minute and one second, 59
    // seconds show no hours or minutes, and 0 gives an empty text.
    for (const Case& c : {Case{3661, "[u\"1h1m1s\"]"}, Case{59, "[u\"59s\"]"}, Case{0, "[u\"\"]"}})
    {
        SCOPED_TRACE(c.seconds);
        // The manager is shared by the whole process, so it is emptied before each case; the entry
        // then carries the time of this case alone.
        running.Clear();
        BoosterInfo entry;
        entry.boosterId = 3;
        entry.remainingSeconds = c.seconds;
        running.AddBooster(&entry, 0);
        Movie()->ClearCallLog();
        tooltip->ShowActiveBoosterTooltip(3);
        // Looks for the end of the call only, the time followed by the last argument, since the
        // effects were compared in full above.
        EXPECT_NE(CallOf(0, "SetItemOption").find(std::string("], ") + c.time + ", undefined)"), std::string::npos)
            << CallOf(0, "SetItemOption");
    }
    // With the list empty, booster 3 still has its table row but is not running, so the tooltip on
    // show is left alone. This also leaves the shared manager empty for later tests.
    running.Clear();
    Movie()->ClearCallLog();
    tooltip->ShowActiveBoosterTooltip(3);
    EXPECT_TRUE(Movie()->Invocations().empty()) << "a booster that is not running changes nothing";
}

TEST_F(TooltipWindowTest, BoosterWithoutRowShowsTheScriptOfIdZeroWithoutEffects)
{
    tb_Booster_Script general{};
    general.id = 0;
    general.texts[0] = u"Booster";
    general.texts[1] = u"Unknown";
    boosterScripts.push_back(general);
    Start();

    // Booster 99 has no row, so the script with id 0 takes its place. The effect list is then an
    // empty array, and the time is one empty text, as for a booster that is not active.
    tooltip->ShowBoosterTooltip(99);
    EXPECT_EQ(Calls(0), (std::vector<std::string>{"SetInfoToolTip(u\"Booster\", u\"Unknown\")",
                                                  "SetItemOption(false, [], [u\"\"], undefined)", "SetTooltipBG()"}));
}

TEST_F(TooltipWindowTest, DialogClosesTheTooltipItOpened)
{
    Start();
    tooltip->ShowTextTooltip(u"Title", u"Text");
    QuillmarshDialogBase_cl dialog;
    dialog.SetToolTip(tooltip);
    // The flag is set by hand because the tooltip was opened directly and not through the dialog;
    // it marks the tooltip as one the dialog has to close.
    dialog.SetRuntimeFlags(QuillmarshDialogBase_cl::kRuntimeTooltipOpen);

    dialog.CloseToolTip();
    EXPECT_EQ(tooltip->GetTooltipKind(), ToolTip_cl::kKindNone);
    EXPECT_EQ(PanelCalls().back(), "RemoveTooltip()");
}

TEST_F(TooltipWindowTest, DialogOpensTheTooltipOfAnItemRowAndMarksItOnlyWithATooltip)
{
    Start();
    const tb_Item row = ItemRow(kTooltipPotion, 1, 60);
    QuillmarshDialogBase_cl withoutTooltip;
    // Without a tooltip the call must do nothing and leave the flag clear, so that a later close
    // has nothing to act on.
    withoutTooltip.OpenToolTip(row, nullptr, nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(withoutTooltip.GetRuntimeFlags() & QuillmarshDialogBase_cl::kRuntimeTooltipOpen, 0u);

    QuillmarshDialogBase_cl dialog;
    dialog.SetToolTip(tooltip);
    dialog.OpenToolTip(row, nullptr, nullptr, nullptr, nullptr, 0);
    EXPECT_NE(tooltip->GetTooltipKind(), ToolTip_cl::kKindNone);
    EXPECT_NE(dialog.GetRuntimeFlags() & QuillmarshDialogBase_cl::kRuntimeTooltipOpen, 0u);
    // Closing clears the flag as well as the tooltip, which keeps the dialog's own state in step
    // with what is on show.
    dialog.CloseToolTip();
    EXPECT_EQ(tooltip->GetTooltipKind(), ToolTip_cl::kKindNone);
    EXPECT_EQ(dialog.GetRuntimeFlags() & QuillmarshDialogBase_cl::kRuntimeTooltipOpen, 0u);
}

TEST_F(TooltipWindowTest, MovedItemTargetIsKeptBesideTheShowingFlag)
{
    Start();
    tooltip->ShowTextTooltip(u"Title", u"Text");
    // The arguments are a kind, 2, and a slot, 58. They are read back one by one, so a mix-up of
    // the two would be noticed.
    tooltip->TrackMovedItem(2, 58);
    EXPECT_TRUE(tooltip->HasMovedItem());
    EXPECT_EQ(tooltip->GetMovedItemKind(), 2);
    EXPECT_EQ(tooltip->GetMovedItemSlot(), 58);
    tooltip->RemoveTooltip(false);
    EXPECT_TRUE(tooltip->HasMovedItem()) << "removing the tooltip clears only the showing flag";
    // The moved item has a life of its own: it outlasts the removal of the tooltip and goes away
    // with this call.
    tooltip->ClearMovedItem();
    EXPECT_FALSE(tooltip->HasMovedItem());
}
} // namespace
