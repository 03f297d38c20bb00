// How the quest manager applies the server's quest messages: the completion bitmap, the episodes in progress,
// progress counts, accept, completion, failure and reset; the notices it shows, what the main script hears, the
// availability rules by level, the throttled refresh and the hidden quest. Real tables in a temporary data root
// and a real main script; the layers above the manager are a recording host.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/IQuestUiHost.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/Engine/IVScriptManager.h"
#include "Platform/Engine/VScriptInstance.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/OS/Testing.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TableFiles.h"
#include "tests/Support/TempDir.h"

namespace
{
constexpr uint32_t kProgressMain = 10;       // two quests: 101 (goal 3), 102 (goal 0, after 101)
constexpr uint32_t kProgressRepeatable = 20; // one quest 201 (goal 1), repeatable 3 times
constexpr uint32_t kProgressHigh = 30;       // level 20
constexpr uint32_t kProgressFollowUp = 40;   // after kProgressMain, level 20
constexpr uint32_t kProgressUntitled = 50;   // no title row
// Id of the single hidden quest condition; the id after it, 901, has no row and stands for some
// other condition.
constexpr int32_t kProgressEventCondition = 900;

// The two flags at the top of the data are switches a test sets to play the state of the layers
// above, and the lists and counters record what the manager asked for, in call order. Portal icons
// are ignored and no monster counts as displayed, so neither affects a result here.
struct QuestRecordingHost : IQuestUiHost
{
    bool HasInGamePanel() const override { return panel; }
    void SetQuestMainAlram(const std::u16string& text) override { mainAlarms.push_back(text); }
    void SetQuestSubAlram(const std::u16string& text) override { subAlarms.push_back(text); }
    void ShowHelpPopupOnce(int32_t popupId) override { helpPopups.push_back(popupId); }
    void ResetQuestJournal() override { ++journalResets; }
    void RefreshQuestTracker() override { ++trackerRefreshes; }
    void OpenQuestJournalTab(int32_t tab) override { journalTabs.push_back(tab); }
    bool IsPlaySceneReady() const override { return ready; }
    void AddPortalMapIcon(VEventBox&) override {}
    bool HasMonsterQuestDisplay(uint32_t) const override { return false; }
    void ShowHiddenQuest(const HiddenQuestInfo& quest) override { hiddenShown.push_back(quest.text); }
    void UpdateHiddenQuest(const HiddenQuestInfo& quest) override { hiddenValues.push_back(quest.value); }
    void EndHiddenQuest(uint8_t result) override { hiddenEnds.push_back(result); }

    bool panel = true;
    // Starts false, as during loading, so changes stay in the dirty bits until a test sets it.
    bool ready = false;
    std::vector<std::u16string> mainAlarms;
    std::vector<std::u16string> subAlarms;
    std::vector<int32_t> helpPopups;
    int32_t journalResets = 0;
    int32_t trackerRefreshes = 0;
    std::vector<int32_t> journalTabs;
    std::vector<std::u16string> hiddenShown;
    std::vector<int32_t> hiddenValues;
    std::vector<uint8_t> hiddenEnds;
};

// The order of the quests matters: the first id is bit 0 of the mask that ReceiveQuestList takes,
// the second is bit 1. The separate completion bit is the episode's place in the bitmap of
// ReceiveCompleteList. A title of 0 leaves the episode without a name for notices.
tb_Quest_Episode ProgressEpisode(uint32_t id, uint32_t bit, std::vector<uint32_t> quests, uint8_t type = 0,
                         uint8_t level = 0, uint32_t title = 0)
{
    tb_Quest_Episode row{};
    row.id = id;
    row.completeBitIndex = bit;
    row.questScriptId = title;
    row.episodeType = type;
    row.requiredLevel = level;
    for (size_t i = 0; i < quests.size(); ++i)
        row.questIds[i] = quests[i];
    return row;
}

// Each quest hunts a target of its own, numbered 7000 plus its id, so quest 101 names monster 7101
// and a set of targets tells exactly which quests are active.
tb_Quest_Condition ProgressQuest(uint32_t id, uint8_t goal, uint32_t prerequisite = 0, uint32_t title = 0)
{
    tb_Quest_Condition row{};
    row.id = id;
    row.goalCount = goal;
    row.prerequisiteQuestId = prerequisite;
    row.titleTextId = title;
    row.questKind = 3;
    row.targetKind = 1;
    row.targetId = 7000 + id;
    return row;
}

tb_Quest_Script ProgressScript(uint32_t id, const std::u16string& title)
{
    tb_Quest_Script row{};
    row.id = id;
    row.title = title.c_str();
    return row;
}

tb_UI_String ProgressText(uint16_t id, const std::u16string& text)
{
    tb_UI_String row{};
    row.id = id;
    row.text = text.c_str();
    return row;
}

class QuestProgressTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Testing::WriteEmptyTables(root);
        // Episode 10 names 40 as its follow-up and 40 names 10 as its prerequisite. Both
        // directions are needed: completing 10 opens 40 through the first link, and the level
        // rules hold 40 back through the second.
        tb_Quest_Episode lamb = ProgressEpisode(kProgressMain, 1, {101, 102}, 0, 0, 1);
        lamb.followUpMode = 1;
        lamb.followUpEpisodeIds[0] = kProgressFollowUp;
        tb_Quest_Episode repeatable = ProgressEpisode(kProgressRepeatable, 2, {201}, 2, 0, 2);
        repeatable.maxRepeatCount = 3;
        tb_Quest_Episode followUp = ProgressEpisode(kProgressFollowUp, 4, {}, 0, 20, 1);
        followUp.prerequisiteEpisodeIds[0] = kProgressMain;
        Testing::WriteTable(root, "tb_Quest_Episode",
                            std::vector<tb_Quest_Episode>{lamb, repeatable, ProgressEpisode(kProgressHigh, 3, {}, 0, 20, 1), followUp,
                                                          ProgressEpisode(kProgressUntitled, 5, {501})});
        Testing::WriteTable(root, "tb_Quest_Condition",
                            std::vector<tb_Quest_Condition>{ProgressQuest(101, 3, 0, 3), ProgressQuest(102, 0, 101, 3), ProgressQuest(201, 1),
                                                            ProgressQuest(501, 1)});
        Testing::WriteTable(root, "tb_Quest_Script",
                            std::vector<tb_Quest_Script>{ProgressScript(1, u"Lost Lamb"), ProgressScript(2, u"Daily Bread"),
                                                         ProgressScript(3, u"Wolves"), ProgressScript(4, u"Slay {0} x{1}")});
        // The manager looks these texts up by id and fills in the placeholders. The progress texts
        // begin with a space because they are joined to the quest title: "Wolves" with counts 2
        // and 3 becomes "Wolves 2/3".
        Testing::WriteTable(root, "tb_UI_String",
                            std::vector<tb_UI_String>{ProgressText(49982, u"Accepted {0}"), ProgressText(49981, u"Completed {0}"),
                                                      ProgressText(49979, u"Failed {0}"), ProgressText(49980, u"Gave up {0}"),
                                                      ProgressText(49006, u" {0}/{1}"), ProgressText(49983, u" done")});
        // The text of the hidden quest is put together across tables: script 4 is "Slay {0} x{1}",
        // target 12 leads to name row 77, "Wolf", and the goal is 5, which gives "Slay Wolf x5".
        tb_Event_Condition hidden{};
        hidden.id = kProgressEventCondition;
        hidden.textId = 4;
        hidden.conditionKind = 1;
        hidden.targetId = 12;
        hidden.goal = 5;
        Testing::WriteTable(root, "tb_Event_Condition", std::vector<tb_Event_Condition>{hidden});
        tb_Monster wolf{};
        wolf.id = 12;
        wolf.nameScriptId = 77;
        Testing::WriteTable(root, "tb_Monster", std::vector<tb_Monster>{wolf});
        tb_Monster_script wolfName{};
        wolfName.id = 77;
        wolfName.name = u"Wolf";
        Testing::WriteTable(root, "tb_Monster_script", std::vector<tb_Monster_script>{wolfName});
        // The tables must be loaded before Init and the calls that follow, since the manager reads
        // its episodes and quests from them.
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        quests.Init();
        quests.SetUiHost(&host);
        quests.SetClass(1);
        // The script appends each hook call to one string, and its Heard function hands that
        // string over and empties it. What a test reads is therefore what was called since the
        // previous read, in order.
        main = Vision::GetScriptManager()->CreateScriptInstanceFromText(
            "Scripts/Main.lua", "heard = ''\n"
                                "function OnQuestConditionStart(id) heard = heard .. 'start ' .. id .. ';' end\n"
                                "function OnQuestConditionEnd(id) heard = heard .. 'end ' .. id .. ';' end\n"
                                "function OnQuestComplete(id) heard = heard .. 'complete ' .. id .. ';' end\n"
                                "function Heard() local h = heard heard = '' return h end\n");
        Vision::GetScriptManager()->SetMainScript(main.GetPtr());
    }
    // The script manager outlives the fixture, so the main script is taken away here, before the
    // instance held by the fixture is released.
    void TearDown() override { Vision::GetScriptManager()->SetMainScript(nullptr); }

    // Reading also clears the record, so a call whose result is dropped serves to discard the
    // hooks of the preparing steps.
    std::string Heard()
    {
        std::string heard;
        main->ExecuteFunctionArg("Heard", ">s", {&heard});
        return heard;
    }

    Testing::TempDir root;
    // Declared before the manager and so destroyed after it: the manager holds this object's
    // address, which has to stay valid for as long as the manager exists.
    QuestRecordingHost host;
    CQuestMgr quests;
    VSmartPtr<VScriptInstance> main;
};

// The episode is in progress when the server reports it as complete. Completion wins: the quests
// in progress and the episode entry go, and the id enters the completed list.
TEST_F(QuestProgressTest, ACompletionBitOfAnEpisodeInProgressLogsTheDuplicateAndCompletesIt)
{
    quests.ReceiveQuestList(kProgressMain, 0);
    ASSERT_NE(quests.FindQuest(kProgressMain), nullptr);
    Testing::LogCapture log;
    std::vector<uint8_t> bits(128, 0);
    // The row of episode 10 has completion bit 1, which lies in byte 0 of the bitmap, counted from
    // the lowest bit.
    bits[0] = 1u << 1;
    quests.ReceiveCompleteList(bits.data(), bits.size());
    EXPECT_TRUE(log.Contains("episode id 10 is duplicate progress and complete episode!!"));
    EXPECT_EQ(quests.FindQuest(kProgressMain), nullptr);
    EXPECT_EQ(quests.FindEpisode(kProgressMain), nullptr);
    EXPECT_EQ(quests.IsCompleteEpisode(kProgressMain), 1);
    EXPECT_EQ(quests.GetCompletedEpisodes(), std::vector<uint32_t>{kProgressMain});
}

// The cases run on the same manager, so each starts from the state its predecessor left. State 4
// is a quest in progress and 7 a complete one. The return value turns true only with 102, the last
// open quest of the episode.
TEST_F(QuestProgressTest, ProgressCountsCompleteQuestsByTheirGoals)
{
    quests.ReceiveQuestAccept(kProgressMain);
    // This read also empties the record, so the first case does not see the start of 101.
    EXPECT_EQ(Heard(), "start 101;") << "only the quest without prerequisite starts";
    const struct
    {
        uint32_t quest;
        int32_t count;
        int32_t state;
        bool episodeDone;
        const char* heard;
        const char* why;
    } cases[] = {
        {101, 2, 4, false, "", "below the goal"},
        {101, 3, 7, false, "end 101;start 102;", "at the goal: its follower starts"},
        {101, 3, 7, false, "end 101;start 102;", "the complete count again calls the end hook again"},
        {102, 0, 4, false, "", "goal 0: a count of 0 leaves it in progress"},
        {102, 1, 7, true, "end 102;", "goal 0: the first count completes it"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(quests.SetConditionInfo(c.quest, c.count), c.episodeDone);
        EXPECT_EQ(quests.FindQuestState(c.quest)->state, c.state);
        EXPECT_EQ(Heard(), c.heard);
    }
    EXPECT_EQ(quests.GetEpisodeStatus(kProgressMain), CQuestMgr::kEpisodeDone);
    EXPECT_FALSE(quests.SetConditionInfo(999, 1)) << "a quest nobody holds";
}

// Counting and announcing are separate steps. SetConditionInfo stores the count, and the notice
// appears when ReceiveQuestUpdate follows, so the count has to be set first. Of the goal of 3, a
// count of 2 shows as "2/3", while 3 shows the completion text in place of "3/3".
TEST_F(QuestProgressTest, TheProgressNoticeShowsTheCountOrTheCompletion)
{
    quests.ReceiveQuestAccept(kProgressMain);
    quests.SetConditionInfo(101, 2);
    quests.ReceiveQuestUpdate(101);
    quests.SetConditionInfo(101, 3);
    quests.ReceiveQuestUpdate(101);
    EXPECT_EQ(host.subAlarms, (std::vector<std::u16string>{u"Wolves 2/3", u"Wolves done"}));
    EXPECT_EQ(host.mainAlarms, std::vector<std::u16string>{u"Accepted Lost Lamb"});
    EXPECT_EQ(host.helpPopups, std::vector<int32_t>{102});
}

// The mask states which quests are complete and replaces what was known, so a later mask with
// fewer bits takes a done episode back to progress. Quest 101 is announced as started although the
// same mask already completes it; 102 is not announced.
TEST_F(QuestProgressTest, TheInProgressListMaskCompletesQuestsAndTheEpisode)
{
    quests.ReceiveQuestList(kProgressMain, 0b01);
    EXPECT_EQ(Heard(), "start 101;") << "an episode the client did not know announces its starts";
    EXPECT_EQ(quests.FindQuestState(101)->count, 3) << "a complete quest takes its goal count";
    EXPECT_EQ(quests.GetEpisodeStatus(kProgressMain), CQuestMgr::kEpisodeProgress);
    quests.ReceiveQuestList(kProgressMain, 0b11);
    EXPECT_EQ(quests.GetEpisodeStatus(kProgressMain), CQuestMgr::kEpisodeDone);
    EXPECT_EQ(Heard(), "") << "a known episode announces nothing";
    quests.ReceiveQuestList(kProgressMain, 0b01);
    EXPECT_EQ(quests.GetEpisodeStatus(kProgressMain), CQuestMgr::kEpisodeProgress) << "a mask that leaves a quest open";
}

TEST_F(QuestProgressTest, ACompletionWithoutItsNoticeTextStillCompletesTheEpisode)
{
    quests.ReceiveQuestAccept(kProgressUntitled);
    // FindQuest takes an episode id and finds the episode's entry among those in progress, whereas
    // FindQuestState takes the id of a single quest.
    ASSERT_NE(quests.FindQuest(kProgressUntitled), nullptr);
    // Drops the start hook of the accept, so that the last check sees the completion alone.
    Heard();
    quests.ReceiveEpisodeComplete(kProgressUntitled, 1);
    EXPECT_TRUE(host.mainAlarms.empty()) << "no title: no notice";
    EXPECT_EQ(quests.FindEpisode(kProgressUntitled), nullptr);
    EXPECT_EQ(quests.FindQuest(kProgressUntitled), nullptr);
    EXPECT_EQ(quests.IsCompleteEpisode(kProgressUntitled), 1);
    EXPECT_EQ(quests.GetCompletedEpisodes(), std::vector<uint32_t>{kProgressUntitled});
    EXPECT_TRUE(quests.HasCompletedListChanged());
    EXPECT_EQ(Heard(), "complete 50;");
}

// One of three repeats is used, so the episode stays held with status available and count 1 and
// does not enter the completed list. Its entry in progress is removed, yet the state of quest 201
// can still be found, back at count 0 for the next round.
TEST_F(QuestProgressTest, ARepeatableEpisodeReturnsToAvailableWithItsQuestsReset)
{
    quests.ReceiveQuestAccept(kProgressRepeatable);
    quests.SetConditionInfo(201, 1);
    Heard();
    quests.ReceiveEpisodeComplete(kProgressRepeatable, 1);
    const EpisodeInfo* episode = quests.FindEpisode(kProgressRepeatable);
    ASSERT_NE(episode, nullptr);
    EXPECT_EQ(episode->status, CQuestMgr::kEpisodeIssue);
    EXPECT_EQ(episode->repeatCount, 1);
    EXPECT_EQ(quests.FindQuestState(201)->state, QuestInfo::kInProgress);
    EXPECT_EQ(quests.FindQuestState(201)->count, 0);
    EXPECT_TRUE(quests.GetCompletedEpisodes().empty());
    EXPECT_EQ(quests.FindQuest(kProgressRepeatable), nullptr);
    EXPECT_EQ(Heard(), "complete 20;");
    EXPECT_EQ(host.mainAlarms.back(), u"Completed Daily Bread");

    // There is no table row for 777 and it was not accepted, but the script's completion hook is
    // called with the id all the same.
    quests.ReceiveEpisodeComplete(777, 0);
    EXPECT_EQ(Heard(), "complete 777;") << "also for an episode the client does not know";
}

// Episode 10 needs no level, so completing it adds follow-up 40 even though that one asks for
// level 20. The missing level shows in the status, which is pre-issue instead of available, and
// the episode does not count as new.
TEST_F(QuestProgressTest, ACompletedEpisodeOpensItsFollowUpByTheCompletedEpisodesLevel)
{
    quests.ReceiveQuestAccept(kProgressMain);
    quests.ReceiveEpisodeComplete(kProgressMain, 0);
    const EpisodeInfo* followUp = quests.FindEpisode(kProgressFollowUp);
    ASSERT_NE(followUp, nullptr);
    EXPECT_EQ(followUp->status, CQuestMgr::kEpisodePreIssue) << "its own level is not reached yet";
    EXPECT_FALSE(quests.IsNewEpisode(kProgressFollowUp));
}

// The first reset comes while the completed list is empty and must leave the changed flag down.
// The second finds the episode in the list, removes it and makes it available and new again.
TEST_F(QuestProgressTest, AResetOfAnEpisodeOutsideTheCompletedListChangesNothing)
{
    quests.ReceiveEpisodeReset(kProgressMain);
    EXPECT_FALSE(quests.HasCompletedListChanged());
    quests.MarkEpisodeCompleted(kProgressMain);
    // Marking the episode complete is itself a change of the list. The flag is cleared here so
    // that the next check can be answered by the reset alone.
    quests.ResetCompletedListChanged();
    quests.ReceiveEpisodeReset(kProgressMain);
    EXPECT_TRUE(quests.HasCompletedListChanged());
    EXPECT_EQ(quests.GetEpisodeStatus(kProgressMain), CQuestMgr::kEpisodeIssue);
    EXPECT_TRUE(quests.IsNewEpisode(kProgressMain));
    EXPECT_EQ(quests.IsCompleteEpisode(kProgressMain), 0);
}

// The failure takes effect at once: the counts go back to 0, the episode can be taken again and
// the journal is reset. The notice alone needs the panel, so the id is kept until
// ShowFailedEpisodeNotice shows it and sets the id back to 0.
TEST_F(QuestProgressTest, AFailureWithoutThePanelIsAnnouncedOnceThePanelIsThere)
{
    quests.ReceiveQuestAccept(kProgressMain);
    quests.SetConditionInfo(101, 2);
    host.panel = false;
    quests.FailEpisode(kProgressMain);
    EXPECT_EQ(quests.GetEpisodeStatus(kProgressMain), CQuestMgr::kEpisodeIssue);
    EXPECT_EQ(quests.FindQuestState(101)->count, 0);
    EXPECT_EQ(quests.FindQuest(kProgressMain), nullptr);
    EXPECT_EQ(quests.GetFailedEpisodeId(), static_cast<int32_t>(kProgressMain));
    EXPECT_EQ(host.journalResets, 1);
    host.panel = true;
    quests.ShowFailedEpisodeNotice();
    EXPECT_EQ(host.mainAlarms.back(), u"Failed Lost Lamb");
    EXPECT_EQ(quests.GetFailedEpisodeId(), 0);
}

// At level 20 episode 30 opens, but 40 does not, because a reached level does not replace a
// missing prerequisite. Going down to level 10 removes both level 20 episodes, whether available
// or pre-issue, and leaves the accepted one alone.
TEST_F(QuestProgressTest, TheLevelDecidesWhichEpisodesAreAvailable)
{
    quests.SetPlayerLevel(20);
    EXPECT_EQ(quests.GetEpisodeStatus(kProgressHigh), CQuestMgr::kEpisodeIssue);
    EXPECT_EQ(quests.GetEpisodeStatus(kProgressMain), CQuestMgr::kEpisodeIssue);
    EXPECT_EQ(quests.GetEpisodeStatus(kProgressFollowUp), CQuestMgr::kEpisodeNone) << "its prerequisite is not complete";
    quests.ReceiveQuestAccept(kProgressMain);
    // Entered by hand, since its prerequisite is still open and the level rules would not add it.
    // This gives the lower level a pre-issue entry to drop.
    quests.AddEpisode(kProgressFollowUp, CQuestMgr::kEpisodePreIssue);
    quests.SetPlayerLevel(10);
    EXPECT_EQ(quests.GetEpisodeStatus(kProgressHigh), CQuestMgr::kEpisodeNone) << "a lower level drops it";
    EXPECT_EQ(quests.GetEpisodeStatus(kProgressFollowUp), CQuestMgr::kEpisodeNone);
    EXPECT_EQ(quests.GetEpisodeStatus(kProgressMain), CQuestMgr::kEpisodeProgress) << "an episode in progress stays";
}

// Progress and completion are both cleared, and the available episodes are then worked out again
// from the tables. The two episodes without a level or prerequisite thus return as available, one
// from progress and one from the completed list.
TEST_F(QuestProgressTest, TheQuestDataResetFillsTheAvailableEpisodesAgain)
{
    quests.ReceiveQuestAccept(kProgressMain);
    quests.MarkEpisodeCompleted(kProgressRepeatable);
    quests.ClearQuestData();
    EXPECT_EQ(quests.GetEpisodeStatus(kProgressMain), CQuestMgr::kEpisodeIssue);
    EXPECT_EQ(quests.GetEpisodeStatus(kProgressRepeatable), CQuestMgr::kEpisodeIssue);
    EXPECT_TRUE(quests.GetCompletedEpisodes().empty());
    EXPECT_EQ(quests.GetInProgressCount(), 0u);
    EXPECT_EQ(host.trackerRefreshes, 1);
}

// A hunting target counts while its quest is active. Quest 102 is held from the accept onwards,
// but its target 7102 appears only when 101 reaches its goal of 3, and 7101 leaves at the same
// moment.
TEST_F(QuestProgressTest, HuntingQuestsInProgressNameTheirMonstersUntilTheyAreDone)
{
    quests.ReceiveQuestAccept(kProgressMain);
    EXPECT_EQ(quests.GetMonsterTargets(), std::set<uint32_t>{7101}) << "102 waits for 101";
    quests.SetConditionInfo(101, 3);
    EXPECT_EQ(quests.GetMonsterTargets(), std::set<uint32_t>{7102});
    // The monster is matched by the id of its row, so a row with nothing else filled in is enough;
    // null is answered with false.
    tb_Monster row{};
    row.id = 7102;
    EXPECT_TRUE(quests.IsQuestTargetObject(&row));
    EXPECT_FALSE(quests.IsQuestTargetObject(nullptr));
}

// A reader of the targets keeps their count beside its answers: it moves when a target comes or goes, not when
// a quest counts on toward the same target.
TEST_F(QuestProgressTest, TheTargetsCountMovesOnlyWhenTheHuntingTargetsChange)
{
    // The counter is static and shared by all managers in the process, so earlier tests may have
    // moved it. The starting value is read here and only differences are checked.
    uint32_t last = CQuestMgr::GetQuestTargetChanges();
    // Each call also takes over the current value, so every answer covers just the steps since the
    // call before it.
    const auto moved = [&]
    {
        const bool changed = CQuestMgr::GetQuestTargetChanges() != last;
        last = CQuestMgr::GetQuestTargetChanges();
        return changed;
    };
    quests.ReceiveQuestAccept(kProgressMain);
    EXPECT_TRUE(moved()) << "7101 named";
    quests.SetConditionInfo(101, 2);
    EXPECT_FALSE(moved()) << "still 7101";
    quests.SetConditionInfo(101, 3);
    EXPECT_TRUE(moved()) << "7102 in its place";
    quests.ClearQuestData();
    EXPECT_TRUE(moved()) << "none";
    quests.ClearQuestData();
    EXPECT_FALSE(moved()) << "none again";
}

// Three conditions meet here: something is dirty, the play scene is ready and half a second has
// passed. The clock moves in two stages, the tick count first and then the timer's Update, which
// makes the new time visible to the frame callback.
TEST_F(QuestProgressTest, ChangesDuringLoadingAreServedByOneRefreshOnceThePlaySceneIsReady)
{
    quests.ReceiveQuestAccept(kProgressMain);
    quests.SetConditionInfo(101, 1);
    EXPECT_EQ(quests.GetDirtyBits(), CQuestMgr::kDirtyAll);
    Vision::GetTimer()->Update();
    OS::Testing::AdvanceTickCount(1000);
    Vision::GetTimer()->Update();
    Vision::Callbacks.OnUpdateSceneBegin.TriggerCallbacks();
    EXPECT_EQ(quests.GetDirtyBits(), CQuestMgr::kDirtyAll) << "no refresh while loading";
    host.ready = true;
    // The time has not moved since the attempt during loading, yet the refresh runs. A frame that
    // finds the scene not ready therefore does not use up the interval.
    Vision::Callbacks.OnUpdateSceneBegin.TriggerCallbacks();
    EXPECT_EQ(quests.GetDirtyBits(), 0u);
    quests.SetDirty(CQuestMgr::kDirtyNpcMarks);
    // No time has passed since the refresh just done, so the new bit has to wait, even though the
    // scene is ready.
    Vision::Callbacks.OnUpdateSceneBegin.TriggerCallbacks();
    EXPECT_EQ(quests.GetDirtyBits(), CQuestMgr::kDirtyNpcMarks) << "at most twice a second";
    OS::Testing::AdvanceTickCount(500);
    Vision::GetTimer()->Update();
    Vision::Callbacks.OnUpdateSceneBegin.TriggerCallbacks();
    EXPECT_EQ(quests.GetDirtyBits(), 0u);
}

// Deferring holds back the display and not the data. The text is built at the start and the value
// 2 is stored while the host hears nothing; showing the pending quest then passes it on and ends
// the deferral. The end is reported to the host with its result.
TEST_F(QuestProgressTest, AHiddenQuestStartedWhileDeferredShowsWhenTheMazeBecomesActive)
{
    quests.SetHiddenQuestDeferred(true);
    quests.StartHiddenQuest(kProgressEventCondition);
    EXPECT_EQ(quests.GetHiddenQuest().text, u"Slay Wolf x5");
    EXPECT_TRUE(host.hiddenShown.empty());
    quests.UpdateHiddenQuest(kProgressEventCondition, 2);
    EXPECT_TRUE(host.hiddenValues.empty()) << "deferred: stored, not shown";
    quests.ShowPendingHiddenQuest();
    EXPECT_EQ(host.hiddenShown, std::vector<std::u16string>{u"Slay Wolf x5"});
    EXPECT_FALSE(quests.IsHiddenQuestDeferred());
    quests.UpdateHiddenQuest(kProgressEventCondition + 1, 4);
    EXPECT_EQ(quests.GetHiddenQuest().value, 2) << "another condition's update is ignored";
    quests.EndHiddenQuest(1);
    EXPECT_EQ(host.hiddenEnds, std::vector<uint8_t>{1});
    EXPECT_FALSE(quests.IsHiddenQuestRunning());
}
// Needs no tables or host, so it does without the fixture. The constructor registers the manager
// for the frame callback and the destructor has to remove it, or the next frame would call into a
// destroyed object.
TEST(QuestManagerLifetimeTest, TheManagerFollowsTheFrameFromItsConstructionToItsDestruction)
{
    auto quests = std::make_unique<CQuestMgr>();
    // The address is taken as the handler interface, the type the callback list works with, and
    // before the reset, after which the owner would return null. It is not dereferenced here
    // afterwards.
    const IVisCallbackHandler_cl* handler = quests.get();
    EXPECT_TRUE(Vision::Callbacks.OnUpdateSceneBegin.IsRegistered(handler));
    quests.reset();
    EXPECT_FALSE(Vision::Callbacks.OnUpdateSceneBegin.IsRegistered(handler));
}
} // namespace
