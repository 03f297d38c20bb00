// The world modes: a state or result message applied on the next frame with the panel (notices, the information
// movie, the minimap's district alarm, the display screens' video), and inside the special maze the prefab
// schedule, placed slot after slot on the server clock; the minimap's remaining minutes and status text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/Manager/CWorldModeManager.h"
#include "GameClient/Manager/IWorldModeView.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "Platform/Engine/VPrefab.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/GamePlugin/GamePlugInCallbacks.h"
#include "Platform/OS/TextConvert.h"
#include "tests/Support/TableFiles.h"

namespace
{
// Mode 0x147: its low byte is the table key 71.
constexpr int32_t kMode = 0x147;
constexpr uint8_t kModeKey = 71;
// Its row has resultNotice 0, so a result for this mode hides the alarm and shows no text.
constexpr uint8_t kModeWithoutResultNotice = 72;
// The schedule keys index tb_Mode_Resources, not the mode table; that they equal the two mode keys
// is a coincidence of the numbers.
constexpr uint8_t kScheduleKey = 71;
constexpr uint8_t kNoticeScheduleKey = 72;
// Server time counts in seconds: kNow + 600 is ten minutes ahead.
constexpr int64_t kNow = 1700000000;

// What the manager asked of the program, in order; the clock, the panel and the maze are the test's to set.
class RecordingView final : public IWorldModeView
{
public:
    // The clock moves only when a test sets `now`, so an end time can be hit to the second.
    int64_t GetServerTime() const override { return now; }
    bool HasInGamePanel() const override { return panel; }
    bool IsPresentationAllowed() const override { return presentation; }
    // Derived from the id, so a test that sets mazeId has loaded the maze as well.
    bool IsMazeLoaded() const override { return mazeId != 0; }
    uint8_t GetMazeKind() const override { return mazeKind; }
    int32_t GetMazeId() const override { return mazeId; }
    // The id becomes part of the text, so the call log shows which id the manager asked for; id 0
    // gives an empty text.
    std::u16string GetUIText(uint16_t textId) const override { return textId == 0 ? u"" : u"text" + Number(textId); }
    // The argument stands in brackets behind the id, which shows that a name was put in: id 5467
    // with Ria gives "text5467(Ria)".
    std::u16string FormatUIText(uint16_t textId, const std::u16string& argument) const override
    {
        return u"text" + Number(textId) + u"(" + argument + u")";
    }
    void SetDistrictAlarmVisible(bool visible) override { calls.push_back(visible ? "alarm on" : "alarm off"); }
    void DeleteRaidNotice() override { calls.push_back("delete notice"); }
    void SetRaidNotice(const std::u16string& text, float seconds) override
    {
        // Seconds are cut to a whole number to keep the log entries free of decimals.
        calls.push_back("notice " + OS::Utf16ToUtf8(text) + " " + std::to_string(static_cast<int32_t>(seconds)));
    }
    void PlayInfoMovie(const std::u16string& fileName) override { calls.push_back("movie " + OS::Utf16ToUtf8(fileName)); }

    static std::u16string Number(uint16_t id) { return OS::Utf8ToUtf16(std::to_string(id)); }

    // The defaults describe a district with the panel up: mazeId 0 means that no maze is loaded.
    int64_t now = kNow;
    bool panel = true;
    bool presentation = true;
    uint8_t mazeKind = 0;
    int32_t mazeId = 0;
    std::vector<std::string> calls;
};

// The display screens' event as the video receivers hear it.
class DistrictEventListener final : public IVisCallbackHandler_cl
{
public:
    DistrictEventListener() { List() += this; }
    ~DistrictEventListener() override { List() -= this; }
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override
    {
        // The cast is unchecked: it holds only as long as this list is triggered with
        // VDistrict6EventDataObject_cl and nothing else.
        const auto& event = *static_cast<const VDistrict6EventDataObject_cl*>(data);
        // Kind and text joined by a colon: the start's video is logged as "1:WM_Screen", a stop
        // without a text as "0:".
        events.push_back(std::to_string(event.m_iKind) + ":" + event.m_sText.AsChar());
    }
    static VisCallback_cl& List()
    {
        return VGamePlugInCallbackManager::GetInstance().GetCallback(GamePlugInCallback::kDistrictEvent);
    }
    std::vector<std::string> events;
};

// Each text, duration and movie has its own value, so a log entry names the column it came from.
// The text ids exceed 16 bits and arrive reduced by 65536: 71003 becomes 5467 and 71004 becomes
// 5468.
tb_Mode_District6 ModeRow(uint8_t id, uint8_t resultNotice, uint16_t filter)
{
    tb_Mode_District6 row;
    row.id = id;
    row.startTextId = 71001;
    row.startSeconds = 5;
    row.secondTextId = 71002;
    row.secondSeconds = 6;
    row.namedTextId = 71003;
    row.namedSeconds = 7;
    row.resultTextId = 71004;
    row.resultSeconds = 8;
    row.resultNotice = resultNotice;
    row.startMovie = u"WM_Start";
    row.namedMovie = u"WM_Named";
    row.screenVideo = u"WM_Screen";
    // Two different schedules, so a test can tell which column was followed: resourcesId leads to
    // the gate and then the tower, noticeResourcesId to the tower alone.
    row.resourcesId = kScheduleKey;
    row.resourceFilter = filter;
    row.noticeResourcesId = kNoticeScheduleKey;
    return row;
}

// A name of "0" marks an unused place, and a duration of 0 a prefab without an end. names[i] and
// durations[i] belong together, so a skipped name takes its duration with it.
tb_Mode_Resources ResourcesRow(uint8_t id, std::array<const char16_t*, 3> names, std::array<uint16_t, 3> durations)
{
    tb_Mode_Resources row;
    row.id = id;
    for (size_t i = 0; i < names.size(); ++i)
        row.prefabNames[i] = names[i];
    row.durations = durations;
    // One position for all prefabs of the row. Its z of 30 is added to the entity's own: the
    // gate's 0 gives 30, the tower's 5 and 9 give 35 and 39.
    row.position = {10.0f, 20.0f, 30.0f};
    return row;
}

class WorldModeManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every table gets an empty file first, then two are overwritten with rows; in the other
        // order the rows would be lost.
        Testing::WriteEmptyTables(root);
        Testing::WriteTable<tb_Mode_District6>(
            root, "tb_Mode_District6", {ModeRow(kModeKey, 1, 0), ModeRow(kModeWithoutResultNotice, 0, 0)});
        Testing::WriteTable<tb_Mode_Resources>(
            root, "tb_Mode_Resources",
            {ResourcesRow(kScheduleKey, {u"0", u"WM_Gate", u"WM_Tower"}, {30, 10, 0}),
             ResourcesRow(kNoticeScheduleKey, {u"WM_Tower", u"0", u"0"}, {0, 0, 0})});
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        Vision::File.RemoveAllDataDirectories();
        Vision::File.AddDataDirectory(root.Path());
        // Both prefabs use this one model. The gate has one entity and the tower two, so the
        // entity count and the heights tell which of them stands.
        root.Write("Stone.model", "bbox 0 0 0 50 50 100\n");
        root.Write("WM_Gate.vprefab", "entity VisBaseEntity_cl Stone.model 0 0 0\n");
        root.Write("WM_Tower.vprefab", "entity VisBaseEntity_cl Stone.model 0 0 5\n"
                                       "entity VisBaseEntity_cl Stone.model 0 0 9\n");
        // The view goes in before Init and comes out after Release, so the manager has it through
        // its whole working time.
        modes.SetView(&view);
        modes.Init();
    }
    void TearDown() override
    {
        // Nothing stays pending for the frames of later tests.
        modes.DestroyInstance();
        modes.Init();
        modes.Release();
        // The manager is a singleton and outlives the fixture, while the view is a member of it;
        // the pointer must go before the view does.
        modes.SetView(nullptr);
        // Entities and loaded prefabs are global too. Left behind, they would add to the next
        // test's entity count or stand in for the files it writes under the same names.
        Vision::Game.RemoveAllEntities();
        VPrefabManager::GlobalManager().UnloadAll();
        Vision::File.RemoveAllDataDirectories();
    }

    // Only the view's answers change; the manager finds the maze when it next asks, so call this
    // before the Update that is to schedule.
    void EnterSpecialMaze()
    {
        view.mazeKind = CWorldModeManager::kSpecialMazeKind;
        view.mazeId = CWorldModeManager::kSpecialMazeId;
    }
    // Hands over a state message for kMode without applying it; that takes an Update. The info is
    // a local, gone before that Update, so the manager can't rely on the pointer after the call.
    void ReceiveState(uint8_t state, int64_t endTime = kNow + 600, const std::u16string& name = u"Ria")
    {
        const WorldModeStateInfo info{kMode, 0, endTime, state, name};
        modes.SetModeState(&info);
    }
    // A non-zero `named` selects the notice with the player's name, here Ash; zero selects the
    // plain result text. As with the state, an Update has to follow.
    void ReceiveResult(int32_t modeId, uint8_t named)
    {
        const WorldModeResultInfo info{modeId, 0, u"Ash", 0, named};
        modes.SetModeResult(&info);
    }
    // The z of the placed prefab's entities, in creation order; empty with nothing placed.
    std::vector<float> PlacedHeights() const
    {
        // Reads the prefab's own record rather than the engine's entity list, so entities removed
        // but not yet freed don't count. The cast holds because the test prefabs contain nothing
        // but VisBaseEntity_cl.
        std::vector<float> heights;
        if (const VPrefabInstanceInfo* record = modes.GetInstanceRecord())
            for (VisTypedEngineObject_cl* object : record->m_Instances)
                heights.push_back(static_cast<VisBaseEntity_cl*>(object)->GetPosition().z);
        return heights;
    }

    // Declared first and so destroyed last: the directory with the tables and prefabs outlives the
    // other members.
    Testing::TempDir root;
    RecordingView view;
    DistrictEventListener screens;
    CWorldModeManager& modes = CWorldModeManager::GetInstance();
};

TEST_F(WorldModeManagerTest, TheStartInADistrictShowsItsNoticeMovieAlarmAndScreenVideo)
{
    ReceiveState(0);
    // Receiving only marks the message as pending; the calls below come from Update.
    EXPECT_EQ(modes.GetPending(), CWorldModeManager::kStatePending);
    modes.Update();
    // The order counts: the old notice is deleted before the new one is set, or the deletion would
    // take the new one away.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"alarm on", "delete notice", "notice text5465 5", "movie WM_Start"}))
        << "the start text id is used as 16 bits: 71001 & 0xffff = 5465";
    EXPECT_EQ(screens.events, (std::vector<std::string>{"1:WM_Screen"}));
    EXPECT_TRUE(modes.IsApplied());
    EXPECT_EQ(modes.GetPending(), CWorldModeManager::kNothingPending);
    EXPECT_EQ(modes.GetCurrentSlot(), CWorldModeManager::kNoSlot) << "no prefab outside the special maze";
}

// An Update without the panel must keep the message, not drop it: the second Update applies it
// although nothing was received in between.
TEST_F(WorldModeManagerTest, AMessageBeforeThePanelWaitsForIt)
{
    view.panel = false;
    ReceiveState(0);
    modes.Update();
    EXPECT_TRUE(view.calls.empty());
    EXPECT_FALSE(modes.IsApplied());
    view.panel = true;
    modes.Update();
    EXPECT_TRUE(modes.IsApplied());
    EXPECT_EQ(view.calls.front(), "alarm on");
}

TEST_F(WorldModeManagerTest, WithoutPresentationTheStartShowsOnlyTheAlarm)
{
    view.presentation = false;
    ReceiveState(4);
    modes.Update();
    // Not even "delete notice" is called: without presentation the notice step is left out as a
    // whole, while the alarm doesn't depend on it.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"alarm on"}));
    EXPECT_TRUE(screens.events.empty()) << "the screens' video is for the start only";
}

TEST_F(WorldModeManagerTest, TheRunningStateSchedulesInTheSpecialMazeWithoutNoticeOrMovie)
{
    EnterSpecialMaze();
    ReceiveState(1);
    modes.Update();
    EXPECT_EQ(view.calls, (std::vector<std::string>{"alarm on"}));
    EXPECT_TRUE(screens.events.empty());
    // The row's first name is "0": the second prefab, with its own duration, is slot 0, placed at once at the
    // row's position.
    EXPECT_EQ(modes.GetSlot(0).prefabName, u"WM_Gate");
    // The 10 is the second duration of the row. Had the slots been packed without their durations,
    // the gate would have got the 30 that belongs to the skipped "0".
    EXPECT_EQ(modes.GetSlot(0).endTime, kNow + 10);
    EXPECT_EQ(modes.GetSlot(1).prefabName, u"WM_Tower");
    // The tower's duration is 0, which means no end rather than an end at once.
    EXPECT_TRUE(modes.GetSlot(1).noEnd);
    EXPECT_TRUE(modes.GetSlot(2).prefabName.empty());
    EXPECT_EQ(modes.GetCurrentSlot(), 0);
    EXPECT_EQ(PlacedHeights(), (std::vector<float>{30.0f}));
}

TEST_F(WorldModeManagerTest, TheScheduleRemovesEachPrefabAtItsEndAndPlacesTheNextOneFrameLater)
{
    EnterSpecialMaze();
    ReceiveState(1);
    modes.Update();
    ASSERT_EQ(Vision::Game.GetEntityCount(), 1);
    // One second before the end; together with the check at kNow + 10 this fixes the end as the
    // first second without the prefab.
    view.now = kNow + 9;
    modes.Update();
    EXPECT_EQ(Vision::Game.GetEntityCount(), 1) << "before its end";
    view.now = kNow + 10;
    modes.Update();
    // Removal is deferred by the engine: the entity count drops only once the removed entities are
    // freed.
    Vision::Game.FreeRemovedEntities();
    EXPECT_EQ(Vision::Game.GetEntityCount(), 0) << "removed at its end";
    EXPECT_TRUE(modes.GetSlot(0).expired);
    EXPECT_EQ(modes.GetCurrentSlot(), 0) << "kept current until the next frame";
    // The clock stands still here, so it is the extra frame and not elapsed time that brings the
    // next slot.
    modes.Update();
    EXPECT_EQ(modes.GetCurrentSlot(), 1);
    EXPECT_EQ(PlacedHeights(), (std::vector<float>{35.0f, 39.0f}));
    view.now = kNow + 100000;
    modes.Update();
    EXPECT_EQ(modes.GetCurrentSlot(), 1) << "a prefab without an end stays";
}

TEST_F(WorldModeManagerTest, ANewScheduleRemovesTheRunningPrefabAndPlacesItsFirstOnTheNextFrame)
{
    EnterSpecialMaze();
    ReceiveState(1);
    modes.Update();
    // State 2 follows noticeResourcesId. The gate of the first schedule still stands, so this
    // Update only removes it, fills the slots anew and leaves the switch pending; the tower comes
    // with the following Update.
    ReceiveState(2);
    modes.Update();
    Vision::Game.FreeRemovedEntities();
    EXPECT_EQ(Vision::Game.GetEntityCount(), 0);
    EXPECT_TRUE(modes.IsSwitchPending());
    EXPECT_EQ(modes.GetSlot(0).prefabName, u"WM_Tower") << "the named notice's schedule";
    modes.Update();
    EXPECT_FALSE(modes.IsSwitchPending());
    EXPECT_EQ(PlacedHeights(), (std::vector<float>{35.0f, 39.0f}));
}

// The play scene leaves between the switch and its next frame: the switch goes with the removed prefab, so the
// next schedule's first prefab stands once, not twice.
TEST_F(WorldModeManagerTest, ASwitchCutShortByLeavingTheSceneDoesNotPlaceTheNextFirstPrefabTwice)
{
    EnterSpecialMaze();
    ReceiveState(1);
    modes.Update();
    ReceiveState(2);
    modes.Update();
    ASSERT_TRUE(modes.IsSwitchPending());
    // Stands for leaving the scene, in the frame between the removal of the gate and the placing
    // of the tower.
    modes.DestroyInstance();
    EXPECT_FALSE(modes.IsSwitchPending());
    ReceiveState(1);
    modes.Update();
    // With nothing standing, the first Update already places the gate. A switch left over from
    // before would make this second one place it again, giving two entities.
    modes.Update();
    Vision::Game.FreeRemovedEntities();
    EXPECT_EQ(Vision::Game.GetEntityCount(), 1) << "the gate once";
    EXPECT_EQ(PlacedHeights(), (std::vector<float>{30.0f}));
}

TEST_F(WorldModeManagerTest, TheNamedNoticeNamesThePlayerAndPlaysItsMovie)
{
    ReceiveState(2, kNow + 600, u"Ria");
    modes.Update();
    EXPECT_EQ(view.calls,
              (std::vector<std::string>{"alarm on", "delete notice", "notice text5467(Ria) 7", "movie WM_Named"}));
    // Kind 0 with an empty text, in contrast to the "1:WM_Screen" of the start.
    EXPECT_EQ(screens.events, (std::vector<std::string>{"0:"})) << "the screens stop in a district";
}

TEST_F(WorldModeManagerTest, AResultWithoutItsNoticeFlagHidesTheAlarmRemovesThePrefabAndShowsNothing)
{
    EnterSpecialMaze();
    ReceiveState(1);
    modes.Update();
    // Drops the "alarm on" of the running state, so that the log holds the result's calls alone.
    view.calls.clear();
    // The result names another mode than the running one, and the prefab of the running mode goes
    // all the same.
    ReceiveResult(kModeWithoutResultNotice, 0);
    modes.Update();
    Vision::Game.FreeRemovedEntities();
    EXPECT_EQ(view.calls, (std::vector<std::string>{"alarm off"}));
    EXPECT_EQ(Vision::Game.GetEntityCount(), 0);
    EXPECT_EQ(modes.GetCurrentSlot(), CWorldModeManager::kNoSlot);
}

// The filter decides about the schedule only: 0 lets every result schedule, 1 just a named one, 2
// just an unnamed one. The notice appears in all four cases.
TEST_F(WorldModeManagerTest, AResultNoticeOfItsFlagShowsTheResultTextByTheFilter)
{
    const struct
    {
        const char* name;
        uint16_t filter;
        uint8_t named;
        bool schedules;
    } kCases[] = {{"always, unnamed", 0, 0, true}, {"named only, unnamed", 1, 0, false},
                  {"unnamed only, unnamed", 2, 0, true}, {"unnamed only, named", 2, 1, false}};
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.name);
        // Just this table is rewritten, with the case's filter; the other files are still those of
        // SetUp, and LoadAll reads the whole set again.
        Testing::WriteTable<tb_Mode_District6>(root, "tb_Mode_District6", {ModeRow(kModeKey, 1, c.filter)});
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        // Clears the slot of the case before; otherwise a case that must not schedule could still
        // find slot 0 current.
        modes.DestroyInstance();
        EnterSpecialMaze();
        view.calls.clear();
        ReceiveResult(kMode, c.named);
        modes.Update();
        EXPECT_EQ(view.calls.front(), "alarm off");
        // The third call, behind the alarm and the deletion of the old notice. Ids and seconds are
        // those of namedTextId or resultTextId.
        EXPECT_EQ(view.calls[2], c.named ? "notice text5467(Ash) 7" : "notice text5468 8");
        EXPECT_EQ(modes.GetCurrentSlot(), c.schedules ? 0 : CWorldModeManager::kNoSlot);
    }
}

// Whole minutes, rounded down and then raised to 1: 179 seconds give 2, 59 seconds give 0 and so
// 1. The 1 also stands for "not running", which is why IsModeRunning is checked beside it.
TEST_F(WorldModeManagerTest, TheRemainingMinutesAreAtLeastOne)
{
    const struct
    {
        const char* name;
        int64_t now;
        int64_t endTime;
        bool applied;
        int32_t minutes;
        bool running;
    } kCases[] = {{"clock not set", 0, kNow + 600, true, 1, false},
                  {"not applied", kNow, kNow + 600, false, 1, false},
                  {"ten minutes", kNow, kNow + 600, true, 10, true},
                  {"two and a bit", kNow, kNow + 179, true, 2, true},
                  {"under a minute", kNow, kNow + 59, true, 1, true},
                  {"at the end", kNow, kNow, true, 1, false},
                  {"past the end", kNow, kNow - 300, true, 1, false}};
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.name);
        // A new message makes the manager unapplied again, so the case without an Update isn't
        // helped by the one before it.
        ReceiveState(1, c.endTime);
        if (c.applied) modes.Update();
        view.now = c.now;
        EXPECT_EQ(modes.GetRemainingMinutes(), c.minutes);
        EXPECT_EQ(modes.IsModeRunning(), c.running);
        // Back to the normal clock, as the next case's Update runs before that case sets its own.
        view.now = kNow;
    }
}

// No Update is needed: the status text follows the message as soon as it is received. Mode 99 has
// no row and still gets the ordinary 37007.
TEST_F(WorldModeManagerTest, TheStatusTextFollowsTheStateAndTheResultNoticeFlag)
{
    const struct
    {
        int32_t modeId;
        uint8_t state;
        uint16_t textId;
    } kCases[] = {{kMode, 0, 37007}, {kMode, 4, 37007}, {kModeWithoutResultNotice, 1, 37026},
                  {99, 0, 37007}, {kMode, 2, 37025}, {kMode, 3, 37025}};
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(std::to_string(c.modeId) + "/" + std::to_string(c.state));
        const WorldModeStateInfo info{c.modeId, 0, kNow, c.state, u""};
        modes.SetModeState(&info);
        EXPECT_EQ(modes.GetStatusTextId(), c.textId);
    }
}

TEST_F(WorldModeManagerTest, NullRecordsAndAMissingRowChangeNothing)
{
    modes.SetModeState(nullptr);
    modes.SetModeResult(nullptr);
    EXPECT_EQ(modes.GetPending(), CWorldModeManager::kNothingPending);
    // A missing row is reported as -1 by both calls instead of being read.
    EXPECT_EQ(modes.ShowModeNotice(nullptr, true, u"Ria", true), -1);
    EXPECT_EQ(modes.ScheduleResources(nullptr), -1);
    // Without a text no event is raised at all, not even one with an empty text.
    modes.RaiseDistrictEvent(CWorldModeManager::kPlayVideo, nullptr);
    EXPECT_TRUE(screens.events.empty());
    // State 0 of a mode without a row: the alarm needs no row and goes on, while notice, movie and
    // screen video are left out.
    const WorldModeStateInfo unknown{99, 0, kNow, 0, u""};
    modes.SetModeState(&unknown);
    modes.Update();
    EXPECT_EQ(view.calls, (std::vector<std::string>{"alarm on"}));
}
} // namespace
