// The daily missions: the display order, the lists and their reset, the countdowns of timed and event missions
// with what they show, the updates, accepts and tracker switches, the category counts and the minimap alarm.
#include "GameClient/Manager/CDailyMissionMgr.h"
#include "GameClient/Manager/CSharePointManager.h"
#include "GameClient/Manager/IDailyMissionView.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/OS/Testing.h"
#include "tests/Support/CharacterTables.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{
using DailyCalls = std::vector<std::string>;

// District 10 gets a tb_district row named "Marsh" in the fixture and district 20 gets none, so
// the missions of district 20 end up with an empty category text.
constexpr uint32_t kDailyDistrictA = 10;
constexpr uint32_t kDailyDistrictB = 20;
constexpr uint16_t kDailyDistrictNameA = 900;
constexpr uint8_t kDailyOrdinary = 1;

// The id doubles as the quest script id, so a test has a single number to follow per mission.
tb_Daily_Mission DailyMissionRow(uint32_t id, uint8_t kind, uint32_t district)
{
    tb_Daily_Mission row{};
    row.id = id;
    row.kind = kind;
    row.districtId = district;
    row.questScriptId = id;
    return row;
}

// Durations go in as seconds, while the manager keeps milliseconds: a wait of 5 here reads back as
// a waitingTime of 5000. With the defaults the record is an offered mission, untracked, with no
// wait and no limit.
STDailyMissionInfo DailyRecord(int32_t id, uint8_t state = 0, int32_t waitSeconds = 0, int32_t limitSeconds = 0,
                          bool tracked = false, int16_t progress = 0)
{
    STDailyMissionInfo record;
    record.missionId = id;
    record.state = state;
    record.flag = tracked ? 1 : 0;
    record.progress = progress;
    record.firstDuration = waitSeconds;
    record.secondDuration = limitSeconds;
    return record;
}

// The records go into a single group under key 1, in the order the test names them; putting them
// into display order is left to the manager.
std::map<int32_t, STDailyMissionGroup> DailyGroups(std::vector<STDailyMissionInfo> records)
{
    return {{1, STDailyMissionGroup{std::move(records)}}};
}

// Cuts a UTF-16 unit down to one char. That holds for the ASCII texts of this fixture; other
// characters would be mangled.
std::string DailyNarrow(const std::u16string& text)
{
    return std::string(text.begin(), text.end());
}

// The windows as the manager drives them, each call one line; the windows exist unless a test says otherwise.
class DailyMissionRecordingView final : public IDailyMissionView
{
public:
    bool IsPlaySceneRunning() const override { return playSceneRunning; }
    std::u16string FormatUIText(uint16_t textId, const std::u16string& argument) const override
    {
        // Marks a text by the last digit of its id: an id ending in 2 with the argument "Marsh"
        // gives "#2 Marsh". Tests can so tell two texts apart without knowing their full ids. An
        // empty argument gives an empty text.
        return argument.empty() ? std::u16string() : u"#" + std::u16string(1, u'0' + textId % 10) + u" " + argument;
    }
    // One flag answers for the mission windows, the journal, the tracker and the minimap, so a
    // test takes them away together.
    bool HasMissionWindows() const override { return windows; }
    bool HasJournal() const override { return windows; }
    bool IsJournalOpen() const override { return journalOpen; }
    bool HasTracker() const override { return windows; }
    bool HasMiniMap() const override { return windows; }
    void ClearMissionList() override { calls.push_back("ClearMissionList"); }
    void FillMissionList() override { calls.push_back("FillMissionList"); }
    void AddMissionInfo(const DailyMissionInfo& m) override { calls.push_back("AddMissionInfo " + Id(m)); }
    void SetMissionInfo(int32_t id) override { calls.push_back("SetMissionInfo " + std::to_string(id)); }
    void ClearAllMissionAlram() override { calls.push_back("ClearAllMissionAlram"); }
    void AddMissionAlram(const DailyMissionInfo& m) override { calls.push_back("AddMissionAlram " + Id(m)); }
    void UpdateMissionAlram(const DailyMissionInfo& m) override
    {
        // timeLimit is in milliseconds and the division rounds down, so 2600 is written as 2. The
        // last number here is the seconds left; in a RemoveMissionAlram line it is the mission's
        // state.
        calls.push_back("UpdateMissionAlram " + Id(m) + " " + std::to_string(m.timeLimit / 1000));
    }
    void RemoveMissionAlram(int32_t id, int32_t state) override
    {
        calls.push_back("RemoveMissionAlram " + std::to_string(id) + " " + std::to_string(state));
    }
    void SetQuestMainAlram(const std::u16string& text) override { calls.push_back("SetQuestMainAlram " + DailyNarrow(text)); }
    void SetDailyMissionAlarmVisible(bool on) override { calls.push_back("AlarmVisible " + std::to_string(on)); }
    void SetDailyMissionTalkBoxVisible(bool on) override { calls.push_back("TalkBoxVisible " + std::to_string(on)); }
    void SetDailyMissionAlarmText(const std::u16string& text) override { calls.push_back("AlarmText " + DailyNarrow(text)); }
    void SetDailyMissionEventVisible(bool on) override { calls.push_back("EventVisible " + std::to_string(on)); }

    // Hands over the recorded calls and leaves the list empty, so an expectation covers just what
    // happened since the previous Take.
    DailyCalls Take() { return std::exchange(calls, {}); }

    bool playSceneRunning = true;
    bool windows = true;
    bool journalOpen = false;
    DailyCalls calls;

private:
    static std::string Id(const DailyMissionInfo& m) { return std::to_string(m.GetId()); }
};

// The manager is a single instance that outlives the fixture. The constructor therefore sets
// clock, tables and view, and the destructor takes them back; what stayed behind would show up in
// the next test.
class DailyMissionTest : public ::testing::Test
{
protected:
    DailyMissionTest()
    {
        // Holds the tick count at a known value. Time then passes through AdvanceTickCount, which
        // makes the countdowns exact to the millisecond.
        OS::Testing::SetTickCount(100000);
        // The rows stand out of order by id, kind and district, so the expected display order
        // cannot come from the table's own order.
        Testing::WriteTable(tables.Root(), "tb_Daily_Mission",
                            std::vector<tb_Daily_Mission>{
                                DailyMissionRow(5, kDailyOrdinary, kDailyDistrictB), DailyMissionRow(9, tb_Daily_Mission::kTimed, kDailyDistrictA),
                                DailyMissionRow(1, tb_Daily_Mission::kEvent, 0), DailyMissionRow(3, tb_Daily_Mission::kTimed, kDailyDistrictA),
                                DailyMissionRow(7, kDailyOrdinary, kDailyDistrictA), DailyMissionRow(11, kDailyOrdinary, kDailyDistrictA)});
        tb_district district{};
        district.id = static_cast<int16_t>(kDailyDistrictA);
        district.nameTextId = kDailyDistrictNameA;
        Testing::WriteTable(tables.Root(), "tb_district", std::vector<tb_district>{district});
        std::vector<tb_UI_String> texts;
        // The ids are taken from the manager's constants, so the expected words stay right if
        // those numbers change.
        for (const auto& [id, text] : std::map<uint16_t, std::u16string>{
                 {kDailyDistrictNameA, u"Marsh"}, {CDailyMissionMgr::kEventCategoryText, u"Event"},
                 {CDailyMissionMgr::kCompletedText, u"Done"}, {CDailyMissionMgr::kTimeOutText, u"Time out"},
                 {CDailyMissionMgr::kAlarmText, u"Missions wait"}})
        {
            tb_UI_String row{};
            row.id = id;
            row.text = text;
            texts.push_back(row);
        }
        Testing::WriteTable(tables.Root(), "tb_UI_String", texts);
        // The tables object was built before these rows were written, so it has to read them again
        // before a mission is looked up.
        tables.Reload();
        // The share points are the process's: a login test before may have left the district states loaded.
        CSharePointManager::GetInstance().SetDistrictStatesLoaded(false);
        missions.SetView(&view);
    }
    ~DailyMissionTest() override
    {
        // The missions are cleared while the view is still set. The view is a member of this
        // fixture and is destroyed after this body, so the manager must let go of it here.
        missions.ClearMissionUI();
        missions.SetView(nullptr);
        CSharePointManager::GetInstance().Release();
        CSharePointManager::GetInstance().SetDistrictStatesLoaded(false);
        OS::Testing::UseSystemClocks();
    }
    std::vector<int32_t> Order() const
    {
        std::vector<int32_t> ids;
        for (const DailyMissionInfo& mission : missions.GetMissions())
            ids.push_back(mission.GetId());
        return ids;
    }
    // Steps the clock and the countdowns a second at a time.
    void PlaySeconds(int seconds)
    {
        // UpdateTimers runs once per second stepped. One advance by the whole span would give a
        // single call and hide what happens at the seconds in between.
        for (int i = 0; i < seconds; ++i)
        {
            OS::Testing::AdvanceTickCount(1000);
            missions.UpdateTimers();
        }
    }

    Testing::CharacterTables tables{{}};
    DailyMissionRecordingView view;
    CDailyMissionMgr& missions = CDailyMissionMgr::GetInstance();
};

// Event missions are split off first, then the district decides, then timed against ordinary, then
// the id. Mission 1 has district 0 and would lead if the district came first. In district 10 the
// ordinary 7 stands before the timed 3 and 9.
TEST_F(DailyMissionTest, EventMissionsComeLastAndTimedOnesLastInTheirDistrict)
{
    // A (kind 1, district 20, id 5), B (kind 2, district 10, id 9), C (kind 3, id 1), D (kind 2, district 10,
    // id 3), E (kind 1, district 10).
    missions.ReceiveMissionList(DailyGroups({DailyRecord(5), DailyRecord(9), DailyRecord(1), DailyRecord(3), DailyRecord(7)}));
    EXPECT_EQ(Order(), (std::vector<int32_t>{7, 3, 9, 5, 1})) << "E, D, B, A, C";
}

TEST_F(DailyMissionTest, AListKeepsMissionsAlreadyListedAndAfterAResetHoldsExactlyTheNewOnes)
{
    missions.ReceiveMissionList(DailyGroups({DailyRecord(7, 0, 0, 0, false, 2)}));
    // The second message brings state 1, progress 5 and a tracked flag for mission 7. A mission
    // already stored is not overwritten, so its progress stays 2 and it stays untracked, while 11
    // is added.
    missions.ReceiveMissionList(DailyGroups({DailyRecord(7, 1, 0, 0, true, 5), DailyRecord(11)}));
    ASSERT_EQ(Order(), (std::vector<int32_t>{7, 11}));
    EXPECT_EQ(missions.FindMission(7)->progress, 2) << "the stored mission is unchanged";
    EXPECT_FALSE(missions.FindMission(7)->tracked);

    // After the refresh the next list replaces the old content: 7 and 11 are gone although the new
    // message does not name them.
    missions.RefreshMissionUI();
    missions.ReceiveMissionList(DailyGroups({DailyRecord(5)}));
    EXPECT_EQ(Order(), (std::vector<int32_t>{5}));
    EXPECT_EQ(missions.FindMission(2), nullptr) << "a mission without a table row is never listed";
}

// The limit runs 3000, 2600, 2000, 1000, 0 ms. The windows hear of it when the whole seconds
// change, not at each tick, and at zero the mission goes to state 2 without any message from the
// server.
TEST_F(DailyMissionTest, ATrackedTimedMissionUpdatesEachSecondAndAtZeroEndsUntrackedAndLeavesTheTracker)
{
    missions.ReceiveMissionList(DailyGroups({DailyRecord(9, 0, 0, 3)}));
    missions.ReceiveMissionAccept(9, true);
    EXPECT_EQ(missions.FindMission(9)->state, DailyMissionInfo::kAccepted);
    // Throws away the calls made by listing and accepting, so the countdown is checked alone.
    view.Take();
    OS::Testing::AdvanceTickCount(400);
    missions.UpdateTimers();
    EXPECT_EQ(view.Take(), (DailyCalls{"UpdateMissionAlram 9 2"})) << "the journal is closed: only the tracker";
    // 2600 becomes 2000 ms; both divide down to 2, so there is nothing new to show.
    OS::Testing::AdvanceTickCount(600);
    missions.UpdateTimers();
    EXPECT_TRUE(view.Take().empty()) << "no whole second crossed";
    // With the journal open its entry is refreshed as well, and before the tracker line; the
    // comparison checks that order too.
    view.journalOpen = true;
    PlaySeconds(1);
    EXPECT_EQ(view.Take(), (DailyCalls{"SetMissionInfo 9", "UpdateMissionAlram 9 1"}));
    PlaySeconds(1);
    // The tracker line is removed with state 2 and no last "0 seconds" is sent before it.
    EXPECT_EQ(view.Take(), (DailyCalls{"RemoveMissionAlram 9 2", "SetMissionInfo 9"}));
    const DailyMissionInfo& mission = *missions.FindMission(9);
    EXPECT_EQ(mission.state, DailyMissionInfo::kEnded);
    EXPECT_FALSE(mission.tracked);
    PlaySeconds(2);
    EXPECT_TRUE(view.Take().empty()) << "an ended mission shows nothing more";
}

TEST_F(DailyMissionTest, AnEventMissionIsListedOnceItsWaitIsOverAndAnOrdinaryOneIsNeverCountedDown)
{
    missions.ReceiveMissionList(DailyGroups({DailyRecord(1, 0, 5), DailyRecord(7, 0, 5)}));
    // The last call hides the event mark, because the one event mission in the list still has 5 s
    // to wait.
    EXPECT_EQ(view.Take().back(), "EventVisible 0") << "the event mission still waits";
    PlaySeconds(4);
    // From 5000 down to 1000 ms no window is called: a wait that is still running is not
    // displayed.
    EXPECT_TRUE(view.Take().empty());
    PlaySeconds(1);
    EXPECT_EQ(view.Take(), (DailyCalls{"AddMissionInfo 1", "EventVisible 1"}));
    EXPECT_EQ(missions.FindMission(1)->waitingTime, 0u);
    EXPECT_EQ(missions.FindMission(7)->waitingTime, 5000u) << "kind 1 keeps its waiting time";
}

TEST_F(DailyMissionTest, TheCountdownsWaitForTheWindowsAndCatchUpAfterwards)
{
    missions.ReceiveMissionList(DailyGroups({DailyRecord(1, 0, 5)}));
    view.windows = false;
    // Without the windows UpdateTimers takes nothing off, and it does not move its reference time
    // either, or the pause would be lost.
    PlaySeconds(6);
    EXPECT_EQ(missions.FindMission(1)->waitingTime, 5000u);
    view.windows = true;
    view.Take();
    // This single call takes in the 6000 ms that passed, more than the 5000 ms left, so the wait
    // ends and the mission is listed at once.
    missions.UpdateTimers();
    EXPECT_EQ(view.Take(), (DailyCalls{"AddMissionInfo 1", "EventVisible 1"})) << "the whole pause counts";
}

TEST_F(DailyMissionTest, UpdatesSetStateAndProgressAndShowTheEndsOfCompletedAndTimedOutMissions)
{
    // Missions 7 and 9 are tracked and have a limit, 5 has neither; 9 is the timed one. The three
    // updates below differ because of that.
    missions.ReceiveMissionList(DailyGroups({DailyRecord(7, 1, 0, 60, true), DailyRecord(9, 1, 0, 60, true), DailyRecord(5, 1)}));
    view.Take();
    missions.ReceiveMissionUpdate(DailyRecord(7, DailyMissionInfo::kEnded, 0, 0, false, 4));
    // The record carries no limit, so the tracker is given 0 seconds, and its line is not removed.
    EXPECT_EQ(view.Take(), (DailyCalls{"SetMissionInfo 7", "UpdateMissionAlram 7 0", "AlarmVisible 0"}))
        << "state 2 of an ordinary mission shows no notice";
    EXPECT_EQ(missions.FindMission(7)->timeLimit, 0u);
    EXPECT_EQ(missions.FindMission(7)->progress, 4);
    missions.ReceiveMissionUpdate(DailyRecord(9, DailyMissionInfo::kEnded));
    // For a timed mission the same state takes the longer path: the new values are shown first,
    // then the time-out text, the removal from the tracker and a second refresh.
    EXPECT_EQ(view.Take(), (DailyCalls{"SetMissionInfo 9", "UpdateMissionAlram 9 0", "SetQuestMainAlram Time out",
                                  "RemoveMissionAlram 9 2", "SetMissionInfo 9", "AlarmVisible 0"}));
    missions.ReceiveMissionUpdate(DailyRecord(5, DailyMissionInfo::kCompleted));
    // Mission 5 is untracked, so the tracker gets no update, yet the removal is called for all the
    // same.
    EXPECT_EQ(view.Take(), (DailyCalls{"SetMissionInfo 5", "SetQuestMainAlram Done", "RemoveMissionAlram 5 3",
                                  "SetMissionInfo 5", "AlarmVisible 0"}));
    // The update's own flag is off and the stored one stays on. The end of a countdown is
    // different: it clears the flag.
    EXPECT_TRUE(missions.FindMission(9)->tracked) << "the tracked flag stays";
}

TEST_F(DailyMissionTest, AcceptsAndTrackerSwitchesOfUnlistedMissionsAreIgnored)
{
    missions.ReceiveMissionList(DailyGroups({DailyRecord(7), DailyRecord(3)}));
    view.Take();
    // Mission 42 is not stored, so the three messages return before they reach a window.
    missions.ReceiveMissionUpdate(DailyRecord(42, 3));
    missions.ReceiveMissionAccept(42, true);
    missions.ReceiveMissionHelper(42, true);
    EXPECT_TRUE(view.Take().empty());

    missions.ReceiveMissionAccept(7, false);
    // Accepting without tracking shows the text and refreshes the journal; AddMissionAlram comes
    // in the next accept, where the flag is true. The digits 2 and 1 tell the ordinary text from
    // the timed one.
    EXPECT_EQ(view.Take(), (DailyCalls{"SetQuestMainAlram #2 Marsh", "SetMissionInfo 7"}));
    missions.ReceiveMissionAccept(3, true);
    EXPECT_EQ(view.Take(), (DailyCalls{"SetQuestMainAlram #1 Marsh", "SetMissionInfo 3", "AddMissionAlram 3"}))
        << "a timed mission's own text";
    missions.ReceiveMissionHelper(3, false);
    // The 1 is the accepted state: leaving the tracker does not give the mission up.
    EXPECT_EQ(view.Take(), (DailyCalls{"RemoveMissionAlram 3 1", "SetMissionInfo 3"}));

    // The first accept is dropped because 11 is not listed yet, the second because there is no
    // journal. The list in between is stored even without windows.
    view.windows = false;
    missions.ReceiveMissionAccept(11, true);
    missions.ReceiveMissionList(DailyGroups({DailyRecord(11)}));
    missions.ReceiveMissionAccept(11, true);
    EXPECT_EQ(missions.FindMission(11)->state, DailyMissionInfo::kOffered) << "no journal, no accept";
}

TEST_F(DailyMissionTest, ACategoryCountsItsShownAndCompletedMissions)
{
    // District 10 has 7 completed, 3 still waiting 5 s and 11 offered. The waiting one is not
    // shown, which leaves 2 shown and 1 completed. Mission 5 is completed too but lies in district
    // 20.
    missions.ReceiveMissionList(DailyGroups({DailyRecord(7, 3), DailyRecord(3, 0, 5), DailyRecord(11), DailyRecord(5, 3)}));
    // Both start at -1, a value no count can have, so the check also proves that they were
    // written.
    int32_t completed = -1;
    int32_t shown = -1;
    EXPECT_TRUE(missions.CountCategoryMissions(u"Marsh", completed, shown));
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(missions.FindMission(1), nullptr);
    missions.ReceiveMissionList(DailyGroups({DailyRecord(1)}));
    // An event mission takes the event text as its category instead of a district name.
    EXPECT_EQ(missions.FindMission(1)->categoryText, u"Event");
    EXPECT_EQ(missions.FindMission(5)->categoryText, u"") << "a district without a row has no name";
}

TEST_F(DailyMissionTest, TheAlarmShowsOnceOnlyForOfferedMissionsOfDistrictsWithSharePoints)
{
    CSharePointManager& sharePoints = CSharePointManager::GetInstance();
    missions.ReceiveMissionList(DailyGroups({DailyRecord(7), DailyRecord(5)}));
    EXPECT_FALSE(missions.HasAvailableMission()) << "no district has share points";
    // The second value is the share points: 0 for district 20 is not enough for mission 5, while
    // 30 for district 10 makes mission 7 available.
    sharePoints.ReceiveDistrictState({static_cast<int32_t>(kDailyDistrictB), 0, 0});
    EXPECT_FALSE(missions.HasAvailableMission()) << "a district of 0 share points";
    sharePoints.ReceiveDistrictState({static_cast<int32_t>(kDailyDistrictA), 30, 0});
    EXPECT_TRUE(missions.HasAvailableMission());

    view.Take();
    // Stands for the engine's scene-begin callback, so the test decides when a frame happens.
    IVisCallbackDataObject_cl frame(&Vision::Callbacks.OnUpdateSceneBegin);
    missions.OnHandleCallback(&frame);
    EXPECT_TRUE(view.Take().empty()) << "the district states are not loaded yet";
    sharePoints.SetDistrictStatesLoaded(true);
    missions.OnHandleCallback(&frame);
    EXPECT_EQ(view.Take(), (DailyCalls{"AlarmVisible 1", "TalkBoxVisible 1", "AlarmText Missions wait"}));
    missions.OnHandleCallback(&frame);
    EXPECT_TRUE(view.Take().empty()) << "decided once";
    // The refresh also takes back the decision, so the alarm is worked out anew for the next
    // scene.
    missions.RefreshMissionUI();
    EXPECT_FALSE(missions.IsAlarmDone());
    // A frame outside the play scene must leave the decision open, or the alarm would be used up
    // before the minimap can show it.
    view.playSceneRunning = false;
    missions.OnHandleCallback(&frame);
    EXPECT_FALSE(missions.IsAlarmDone()) << "only while the play scene runs";
}
} // namespace
