// The quest journal over the shipped "quest" movie: the order of the in-progress list and its default selection,
// one deferred refresh per burst of quest messages (none while closed), the completed tree of main episodes with
// its missing-chapter line, the tracker's seven places, the page of an episode (its title line, give-up button,
// rewards without gaps, conditions done and the next one allowed), giving up, and the daily-mission tab's counts
// and its four tracked missions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CDailyMissionMgr.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/Quest/QuestAlramDialog_cl.h"
#include "GameClient/UI/Quest/QuestDialog_cl.h"
#include "GameClient/Text/UIText.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/UIRuntime/VScaleformValue.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/ProtocolPeer.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
// Episodes: main L10, main L20, hidden L50, sub L60 (the order example); a locked main episode with rewards.
constexpr uint32_t kJournalMainLow = 9201;
constexpr uint32_t kJournalMainHigh = 9202;
constexpr uint32_t kJournalHidden = 9203;
constexpr uint32_t kJournalSub = 9204;
constexpr uint32_t kJournalRewarded = 9205;
// Its row names chapter 99, which has no row, and it has no script either. The completed tree can
// therefore show nothing of it but its id.
constexpr uint32_t kJournalNoChapter = 9206;
constexpr uint32_t kJournalChapter = 31;
constexpr uint32_t kJournalSeason = 41;
constexpr uint32_t kJournalCompanion = 77;
constexpr uint32_t kJournalSword = 71001;
constexpr uint32_t kJournalShield = 71002;
constexpr uint32_t kJournalRing = 71003;
// No item row has this id. It stands between real rewards to show that the page leaves no gap for
// it.
constexpr uint32_t kJournalMissingItem = 71009;
// Conditions of the rewarded episode: two done, one waiting for the fourth, the fourth free once the first is done.
constexpr uint32_t kJournalDoneA = 801;
constexpr uint32_t kJournalDoneB = 802;
constexpr uint32_t kJournalWaiting = 803;
constexpr uint32_t kJournalFree = 804;

// Numbers the texts from 2 on, so the expected text tells which place it came from: with "toll
// text " the first place holds "toll text 2" and the second "toll text 3".
tb_Quest_Script JournalScript(uint32_t id, const std::u16string& title, const std::u16string& text = u"")
{
    tb_Quest_Script row;
    row.id = id;
    row.title = title;
    for (size_t i = 0; i < row.texts.size(); ++i)
        row.texts[i] = text + OS::Utf8ToUtf16(std::to_string(i + 2));
    return row;
}

// Type 0 is a main episode, 1 a sub episode and 3 a hidden one. The id serves as script id too, so
// the title comes from the script row with the same number.
tb_Quest_Episode JournalEpisode(uint32_t id, uint8_t type, uint8_t level, uint32_t chapter = kJournalChapter)
{
    tb_Quest_Episode row;
    row.id = id;
    row.episodeType = type;
    row.requiredLevel = level;
    row.questScriptId = id;
    row.chapterId = chapter;
    return row;
}

// A prerequisite of 0 means the condition waits for no other.
tb_Quest_Condition JournalCondition(uint32_t id, uint32_t prerequisite)
{
    tb_Quest_Condition row;
    row.id = id;
    row.titleTextId = id;
    row.prerequisiteQuestId = prerequisite;
    return row;
}

// The item refers to a script with its own id, and the icon name comes from that script.
// JournalRows has to supply both rows for each item.
tb_Item JournalItem(uint32_t id)
{
    tb_Item row;
    row.id = id;
    row.Item_Script_ID = id;
    row.grade = 1;
    row.maxStack = 1;
    return row;
}

// Supplies the rows the fixture's tables are constructed from, before SetUp runs. The missing item
// is left out on purpose.
Testing::CharacterTableRows JournalRows()
{
    Testing::CharacterTableRows rows;
    rows.items = {JournalItem(kJournalSword), JournalItem(kJournalShield), JournalItem(kJournalRing)};
    for (const uint32_t id : {kJournalSword, kJournalShield, kJournalRing})
    {
        tb_item_script script;
        script.id = id;
        script.iconName = u"icon" + OS::Utf8ToUtf16(std::to_string(id));
        rows.itemScripts.push_back(script);
    }
    return rows;
}

class QuestDialogTest : public Testing::DialogFixture<QuestDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        tb_Quest_Episode rewarded = JournalEpisode(kJournalRewarded, 0, 25);
        rewarded.f73 = tb_Quest_Episode::kGiveUpLocked;
        rewarded.f81 = 1;
        // The first five places are item ids and the last five their counts, paired by position.
        // The ring in the fourth place therefore has the count 4, even though the item before it
        // does not exist.
        rewarded.f82_91 = {kJournalSword, kJournalShield, kJournalMissingItem, kJournalRing, 0, 1, 2, 3, 4, 5};
        rewarded.rewardChoiceFlag = 1;
        rewarded.rewardChoiceIds = {kJournalRing, 0, 0, 0, 0};
        // The first five places are the counts of the selectable rewards, so the ring offered for
        // choice has 9. The sixth holds the companion's id.
        rewarded.f98_107 = {9, 0, 0, 0, 0, kJournalCompanion, 0, 0, 0, 0};
        rewarded.questIds = {kJournalDoneA, kJournalDoneB, kJournalWaiting, kJournalFree, 0, 0, 0, 0, 0, 0};
        tables.ReplaceTable<tb_Quest_Episode>(
            "tb_Quest_Episode", {JournalEpisode(kJournalMainLow, 0, 10), JournalEpisode(kJournalMainHigh, 0, 20), JournalEpisode(kJournalHidden, 3, 50),
                                 JournalEpisode(kJournalSub, 1, 30), rewarded, JournalEpisode(kJournalNoChapter, 0, 1, 99)});
        // The waiting condition needs the free one, which in turn needs the first done one. Table
        // order alone would offer the waiting one first.
        tables.ReplaceTable<tb_Quest_Condition>(
            "tb_Quest_Condition", {JournalCondition(kJournalDoneA, 0), JournalCondition(kJournalDoneB, 0), JournalCondition(kJournalWaiting, kJournalFree),
                                   JournalCondition(kJournalFree, kJournalDoneA)});
        tables.ReplaceTable<tb_Quest_Script>(
            "tb_Quest_Script", {JournalScript(kJournalMainLow, u"Low"), JournalScript(kJournalMainHigh, u"High"), JournalScript(kJournalHidden, u"Hidden"),
                                JournalScript(kJournalSub, u"Sub"), JournalScript(kJournalRewarded, u"Toll", u"toll text "), JournalScript(1031, u"Chapter"),
                                JournalScript(1041, u"Season"), JournalScript(kJournalDoneA, u"Reeds"), JournalScript(kJournalDoneB, u"Crabs"),
                                JournalScript(kJournalWaiting, u"Wait"), JournalScript(kJournalFree, u"Ferry", u"ferry text ")});
        // The names are reached in steps: the episode names its chapter, the chapter its season,
        // and each has a script id of its own for the title.
        tb_Quest_Chapter chapter;
        chapter.id = kJournalChapter;
        chapter.questScriptId = 1031;
        chapter.seasonId = kJournalSeason;
        tables.ReplaceTable<tb_Quest_Chapter>("tb_Quest_Chapter", {chapter});
        tb_Quest_Season season;
        season.id = kJournalSeason;
        season.questScriptId = 1041;
        tables.ReplaceTable<tb_Quest_Season>("tb_Quest_Season", {season});
        tb_Helper helper;
        helper.id = kJournalCompanion;
        helper.listIcon = u"helper_icon";
        tables.ReplaceTable<tb_Helper>("tb_Helper", {helper});
        // The first string builds the page's title line from name and level, as in "Toll (Lv.25)".
        // The second is put after a finished condition. Both are set before the texts are loaded.
        uiStrings[49975] = u"{0} (Lv.{1})";
        uiStrings[49986] = u" (done)";
        uiText.Load();
        ASSERT_TRUE(ConnectPeer());
        // Level 36 is six above the sub episode's 30, one short of making it late.
        player.SetLevel(36);
        quests.ClearQuestData();
    }
    // Also empties the daily missions, which the mission fixture below fills and leaves to this
    // method.
    void TearDown() override
    {
        quests.ClearQuestData();
        CDailyMissionMgr::GetInstance().ClearMissionUI();
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }

    // A failed ASSERT leaves only this helper, not the test that called it. The ids are accepted
    // in the order given, which need not be the order the journal lists them in.
    void Accept(std::initializer_list<uint32_t> episodes)
    {
        for (const uint32_t id : episodes)
            ASSERT_NE(quests.AddEpisode(id, CQuestMgr::kEpisodeProgress), nullptr) << id;
    }
    // The "nKey" values of the list the movie was given last.
    std::vector<uint32_t> ListedKeys() const
    {
        // Reads what the journal handed to the movie rather than the journal's own state. No list
        // and an empty list both give no keys.
        VScaleformValue list;
        std::vector<uint32_t> keys;
        if (!Dialog()->GetMovieValue(QuestDialog_cl::kRootClip).GetMember("questList0.m_aList", list)) return keys;
        for (uint32_t i = 0; i < list.GetArraySize(); ++i)
        {
            VScaleformValue item;
            VScaleformValue key;
            if (list.GetElement(i, item) && item.GetMember("nKey", key)) keys.push_back(key.GetUInt());
        }
        return keys;
    }
    // Each lookup runs only if the one before it succeeded, and a failed one also gives false.
    // Check that the row exists, as with ListedKeys, before relying on false.
    bool ListedLate(size_t index) const
    {
        VScaleformValue list;
        VScaleformValue item;
        VScaleformValue late;
        return Dialog()->GetMovieValue(QuestDialog_cl::kRootClip).GetMember("questList0.m_aList", list) &&
               list.GetElement(static_cast<uint32_t>(index), item) && item.GetMember("bLateQuest", late) && late.GetBool();
    }
    // Counts refreshes by a call that the list clip receives once for each of them.
    size_t Refreshes() const { return Calls("QuestDialog_cl.questList0", "UpdateScrolling").size(); }
    std::vector<std::vector<std::string>> Of(const std::string& function) const
    {
        return Calls(QuestDialog_cl::kRootClip, function);
    }
    std::vector<std::string> Last(const std::string& function) const
    {
        const auto calls = Of(function);
        return calls.empty() ? std::vector<std::string>{"(not called)"} : calls.back();
    }
    // Tests also call this with the result unused, to discard what opening the journal sent before
    // the action under test.
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }
    // The elements of an array argument of the function's last call, each as text.
    std::vector<std::string> LastArray(const std::string& function, size_t argument) const
    {
        // Works on the raw arguments, since the array has to be taken apart element by element.
        // The search runs from the newest call back, so the first match is the last call.
        const auto invocations = Container()->InvocationsOn(QuestDialog_cl::kRootClip);
        for (auto it = invocations.rbegin(); it != invocations.rend(); ++it)
        {
            if (it->function != function) continue;
            std::vector<VScaleformValue> elements;
            // An argument the call did not have gives an empty result, which stays distinct from
            // the marker for a function never called.
            if (argument < it->args.size())
                for (uint32_t i = 0; i < it->args[argument].GetArraySize(); ++i)
                    if (VScaleformValue element; it->args[argument].GetElement(i, element)) elements.push_back(element);
            return ArgumentTexts(elements);
        }
        return {"(not called)"};
    }
    // Plays the movie's side: the script calls back into the game as it would after a click.
    void Call(const char* callback, std::vector<ScaleformScriptArg> args = {}) const
    {
        Container()->CallExternal(callback, args);
    }

    const Testing::CharacterTables tables{JournalRows()};
    // The player is made with this manager, so it has to be declared, and with that constructed,
    // first.
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "Rowan");
    CQuestMgr& quests = CQuestMgr::GetInstance();
    Testing::LogCapture& log = CaptureLog();
};

// The kind comes before the level: the hidden episode of level 50 stands below the main one of
// level 10. Within the main episodes level 20 comes before 10, although 10 was accepted first.
TEST_F(QuestDialogTest, TheListOrdersMainHiddenSubWithTheHigherLevelFirstAndSelectsTheLast)
{
    Accept({kJournalMainLow, kJournalMainHigh, kJournalHidden, kJournalSub});
    QuestDialog_cl* journal = Open();
    ASSERT_NE(journal, nullptr);
    ASSERT_TRUE(journal->IsOpen());
    EXPECT_EQ(ListedKeys(), (std::vector<uint32_t>{kJournalMainHigh, kJournalMainLow, kJournalHidden, kJournalSub}));
    EXPECT_EQ(journal->GetSelectedEpisode(), kJournalSub);
    EXPECT_EQ(Last("SelectQuestList"), (std::vector<std::string>{std::to_string(kJournalSub)}));
}

TEST_F(QuestDialogTest, ASubEpisodeIsLateSevenLevelsAboveItsLevel)
{
    Accept({kJournalSub, kJournalMainLow});
    struct Case
    {
        int32_t level;
        bool late;
    };
    // The sub episode has level 30, so 36 is six above and in time, while 37 is seven above and
    // late. The main episode of level 10 is 27 levels behind by then and still not marked.
    for (const Case& c : {Case{36, false}, Case{37, true}})
    {
        player.SetLevel(static_cast<uint8_t>(c.level));
        Open();
        ASSERT_EQ(ListedKeys(), (std::vector<uint32_t>{kJournalMainLow, kJournalSub}));
        EXPECT_FALSE(ListedLate(0)) << "a main episode is never late";
        EXPECT_EQ(ListedLate(1), c.late) << "level " << c.level;
        // Closes the journal, so that the next Open builds the list again with the new level.
        panel->Toggle(QuestDialog_cl::kDialogType, nullptr);
    }
}

// Each message starts the wait anew. Counted from the first one, 0.6 s would have passed by the
// end of the loop, yet nothing is refreshed until 0.6 s after the third.
TEST_F(QuestDialogTest, ABurstOfQuestMessagesRefreshesOnce600MsAfterItsLastAndNotWhileClosed)
{
    Accept({kJournalMainLow});
    QuestDialog_cl* journal = Open();
    ASSERT_NE(journal, nullptr);
    const size_t opened = Refreshes();
    EXPECT_EQ(opened, 1u) << "opening refreshes at once";
    for (int i = 0; i < 3; ++i)
    {
        journal->ResetQuestContents(false);
        journal->Update(0.2f);
    }
    EXPECT_EQ(Refreshes(), opened) << "0.2 s after the third";
    journal->Update(0.3f);
    EXPECT_EQ(Refreshes(), opened) << "0.5 s after the third";
    // The waits since the third message now add up to 0.2 + 0.3 + 0.11 = 0.61 s. The extra
    // hundredth keeps the result clear of rounding at exactly 0.6.
    journal->Update(0.11f);
    EXPECT_EQ(Refreshes(), opened + 1);
    journal->Update(1.0f);
    EXPECT_EQ(Refreshes(), opened + 1) << "once";

    panel->Toggle(QuestDialog_cl::kDialogType, nullptr);
    ASSERT_FALSE(journal->IsOpen());
    // A message that arrives while the journal is closed must leave nothing waiting. The full
    // second that follows would have been enough to run a delayed refresh.
    journal->ResetQuestContents(false);
    journal->Update(1.0f);
    EXPECT_EQ(Refreshes(), opened + 1) << "no refresh while closed";
    panel->Toggle(QuestDialog_cl::kDialogType, nullptr);
    EXPECT_EQ(Refreshes(), opened + 2) << "opening refreshes at once";
}

TEST_F(QuestDialogTest, AnEmptyListResetsThePage)
{
    Open();
    EXPECT_TRUE(ListedKeys().empty());
    EXPECT_EQ(Of("QuestContentsReset").size(), 1u);
    EXPECT_TRUE(Of("SelectQuestList").empty());
}

TEST_F(QuestDialogTest, TheCompletedTreeHoldsMainEpisodesAndLogsAMissingChapter)
{
    // The tree keeps the order of completion, so the episode of level 10 stays ahead of the one of
    // level 20. The sub episode comes last and does not appear in the tree at all.
    for (const uint32_t id : {kJournalMainLow, kJournalNoChapter, kJournalMainHigh, kJournalSub})
        quests.MarkEpisodeCompleted(id);
    QuestDialog_cl* journal = Open();
    ASSERT_NE(journal, nullptr);
    EXPECT_EQ(Of("AddQuestTree"),
              (std::vector<std::vector<std::string>>{{"Season", "Chapter", "Low", std::to_string(kJournalMainLow)},
                                                     {"", "", "", std::to_string(kJournalNoChapter)},
                                                     {"Season", "Chapter", "High", std::to_string(kJournalMainHigh)}}));
    EXPECT_TRUE(log.Contains("Bad Table Indexing : TB_QUEST_CHAPTER (99) is not exist."));
    EXPECT_TRUE(Of("SelectQuestTree").empty()) << "the last completed episode is a sub episode";
    EXPECT_EQ(journal->GetSelectedCompleteId(), 0u);
    // Opening the journal has taken in the completed list, so the quest book no longer reports it
    // as changed.
    EXPECT_FALSE(quests.HasCompletedListChanged());
}

TEST_F(QuestDialogTest, AFullTrackerOfMainEpisodesUnchecksTheEighthAndSendsNothing)
{
    Accept({kJournalMainLow, kJournalMainHigh, kJournalHidden, kJournalSub});
    QuestAlramDialog_cl* tracker = FindDialog<QuestAlramDialog_cl>();
    ASSERT_NE(tracker, nullptr);
    // Adding entries directly takes the same episode seven times, which is enough to fill the
    // tracker. As all of them are main episodes, none gives up its place.
    for (int i = 0; i < 7; ++i)
        tracker->AddTrackedEntry(kJournalMainLow, 0);
    Open();
    Sent();
    Call("onClickQuestChackbtn", {ScaleformScriptArg(static_cast<double>(kJournalSub)), ScaleformScriptArg(true)});
    EXPECT_TRUE(Sent().empty());
    // The check mark is taken back in the movie, since the episode did not get a place.
    EXPECT_EQ(Last("SelectQuestListChack"), (std::vector<std::string>{std::to_string(kJournalSub), "false"}));

    tracker->ClearAllAlram();
    // The only sub episode stands second, so its release shows that the kind of episode decides
    // and not the oldest place.
    for (const uint32_t id : {kJournalMainLow, kJournalSub, kJournalMainHigh, kJournalMainLow, kJournalMainLow, kJournalMainLow, kJournalMainLow})
        tracker->AddTrackedEntry(id, 0);
    Call("onClickQuestChackbtn", {ScaleformScriptArg(static_cast<double>(kJournalHidden)), ScaleformScriptArg(true)});
    std::vector<std::pair<uint32_t, uint32_t>> helpers;
    for (const Testing::PeerMessage& message : Sent())
        if (message.Main() == 21 && message.Sub() == 9)
        {
            // The message holds the flag before the id, so the flag is read first and the pair is
            // put together in the other order. The release has to come before the new request.
            Testing::PeerReader reader = message.Reader();
            const uint32_t on = reader.U8();
            helpers.emplace_back(reader.U32(), on);
        }
    EXPECT_EQ(helpers, (std::vector<std::pair<uint32_t, uint32_t>>{{kJournalSub, 0}, {kJournalHidden, 1}}))
        << "the sub episode makes room for the new one";
}

TEST_F(QuestDialogTest, ThePageShowsTheLevelTitleTheLockedButtonGaplessRewardsAndTheNextAllowedCondition)
{
    Accept({kJournalRewarded});
    // A count of 1 completes each of these conditions. The first also frees the fourth, whose
    // prerequisite it is.
    quests.SetConditionInfo(kJournalDoneA, 1);
    quests.SetConditionInfo(kJournalDoneB, 1);
    QuestDialog_cl* journal = Open();
    ASSERT_NE(journal, nullptr);
    ASSERT_EQ(journal->GetSelectedEpisode(), kJournalRewarded);
    // The title line carries the episode's required level of 25, and the text comes from the
    // second place of its script.
    EXPECT_EQ(Last("SetQuestContents"), (std::vector<std::string>{"1", "Season", "Chapter", "Toll (Lv.25)", "toll text 3"}));
    EXPECT_EQ(Last("QuestGiveupButtonVisible"), (std::vector<std::string>{"false"}));
    // The companion comes first and the items follow in table order. All four arrays have to skip
    // the missing item alike, or an icon would stand beside another item's count.
    EXPECT_EQ(LastArray("SetRewardItem", 0), (std::vector<std::string>{"helper_icon", "icon71001", "icon71002", "icon71003"}))
        << "no gap for the missing item";
    EXPECT_EQ(LastArray("SetRewardItem", 1)[0], "") << "the companion has no mask";
    EXPECT_EQ(LastArray("SetRewardItem", 2), (std::vector<std::string>{"1", "1", "2", "4"}))
        << "the companion's count, then the counts of the items' own positions";
    EXPECT_EQ(LastArray("SetRewardItem", 3),
              (std::vector<std::string>{std::to_string(kJournalCompanion), std::to_string(kJournalSword), std::to_string(kJournalShield),
                                        std::to_string(kJournalRing)}));
    EXPECT_EQ(LastArray("SetSelectRewardItem", 2), (std::vector<std::string>{"9"})) << "the selectable reward's own count";
    EXPECT_EQ(Of("AddCondition"), (std::vector<std::vector<std::string>>{{"Reeds (done)"}, {"Crabs (done)"}}));
    EXPECT_EQ(Last("AddProgressCondition"), (std::vector<std::string>{"Ferry", "ferry text 2"}))
        << "the third condition waits for the fourth, whose prerequisite is done";
}

TEST_F(QuestDialogTest, GivingUpSendsTheSelectedEpisodeAndNothingWithoutOne)
{
    QuestDialog_cl* journal = Open();
    ASSERT_NE(journal, nullptr);
    Sent();
    // The quest book is empty, so nothing is selected and the button has no episode to send.
    Call("onClickQuestGiveupButton");
    EXPECT_TRUE(Sent().empty());
    Accept({kJournalMainLow});
    // Accepting only changes the quest book. Passing true refreshes the journal at once, without
    // the wait for further messages, and that selects the new episode for the next click.
    journal->ResetQuestContents(true);
    Call("onClickQuestGiveupButton");
    const std::vector<Testing::PeerMessage> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 6);
    EXPECT_EQ(sent[0].Reader().U32(), kJournalMainLow);
}

// Daily missions of one district: A to D tracked, E not.
class QuestDialogMissionTest : public QuestDialogTest
{
protected:
    // Adds five missions to the journal's set-up. The base SetUp goes first because it connects
    // the peer and supplies the item whose icon the rewards use.
    void SetUp() override
    {
        QuestDialogTest::SetUp();
        std::vector<tb_Daily_Mission> rows;
        for (int32_t id = 1; id <= 5; ++id)
        {
            tb_Daily_Mission row;
            row.id = static_cast<uint32_t>(id);
            row.kind = 1;
            row.f8 = 10;
            // Four counts stand against a single reward item, so the other slots show that a count
            // is kept even where there is no item.
            row.f22_25 = {1, 2, 3, 4};
            row.rewardItemIds = {kJournalSword, 0, 0, 0};
            rows.push_back(row);
        }
        tables.ReplaceTable<tb_Daily_Mission>("tb_Daily_Mission", rows);
        uiText.Load();
        CDailyMissionMgr& missions = CDailyMissionMgr::GetInstance();
        // Only mission 1 has the state that counts as done, which makes the category line "1/5".
        const uint8_t states[] = {3, 1, 0, 1, 0};
        for (int32_t id = 1; id <= 5; ++id)
        {
            STDailyMissionInfo record;
            record.missionId = id;
            record.state = states[id - 1];
            // Missions 1 to 4 are tracked, which takes all four places, so tracking the fifth has
            // to release one.
            record.flag = id <= 4 ? 1 : 0;
            ASSERT_TRUE(missions.AddMission(record));
        }
    }
    // Here the message holds the id before the flag, the opposite of the episode request. The id
    // is again read in a statement of its own to keep the two reads in order.
    std::vector<std::pair<int32_t, uint32_t>> HelperRequests()
    {
        std::vector<std::pair<int32_t, uint32_t>> requests;
        for (const Testing::PeerMessage& message : Sent())
            if (message.Main() == 36 && message.Sub() == 4)
            {
                Testing::PeerReader reader = message.Reader();
                const auto id = static_cast<int32_t>(reader.U32());
                requests.emplace_back(id, reader.U8());
            }
        return requests;
    }
};

// The rows are filled in order of mission id, so the last calls checked here belong to mission 5,
// with its progress of 0 out of 10.
TEST_F(QuestDialogMissionTest, TheRowsShowTheirCategoryCountRewardsAndProgress)
{
    Open();
    EXPECT_EQ(Of("AddMissionInfo").size(), 5u);
    EXPECT_EQ(Last("SetMissionCategoryCount"), (std::vector<std::string>{"", "1/5"})) << "one of five done";
    EXPECT_EQ(Last("SetMissionRewardItemIcon")[0], "5");
    // Unlike on the episode page, the icon name is given the ".png" ending here, and slots without
    // an item are passed as empty texts so that the array keeps its four places.
    EXPECT_EQ(LastArray("SetMissionRewardItemIcon", 1), (std::vector<std::string>{"icon71001.png", "", "", ""}));
    EXPECT_EQ(LastArray("SetMissionRewardItemIcon", 2),
              (std::vector<std::string>{OS::Utf16ToUtf8(GetSlotMaskIconPath(1)), "", "", ""}));
    EXPECT_EQ(LastArray("SetMissionRewardItemIcon", 3), (std::vector<std::string>{"1", "2", "3", "4"}))
        << "slots without an item keep their counts";
    EXPECT_EQ(Last("SetMissionCount"), (std::vector<std::string>{"5", "0", "10"}));
    EXPECT_TRUE(Of("SetRemainTime").empty()) << "no ordinary mission shows a time";
}

TEST_F(QuestDialogMissionTest, AFifthTrackedMissionReleasesTheFirstAndATrackedOneSendsNothing)
{
    Open();
    Sent();
    Call("onClickShowMissionAlrambtn", {ScaleformScriptArg(2.0), ScaleformScriptArg(true)});
    EXPECT_TRUE(HelperRequests().empty()) << "already tracked";
    // All four places are taken, so mission 1, the first tracked, is released before mission 5 is
    // requested.
    Call("onClickShowMissionAlrambtn", {ScaleformScriptArg(5.0), ScaleformScriptArg(true)});
    EXPECT_EQ(HelperRequests(), (std::vector<std::pair<int32_t, uint32_t>>{{1, 0}, {5, 1}}));
    // Taking the check mark off a tracked mission sends its release alone; no other mission is
    // affected.
    Call("onClickShowMissionAlrambtn", {ScaleformScriptArg(3.0), ScaleformScriptArg(false)});
    EXPECT_EQ(HelperRequests(), (std::vector<std::pair<int32_t, uint32_t>>{{3, 0}}));
}
} // namespace
