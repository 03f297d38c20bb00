// The game progress window over the shipped "gameProgressWindow" movie: the achievement list in the manager's
// map order, edited in place or extended at the end by the manager's changes, the tab bar's counts, gauges and
// default category, the claim request, the completion alarm one entry per three seconds, the share page's rows,
// claims and reward pop-up, and the Enter key that confirms the pop-up.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/AchievementProgressManager.h"
#include "GameClient/Manager/CSharePointManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Scene/AchievementWindows.h"
#include "GameClient/Scene/SharePointWindows.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Character/AchievementDialog_cl.h"
#include "GameClient/UI/SystemHelp/CHelpPopupManager.h"
#include "Platform/OS/TextConvert.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
constexpr uint32_t kAchievementRewardItem = 880001;
constexpr uint32_t kClassThreeItem = 880003;
constexpr uint32_t kRewardScript = 880100;
constexpr uint16_t kQuestRewardRow = 77;
constexpr uint16_t kPopupRow = 61;
constexpr uint16_t kPopupName = 9301;

// Builds a one-step achievement whose id sets the rest: id / 100 is the group, so 17 falls in 0
// and 201 in 2; the script has the same id; the last digit names the icon, so 17 gets icon7. A
// next of 0 means that no step follows.
tb_Achievement AchievementRow(uint32_t id, uint8_t category, uint32_t target, uint32_t next = 0)
{
    tb_Achievement row{};
    row.id = id;
    row.category = category;
    row.group = static_cast<uint16_t>(id / 100);
    row.stepCount = 1;
    row.targetValue = target;
    row.nextId = next;
    row.scriptId = id;
    row.iconName = u"icon" + std::u16string(1, static_cast<char16_t>(u'0' + id % 10));
    return row;
}

// The first text is shown as the name and the second as the description in the completion alarm.
// The others stay empty, which is why the list shows a single space as title.
tb_Achievement_Script ScriptRow(uint32_t id, const std::u16string& name)
{
    tb_Achievement_Script row{};
    row.id = id;
    row.texts[0] = name;
    row.texts[1] = name + u" described";
    return row;
}

// Both items share classification, script and grade, so their icon and slot mask are the same and
// only the id tells them apart in the pop-up.
Testing::CharacterTableRows RewardItems()
{
    Testing::CharacterTableRows rows;
    for (const uint32_t id : {kAchievementRewardItem, kClassThreeItem})
    {
        tb_Item item{};
        item.id = id;
        item.Item_Classify = 1;
        item.Item_Script_ID = kRewardScript;
        item.grade = 2;
        rows.items.push_back(item);
    }
    rows.classifications.push_back(Testing::ItemClassifyRow(1, 11));
    tb_item_script script{};
    script.id = kRewardScript;
    script.iconName = u"reward";
    rows.itemScripts.push_back(script);
    return rows;
}

// Runs the dialog over small tables and the real singleton managers, with a connected peer to
// receive requests. The managers outlive each test, so what a test puts into them must be taken
// out in TearDown.
class AchievementDialogTest : public Testing::DialogFixture<AchievementDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // Category 0 holds 17, 18 (whose chain goes on to 19), 1, 35 and 2, open, and 101, the first step of
        // chain 1, which the full list completes; categories 2 and 5 hold the first steps of chains 2 and 5.
        tables.ReplaceTable<tb_Achievement>(
            "tb_Achievement", {AchievementRow(1, 0, 10), AchievementRow(2, 0, 10), AchievementRow(17, 0, 10),
                               AchievementRow(18, 0, 10, 19), AchievementRow(19, 0, 30), AchievementRow(35, 0, 10),
                               AchievementRow(101, 0, 10), AchievementRow(201, 2, 5), AchievementRow(501, 5, 5)});
        tables.ReplaceTable<tb_Achievement_Script>(
            "tb_Achievement_Script", {ScriptRow(17, u"Seventeen"), ScriptRow(2, u"Two"), ScriptRow(35, u"Thirty-five")});
        tb_Quest_Reward perClass{};
        perClass.id = kQuestRewardRow;
        // One item per class, found at class id - 1. Only class 3 has a different item, so a wrong
        // index shows.
        perClass.classItemIds = {kAchievementRewardItem, kAchievementRewardItem, kClassThreeItem, kAchievementRewardItem, kAchievementRewardItem, kAchievementRewardItem};
        tables.ReplaceTable<tb_Quest_Reward>("tb_Quest_Reward", {perClass});
        tb_DS_Point popup{};
        popup.id = kPopupRow;
        popup.nameTextId = kPopupName;
        // Three parallel arrays with one place per step. Kind 1 gives an item id directly, kind 2
        // the id of a quest reward row, kind 0 nothing: step 1 is 3 of an item, step 3 is 4 of
        // whatever row 77 holds for the class.
        popup.rewardKinds = {1, 0, 2, 0, 1};
        popup.rewardIds = {kAchievementRewardItem, 0, kQuestRewardRow, 0, 0};
        popup.rewardCounts = {3, 0, 4, 0, 0};
        tb_DS_Point district{};
        district.id = 21;
        district.stepTotals = {40, 0, 0, 0, 0};
        tb_DS_Point maze{};
        maze.id = 11;
        maze.stepTotals = {10, 20, 0, 0, 0};
        tables.ReplaceTable<tb_DS_Point>("tb_DS_Point", {popup, district, maze});
        uiStrings[kPopupName] = u"Harbour";
        uiStrings[49339] = u"Rewards of {0}";
        uiStrings[49340] = u"Step {0}";
        uiText.Load();
        // Init must follow the table replacement, since the manager's totals come from these rows:
        // seven in category 0 and one each in 2 and 5 make 9.
        achievements.Init();
        achievements.SetView(&AchievementWindows::GetInstance());
        sharePoints.SetView(&SharePointWindows::GetInstance());
        // The help manager is shared by the tests; without the reset, help shown in an earlier
        // test could satisfy WasShown(310).
        CHelpPopupManager::GetInstance().Reset();
        ASSERT_TRUE(ConnectPeer());
    }
    // Views are detached before the managers are emptied, so the clearing cannot reach a window
    // through them. The base fixture goes last, after the records and the local player are gone.
    void TearDown() override
    {
        achievements.SetView(nullptr);
        achievements.Release();
        sharePoints.SetView(nullptr);
        sharePoints.ClearSharePoints();
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }

    // The open achievements 2, 35, 1, 18 and 17 of category 0 at progress 3, in this order of arrival.
    void SelectOpenList()
    {
        // Pairs of id and progress; 3 is below each goal, so nothing is finished. The order
        // matters: the buckets match id modulo 17, where 35, 1 and 18 all give 1, and the newest
        // of a bucket comes first, hence 18, 1, 35.
        achievements.ReceiveAchieveSelect({}, {{2, 3}, {35, 3}, {1, 3}, {18, 3}, {17, 3}});
    }
    std::vector<VScaleformValue> SubList() const { return Elements("AchievementList.m_recvAchievementSubList"); }
    // Copies a movie array into a vector. A path that cannot be read gives an empty vector too, so
    // a size of 0 does not prove that the array exists.
    std::vector<VScaleformValue> Elements(const std::string& path) const
    {
        VScaleformValue array;
        std::vector<VScaleformValue> elements;
        if (!DialogMovie()->GetVariable(path, array)) return elements;
        for (uint32_t i = 0; i < array.GetArraySize(); ++i)
        {
            VScaleformValue element;
            array.GetElement(i, element);
            elements.push_back(element);
        }
        return elements;
    }
    // Turns a member into text for comparison. Strings come back unchanged and numbers get one
    // decimal, so an expected "50" means that the movie holds a string and "21.0" that it holds a
    // number.
    static std::string Member(const VScaleformValue& element, const char* name)
    {
        VScaleformValue value;
        if (!element.GetMember(name, value) || value.IsUndefined()) return "(undefined)";
        if (!value.IsNumber()) return value.GetString();
        char number[32];
        std::snprintf(number, sizeof(number), "%.1f", value.GetNumber());
        return number;
    }
    std::vector<int32_t> SubListIds() const
    {
        std::vector<int32_t> ids;
        for (const VScaleformValue& element : SubList())
        {
            VScaleformValue id;
            element.GetMember("nId", id);
            ids.push_back(id.GetInt());
        }
        return ids;
    }
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }

    const Testing::CharacterTables tables{RewardItems()};
    AchievementProgressManager& achievements = AchievementProgressManager::GetInstance();
    CSharePointManager& sharePoints = CSharePointManager::GetInstance();
    CObjectMng objects;
};

TEST_F(AchievementDialogTest, TheListFollowsTheManagersMapOrderAndAnEditKeepsItsPlaceWhileANewRecordGoesLast)
{
    SelectOpenList();
    AchievementDialog_cl* window = Open();
    ASSERT_NE(window, nullptr);
    // Bucket 0 holds 17; bucket 1 holds 18, 1 and 35, the newest first; bucket 2 holds 2.
    EXPECT_EQ(SubListIds(), (std::vector<int32_t>{17, 18, 1, 35, 2}));
    const std::vector<VScaleformValue> entries = SubList();
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(Member(entries[0], "strCount"), "3 / 10");
    EXPECT_EQ(Member(entries[0], "strProgress"), "30.0");
    EXPECT_EQ(Member(entries[0], "strName"), "Seventeen");
    EXPECT_EQ(Member(entries[0], "strIcon"), "icon7.png");
    EXPECT_EQ(Member(entries[0], "strTitle"), " ") << "no titles: a single space";
    // Button 1 marks an entry in progress, 0 a finished one whose reward is waiting, 2 a claimed
    // one.
    EXPECT_EQ(Member(entries[0], "nBtnIndex"), "1.0");
    // Category 0's two headers, then those of categories 1 to 6.
    EXPECT_EQ(Elements("AchievementList.m_recvAchievementMainList").size(), 14u);

    // 1 advances in place; 18 completes, stays where it is finished, and its chain's next step 19 goes last.
    achievements.ReceiveAchieveUpdate({{.achieveId = 1, .value = 5}, {.achieveId = 18, .value = 10}});
    // By its id 19 shares a bucket with 2, where the newest comes first, so a list built afresh
    // would put it before 2. Its last place shows that the open window only appends.
    EXPECT_EQ(SubListIds(), (std::vector<int32_t>{17, 18, 1, 35, 2, 19}));
    const std::vector<VScaleformValue> edited = SubList();
    EXPECT_EQ(Member(edited[2], "strCount"), "5 / 10");
    EXPECT_EQ(Member(edited[2], "strProgress"), "50.0");
    EXPECT_EQ(Member(edited[1], "strCount"), "10 / 10");
    EXPECT_EQ(Member(edited[1], "nBtnIndex"), "0.0");
    EXPECT_EQ(Member(edited[5], "nBtnIndex"), "1.0");
    EXPECT_TRUE(achievements.GetRecentlyUpdated().empty()) << "the window has looked at the changes";
}

TEST_F(AchievementDialogTest, TheProgressPercentageOfAnEntry)
{
    struct Case
    {
        int32_t progress;
        int32_t goal;
        float percent;
    };
    // 3 of 10 is 3 * 100 / 10 = 30, and 12 of 10 is capped at 100. A goal of 0 gives 0 without a
    // division, while -1 of -1 still gives the plain ratio, 100.
    for (const Case& c : {Case{3, 10, 30.0f}, Case{12, 10, 100.0f}, Case{0, 10, 0.0f}, Case{5, 0, 0.0f},
                          Case{-1, -1, 100.0f}, Case{10, 10, 100.0f}})
    {
        SCOPED_TRACE(std::to_string(c.progress) + " of " + std::to_string(c.goal));
        EXPECT_FLOAT_EQ(AchievementDialog_cl::ProgressPercent(c.progress, c.goal), c.percent);
    }
}

TEST_F(AchievementDialogTest, AClaimedRewardHasButtonTwoFullProgressAndNoCount)
{
    // 101 arrives with its goal of 10 reached, so it is finished but unclaimed. No step follows
    // it, so the claim adds no entry.
    achievements.ReceiveAchieveSelect({}, {{101, 10}});
    Open();
    EXPECT_EQ(SubListIds(), (std::vector<int32_t>{101}));
    EXPECT_EQ(Member(SubList()[0], "strCount"), "10 / 10") << "finished: the goal on both sides";
    EXPECT_EQ(Member(SubList()[0], "nBtnIndex"), "0.0");
    achievements.ReceiveAchieveReward(101);
    ASSERT_EQ(Calls("AchievementList", "SelectedDeleteList").size(), 1u);
    EXPECT_EQ(Calls("AchievementList", "SelectedDeleteList")[0], (std::vector<std::string>{"101"}));
    const std::vector<VScaleformValue> entries = SubList();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(Member(entries[0], "nBtnIndex"), "2.0");
    EXPECT_EQ(Member(entries[0], "strProgress"), "100.0");
    EXPECT_EQ(Member(entries[0], "strCount"), "(undefined)");
}

TEST_F(AchievementDialogTest, TheTabBarCountsClaimableRewardsAndSelectsTheFirstCategoryHoldingOne)
{
    // 201 (category 2) and 501 (category 5) finished, their rewards not claimed.
    achievements.ReceiveAchieveSelect({}, {{201, 5}, {501, 5}, {17, 3}});
    Open();
    EXPECT_EQ(LastCall("SetTabText"), (std::vector<std::string>{"2", "0"}));
    // The movie counts categories from 1: the lowest one with a waiting reward is 2, where 201 is,
    // so 3 is sent. The marks below count from 0.
    EXPECT_EQ(LastCall("SetSelectAchievementCategory"), (std::vector<std::string>{"3"}));
    EXPECT_EQ(LastCall("SetAchievementTabButtonNewMark"),
              (std::vector<std::string>{"false", "false", "true", "false", "false", "true", "false"}));
    // Eight texts for seven categories: the first covers all achievements, 7 + 1 + 1 = 9, so
    // category n is at index n + 1. The gauges have no such leading entry, so category 2 has its
    // 100 at index 2.
    EXPECT_EQ(LastCall("SetAchievementTabButtonCount"),
              (std::vector<std::string>{"0 / 9", "0 / 7", "0 / 0", "1 / 1", "0 / 0", "0 / 0", "1 / 1", "0 / 0"}));
    EXPECT_EQ(LastCall("SetAchievementTabButtonProgress"),
              (std::vector<std::string>{"0", "0", "100", "0", "0", "100", "0"}));
}

TEST_F(AchievementDialogTest, WithNothingFinishedTheFirstOpeningSelectsCategoryOne)
{
    SelectOpenList();
    Open();
    EXPECT_EQ(LastCall("SetTabText"), (std::vector<std::string>{"0", "0"}));
    // The fallback is the first tab, numbered 1, which is category 0 in the table.
    EXPECT_EQ(LastCall("SetSelectAchievementCategory"), (std::vector<std::string>{"1"}));
}

TEST_F(AchievementDialogTest, ACategoryWithoutAchievementsShowsZeroInsteadOfDividingByIt)
{
    // Without the manager's totals every category counts 0 achievements, though one is finished.
    achievements.Release();
    // 101 is finished, so category 0 counts 1 of 0; the gauge must show 0 there, as the ratio has
    // no value.
    achievements.ReceiveAchieveSelect({}, {{101, 10}});
    Open();
    EXPECT_EQ(LastCall("SetAchievementTabButtonProgress"),
              (std::vector<std::string>{"0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(LastCall("SetAchievementTabButtonCount")[1], "1 / 0");
}

TEST_F(AchievementDialogTest, AClaimSendsTheAchievementWithOneArgumentAndNothingWithTwo)
{
    Open();
    // A second argument makes the handler send nothing; the id alone sends one request. No list
    // was received here, so the request does not depend on a record of 17 in the manager.
    DialogMovie()->CallExternal("onClickAchievementListBtn", {17, 1});
    EXPECT_TRUE(Sent().empty());
    ASSERT_TRUE(DialogMovie()->CallExternal("onClickAchievementListBtn", {17}));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 3);
    EXPECT_EQ(sent[0].Sub(), 116);
}

TEST_F(AchievementDialogTest, ThreeCompletionsAreAnnouncedThreeSecondsApartWhileTheWindowIsClosed)
{
    SelectOpenList();
    // Find gives the window without opening it, so the changes stay pending while Update runs the
    // alarm.
    AchievementDialog_cl* window = panel->Find<AchievementDialog_cl>();
    ASSERT_NE(window, nullptr);
    // The alarms keep this order of completion; the map order would put 35 before 2.
    achievements.ReceiveAchieveUpdate(
        {{.achieveId = 17, .value = 10}, {.achieveId = 2, .value = 10}, {.achieveId = 35, .value = 10}});
    ASSERT_TRUE(window->IsAlarmRunning());
    EXPECT_TRUE(window->IsChangesPending());
    // A quarter second is exact in binary, so the sum is exactly 3.0 at frame 12 and 6.0 at frame
    // 24, and no rounding can move an alarm by a frame.
    constexpr float kFrame = 0.25f;
    std::vector<int32_t> shownAtFrame;
    for (int32_t frame = 1; frame <= 30; ++frame)
    {
        const size_t before = Calls("InGamePanel", "SetAchievementAlamOpen").size();
        window->Update(kFrame);
        if (Calls("InGamePanel", "SetAchievementAlamOpen").size() > before) shownAtFrame.push_back(frame);
    }
    // The first frame, then 3.0 and 6.0 seconds in.
    EXPECT_EQ(shownAtFrame, (std::vector<int32_t>{1, 12, 24}));
    const auto shown = Calls("InGamePanel", "SetAchievementAlamOpen");
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], (std::vector<std::string>{"Seventeen", "Seventeen described"}));
    EXPECT_EQ(shown[1][0], "Two");
    EXPECT_EQ(shown[2][0], "Thirty-five");
    EXPECT_TRUE(CHelpPopupManager::GetInstance().WasShown(310));
}

TEST_F(AchievementDialogTest, OpeningWithTheChangesPendingDropsTheCompletionsNotYetAnnounced)
{
    SelectOpenList();
    AchievementDialog_cl* window = panel->Find<AchievementDialog_cl>();
    achievements.ReceiveAchieveUpdate(
        {{.achieveId = 17, .value = 10}, {.achieveId = 2, .value = 10}, {.achieveId = 35, .value = 10}});
    // This frame announces 17; 2 and 35 are still waiting when the window opens.
    window->Update(0.25f);
    Open();
    EXPECT_TRUE(achievements.GetRecentlyCompleted().empty());
    // 30 frames make 7.5 seconds, enough for both further alarms, which come at frames 12 and 24
    // when the window stays closed. A count of 1 therefore means that they were dropped, not
    // delayed.
    for (int32_t frame = 0; frame < 30; ++frame)
        window->Update(0.25f);
    EXPECT_EQ(Calls("InGamePanel", "SetAchievementAlamOpen").size(), 1u);
}

TEST_F(AchievementDialogTest, TheRewardPopUpShowsTheStepsWithRewardsAndTheClassItemOfAQuestReward)
{
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
    player.SetClassId(3);
    Open();
    ASSERT_TRUE(DialogMovie()->CallExternal("OnShareRewardClickBtn_District", {kPopupRow}));
    const auto popup = LastCall("SetRewardPopup");
    // A title, then five values for each of five steps: icon, slot mask, label, count and item id.
    // Step n starts at index 1 + 5 * (n - 1), so step 2 starts at 6 and step 3 at 11.
    ASSERT_EQ(popup.size(), 26u);
    EXPECT_EQ(popup[0], "Rewards of Harbour");
    EXPECT_EQ((std::vector<std::string>(popup.begin() + 1, popup.begin() + 6)),
              (std::vector<std::string>{"reward.png", OS::Utf16ToUtf8(GetSlotMaskIconPath(2)), "Step 1", "3",
                                        std::to_string(kAchievementRewardItem)}));
    EXPECT_EQ((std::vector<std::string>(popup.begin() + 6, popup.begin() + 11)),
              (std::vector<std::string>{"", "", "", "0", "0"}));
    // Step 3 is of kind 2: its id leads to row 77, and class 3 picks classItemIds[2]. The label is
    // at 11 + 2 and the item id at 11 + 4.
    EXPECT_EQ(popup[13], "Step 3");
    EXPECT_EQ(popup[15], std::to_string(kClassThreeItem)) << "class 3 takes the third item";
    EXPECT_EQ(LastCall("SetRewardPopupVisible"), (std::vector<std::string>{"true"}));
}

TEST_F(AchievementDialogTest, AQuestRewardStepWithoutAClassShowsEmptyAndTheCallNeedsItsArgument)
{
    Open();
    DialogMovie()->CallExternal("OnShareRewardClickBtn_Maze", {});
    EXPECT_EQ(LastCall("SetRewardPopup"), (std::vector<std::string>{"(not called)"})) << "no argument to read";
    // Without a local player there is no class: the quest reward's step stays empty instead of reading before
    // the row's first item.
    ASSERT_TRUE(DialogMovie()->CallExternal("OnShareRewardClickBtn_Maze", {kPopupRow}));
    const auto popup = LastCall("SetRewardPopup");
    ASSERT_EQ(popup.size(), 26u);
    EXPECT_EQ((std::vector<std::string>(popup.begin() + 11, popup.begin() + 16)),
              (std::vector<std::string>{"", "", "", "0", "0"}));
}

TEST_F(AchievementDialogTest, EnterIsTakenOnlyWhileTheRewardPopUpShows)
{
    AchievementDialog_cl* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->OnEnterEvent()) << "the pop-up is hidden";
    // The window reads the pop-up's visibility from the movie, so setting the variable stands in
    // for a shown pop-up. Enter is then passed on to the movie as one DispatchRewardOkEvent call.
    DialogMovie()->SetVariable("AchievementDialog.RewardPopUp.visible", VScaleformValue(true));
    EXPECT_TRUE(window->OnEnterEvent());
    EXPECT_EQ(Calls("AchievementDialog", "DispatchRewardOkEvent").size(), 1u);
}

TEST_F(AchievementDialogTest, AShareClaimGoesOutOnlyForAShareEntryTheManagerHolds)
{
    Open();
    DialogMovie()->CallExternal("onClickShareListBtn_Maze", {kPopupRow});
    EXPECT_TRUE(Sent().empty());
    // With no entry for 61 in the manager the click above sent nothing; once its state has
    // arrived, a click with the same id sends the claim.
    sharePoints.ReceiveDistrictState(STDistrictStateInfo{kPopupRow, 10, 0});
    ASSERT_TRUE(DialogMovie()->CallExternal("onClickShareListBtn_District", {kPopupRow}));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 3);
    EXPECT_EQ(sent[0].Sub(), 99);
}
TEST_F(AchievementDialogTest, AShareUpdateRefillsTheSharePageWithADistrictRowAndItsMazeRows)
{
    // Opened before any state arrives, so the rows can only come from the later update and
    // UpdateSubList is counted for that update alone.
    Open();
    // District 21 at 13 of its goal 40; maze 11 (key 30001) at 15 between its thresholds 10 and 20.
    sharePoints.ReceiveDistrictState(STDistrictStateInfo{21, 13, 0});
    sharePoints.ReceiveMazeState(STMazeStateInfo{{30001, 11, 21, 0, 15}, 0});
    sharePoints.RefreshSharePoints();
    sharePoints.UpdateAchievementDialog();
    const std::vector<VScaleformValue> districts = Elements("ShareList.m_recvShareMainList");
    ASSERT_EQ(districts.size(), 1u);
    EXPECT_EQ(Member(districts[0], "nId"), "21.0");
    // 13 * 100 / 40 = 32.5, held once as a number and once as text with two decimals.
    EXPECT_EQ(Member(districts[0], "nProgress"), "32.5");
    EXPECT_EQ(Member(districts[0], "strProgress"), "32.50");
    EXPECT_EQ(Member(districts[0], "nBtnIndex"), "1.0");
    const std::vector<VScaleformValue> mazes = Elements("ShareList.m_recvShareSubList");
    ASSERT_EQ(mazes.size(), 1u);
    EXPECT_EQ(Member(mazes[0], "nId"), "11.0");
    EXPECT_EQ(Member(mazes[0], "nIndex"), "0.0");
    // 15 has passed the first threshold, so step 2 is under way and is measured from there: (15 -
    // 10) * 100 / (20 - 10) = 50, not the 75 that 15 of 20 would give.
    EXPECT_EQ(Member(mazes[0], "nLevel"), "2.0");
    EXPECT_EQ(Member(mazes[0], "strProgress"), "50") << "the third decimal is cut off";
    EXPECT_EQ(Member(mazes[0], "nBtnIndex"), "0.0");
    EXPECT_EQ(Calls("ShareList", "UpdateSubList").size(), 1u) << "the first opening had no rows";
}
} // namespace
