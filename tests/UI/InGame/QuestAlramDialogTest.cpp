// The quest tracker over the shipped "questalarm" movie: seven tracked episodes at most, the temporary entry of an
// untracked episode's progress and its replacement, the per-frame pass at most every 0.2 s and its wait for the
// zone, the route over the warp table with its first portal as target, the distance and angle filters of the
// navigation, the compass's missing portal, the requests of the add button, the hidden quest's one count, the
// entries each way out of the tracker destroys, and a route through a maze's portal and event box whose last
// step aims at the condition the entry shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/System/QuestUiHost.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "GameClient/UI/Quest/QuestAlramDialog_cl.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/ProtocolPeer.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
// Episodes 9301 to 9308; 9301's condition counts to 5 and leads to district 3 through districts 1 and 2; 9302's
// leads to the event box in district 2; a far portal stands 20 m from the start.
constexpr uint32_t kTrackerFirst = 9301;
// Episodes 9303 to 9308 get table rows but no condition. They only fill places in the tracker.
constexpr uint32_t kTrackerSecond = 9302;
// SetUp hangs condition 901 on episode 9301 and 902 on 9302, so naming a condition to the tracker
// picks out exactly one episode.
constexpr uint32_t kTrackerCounted = 901;
constexpr uint32_t kTrackerToBox = 902;
constexpr int32_t kTrackerPortalAB = 11;
constexpr int32_t kTrackerPortalBC = 12;
// SetUp adds no box for this portal. The test of the distance and angle filters places it itself,
// because there its position matters.
constexpr int32_t kTrackerFarPortal = 13;
constexpr int32_t kTrackerGoalBox = 77;

// Every row gets the goal count 5 and goal box 77, whichever kind of navigation it asks for.
// RouteCondition below starts from such a row and then overwrites the box.
tb_Quest_Condition TrackerCondition(uint32_t id, uint8_t kind, uint32_t naviKind, uint32_t district)
{
    tb_Quest_Condition row;
    row.id = id;
    row.titleTextId = id;
    row.questKind = kind;
    row.goalCount = 5;
    row.naviKind = naviKind;
    row.naviDistrict = district;
    row.naviEventBoxId = kTrackerGoalBox;
    return row;
}

// Fills only the district side of a warp row and leaves the maze and sector fields at their
// defaults. The portal id is narrowed to 16 bits, so an id used here has to stay below 65536.
tb_Navigation_Warpmap TrackerWarp(uint32_t id, int32_t portal, uint16_t from, uint16_t to)
{
    tb_Navigation_Warpmap row{};
    row.id = id;
    row.portalId = static_cast<uint16_t>(portal);
    row.sourceDistrict = from;
    row.destDistrict = to;
    return row;
}

// Sets up two short quests and the warps that lead to them. The quest book, the zone state, the
// event boxes and the environment callbacks are process-wide, so whatever a test changes in them
// has to be put back in TearDown or it reaches the next test.
class QuestAlramDialogTest : public Testing::DialogFixture<QuestAlramDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        std::vector<tb_Quest_Episode> episodes;
        std::vector<tb_Quest_Script> scripts;
        // Eight episodes are one more than the tracker takes. Each uses its own id as script id,
        // so episode 9301 is titled "Episode 9301".
        for (uint32_t id = kTrackerFirst; id < kTrackerFirst + 8; ++id)
        {
            tb_Quest_Episode row;
            row.id = id;
            row.questScriptId = id;
            episodes.push_back(row);
            tb_Quest_Script script;
            script.id = id;
            script.title = u"Episode " + OS::Utf8ToUtf16(std::to_string(id));
            scripts.push_back(script);
        }
        episodes[0].questIds[0] = kTrackerCounted;
        episodes[1].questIds[0] = kTrackerToBox;
        // TrackerCondition uses the condition's id as its title text id, so the script row must
        // carry the same id to be found. Condition 902 has no script row.
        tb_Quest_Script condition;
        condition.id = kTrackerCounted;
        condition.title = u"Reeds";
        condition.texts[0] = u"Cut five reeds";
        scripts.push_back(condition);
        tables.ReplaceTable<tb_Quest_Episode>("tb_Quest_Episode", episodes);
        tables.ReplaceTable<tb_Quest_Script>("tb_Quest_Script", scripts);
        // From district 1 the first goal is two warps away, in district 3, and the second is one
        // warp away, at the event box in district 2.
        tables.ReplaceTable<tb_Quest_Condition>(
            "tb_Quest_Condition",
            {TrackerCondition(kTrackerCounted, 3, QuestAlram::kNaviDistrict, 3),
             TrackerCondition(kTrackerToBox, 0, QuestAlram::kNaviEventBox, 2)});
        // The rows chain district 1 to 2 and 2 to 3. There is no direct row from 1 to 3, so a
        // route to district 3 has to use both portals.
        tables.ReplaceTable<tb_Navigation_Warpmap>(
            "tb_Navigation_Warpmap", {TrackerWarp(1, kTrackerPortalAB, 1, 2), TrackerWarp(2, kTrackerPortalBC, 2, 3)});
        // A fatal failure leaves SetUp here. GoogleTest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(ConnectPeer());
        // The quest book's records point into the tables, so it is emptied after the tables have
        // been replaced and before any test accepts an episode.
        quests.ClearQuestData();
        WorldResourceHandler& world = WorldResourceHandler::GetInstance();
        // For a district the current world id is the district's number, so each route starts in
        // district 1 unless a test writes another id.
        world.m_zoneKind = 0;
        world.m_currentWorldId = 1;
        for (const int32_t id : {kTrackerPortalAB, kTrackerPortalBC, kTrackerGoalBox})
            AddBox(id, hkvVec3(0, 0, 0));
    }
    // Undoes the changes to shared state in the derived fixture first and leaves the base
    // fixture's own teardown for last, the reverse of SetUp.
    void TearDown() override
    {
        // Tests swap these callbacks for lambdas of their own. The replacements leave the next
        // test with no active play scene and no current sector.
        GetUIEnvironment().isPlaySceneActive = [] { return false; };
        GetUIEnvironment().currentSectorId = [] { return -1; };
        VGamePlugInSceneManager::GetInstance().ClearEventBoxes();
        WorldResourceHandler::GetInstance().m_zoneKind = 0;
        WorldResourceHandler::GetInstance().m_currentWorldId = 0;
        quests.ClearQuestData();
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }

    // Creates the box as a portal whatever the id is used for, goal boxes included. A test that
    // needs another type changes it through the returned reference.
    static VEventBox& AddBox(int32_t id, const hkvVec3& position)
    {
        auto box = std::make_unique<VEventBox>();
        box->m_id = id;
        box->m_type = VEventBox::kPortal;
        box->SetPosition(position);
        // The reference is taken before the pointer is moved. Moving a unique_ptr passes on
        // ownership but leaves the box where it is, so the reference holds for as long as the
        // scene manager keeps the box.
        VEventBox& added = *box;
        VGamePlugInSceneManager::GetInstance().AddEventBox(std::move(box));
        return added;
    }
    // Writes the tracked flag straight into the quest book's record. That alone puts nothing in
    // the tracker: the tests call AddQuestAlram or UpdateQuestAlram themselves.
    EpisodeInfo& Accept(uint32_t id, uint8_t tracked)
    {
        EpisodeInfo* episode = quests.AddEpisode(id, CQuestMgr::kEpisodeProgress);
        EXPECT_NE(episode, nullptr) << id;
        episode->tracked = tracked;
        return *episode;
    }
    std::vector<std::vector<std::string>> Of(const std::string& function) const
    {
        return Calls(QuestAlramDialog_cl::kRootClip, function);
    }
    // With no call recorded there is no last element to take, so a marker text comes back and a
    // failed comparison says what went wrong.
    std::vector<std::string> Last(const std::string& function) const
    {
        const auto calls = Of(function);
        return calls.empty() ? std::vector<std::string>{"(not called)"} : calls.back();
    }
    // Runs one per-frame pass by hand. The time is absolute, not a step, so a test controls the
    // gap between passes by the values it gives.
    void PassAt(float seconds) const
    {
        Vision::GetTimer()->SetTime(seconds);
        IVisCallbackDataObject_cl data(&Vision::Callbacks.OnUpdateSceneBegin);
        Dialog()->OnHandleCallback(&data);
    }
    // Returns pairs of episode id and on/off flag from the tracking requests sent so far and
    // ignores other messages. Tests also call it just to discard what was sent earlier.
    std::vector<std::pair<uint32_t, uint32_t>> HelperRequests()
    {
        std::vector<std::pair<uint32_t, uint32_t>> requests;
        for (const Testing::PeerMessage& message : Testing::SentBeforeMarker(socket, Peer()))
            if (message.Main() == 21 && message.Sub() == 9)
            {
                // The message holds the flag before the id, the reverse of the pair. The flag is
                // read in a statement of its own because C++ does not fix the order in which call
                // arguments are evaluated.
                Testing::PeerReader reader = message.Reader();
                const uint32_t on = reader.U8();
                requests.emplace_back(reader.U32(), on);
            }
        return requests;
    }

    const Testing::CharacterTables tables{{}};
    // Members are constructed in the order they are declared. The local player is made with this
    // object manager, so the manager has to stand before it.
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "Rowan");
    CQuestMgr& quests = CQuestMgr::GetInstance();
    Testing::LogCapture& log = CaptureLog();
};

TEST_F(QuestAlramDialogTest, AnEighthTrackedEpisodeIsNotAddedNorIsOneTwice)
{
    QuestAlramDialog_cl* tracker = Dialog();
    ASSERT_NE(tracker, nullptr);
    ASSERT_TRUE(tracker->HasMovieValue(QuestAlramDialog_cl::kRootClip));
    for (uint32_t id = kTrackerFirst; id < kTrackerFirst + 8; ++id)
        tracker->AddQuestAlram(Accept(id, 1));
    EXPECT_EQ(tracker->GetTrackedEntries().size(), QuestAlramDialog_cl::kMaxTrackedEpisodes);
    EXPECT_FALSE(tracker->IsShown(kTrackerFirst + 7));
    tracker->AddQuestAlram(*quests.FindQuest(kTrackerFirst));
    EXPECT_EQ(tracker->GetTrackedEntries().size(), QuestAlramDialog_cl::kMaxTrackedEpisodes);
    // Seven calls for nine attempts: neither the eighth episode nor the repeated first one reached
    // the movie.
    EXPECT_EQ(Of("AddQuestAlarm").size(), 7u);
    EXPECT_EQ(Of("AddQuestAlarm").front(),
              (std::vector<std::string>{std::to_string(kTrackerFirst), "0", "Episode 9301", "false", "0", "false"}));
    EXPECT_EQ(tracker->GetTemporaryEntry(), nullptr) << "tracked episodes have no temporary entry";
}

// UpdateQuestAlram takes a condition id, and the tracker finds the episode that holds it. Since
// neither episode is tracked, each shows in the single temporary place and the tracked list stays
// empty.
TEST_F(QuestAlramDialogTest, ProgressOfAnUntrackedEpisodeShowsATemporaryEntryThatTheNextOneReplaces)
{
    QuestAlramDialog_cl* tracker = Dialog();
    ASSERT_NE(tracker, nullptr);
    Accept(kTrackerFirst, 0);
    Accept(kTrackerSecond, 0);
    // The progress goes into the quest book before the tracker is told. The entry reads it from
    // there, which gives the bar its 2 out of the row's goal of 5.
    quests.SetConditionInfo(kTrackerCounted, 2);
    tracker->UpdateQuestAlram(kTrackerCounted, false);
    ASSERT_NE(tracker->GetTemporaryEntry(), nullptr);
    EXPECT_EQ(tracker->GetTemporaryEntry()->GetEpisodeId(), kTrackerFirst);
    EXPECT_EQ(Last("AddQuestAlarm")[3], "true") << "shown as temporary";
    EXPECT_EQ(Last("SetConditionInfo"),
              (std::vector<std::string>{std::to_string(kTrackerFirst), "Reeds", "Cut five reeds", "true", "", "", "0"}));
    EXPECT_EQ(Last("SetProgressBar"), (std::vector<std::string>{std::to_string(kTrackerFirst), "2", "5"}));
    EXPECT_TRUE(tracker->GetTrackedEntries().empty());

    // Condition 902 belongs to episode 9302, so its entry takes the temporary place from that of
    // 9301.
    tracker->UpdateQuestAlram(kTrackerToBox, false);
    ASSERT_NE(tracker->GetTemporaryEntry(), nullptr);
    EXPECT_EQ(tracker->GetTemporaryEntry()->GetEpisodeId(), kTrackerSecond) << "replaced";
    // The reason for the removal is handed on to the movie, where it arrives as the "1" after the
    // episode id.
    tracker->RemoveQuestAlram(kTrackerSecond, QuestAlramDialog_cl::kRemovedCompleted);
    EXPECT_EQ(tracker->GetTemporaryEntry(), nullptr);
    EXPECT_EQ(Last("RemoveAlram"), (std::vector<std::string>{std::to_string(kTrackerSecond), "1"}));
}

// The gap is measured from the last pass that ran, not from the last call. After 10.0 the call at
// 10.1 is too early and 10.25 runs; 10.35 is only 0.1 s after that, and 10.5 runs again.
TEST_F(QuestAlramDialogTest, ThePassRunsAtMostEveryFifthOfASecondAndWaitsInAMazeForItsSector)
{
    QuestAlramDialog_cl* tracker = Dialog();
    ASSERT_NE(tracker, nullptr);
    GetUIEnvironment().isPlaySceneActive = [] { return true; };
    WorldResourceHandler::GetInstance().m_zoneKind = 1;
    // An unready tracker has to wait for the zone. The entries are still arranged on each pass
    // that runs, but the quest list is not built until the sector is known.
    tracker->SetReady(false);
    for (const float at : {10.0f, 10.1f, 10.25f, 10.35f, 10.5f})
        PassAt(at);
    EXPECT_EQ(Of("ArrangeQuestAlram").size(), 3u) << "at 10.0, 10.25 and 10.5";
    EXPECT_FALSE(tracker->IsReady()) << "no sector yet";
    EXPECT_TRUE(Of("ClearAllAlram").empty());

    GetUIEnvironment().currentSectorId = [] { return 4; };
    // This is 0.3 s after the pass at 10.5, so the interval lets it through and the sector that is
    // now known decides the outcome.
    PassAt(10.8f);
    EXPECT_TRUE(tracker->IsReady());
    EXPECT_EQ(Of("ClearAllAlram").size(), 1u) << "the quest list is built once the zone is ready";
    EXPECT_EQ(Of("ClearAllMissionAlram").size(), 1u);

    GetUIEnvironment().isPlaySceneActive = [] { return false; };
    tracker->SetReady(false);
    // The pass comes 0.7 s after the last one and the sector is still 4, so only the inactive play
    // scene can keep the tracker unready.
    PassAt(11.5f);
    EXPECT_FALSE(tracker->IsReady()) << "outside an active play scene nothing happens";
}

// A route has one step per district crossed and a last one in the target district. Two warps
// therefore make three steps, and the entry aims at the portal of the step it stands on, here
// portal 11.
TEST_F(QuestAlramDialogTest, ARouteOverTwoWarpsHasThreeStepsAndAimsAtTheFirstPortal)
{
    QuestAlramDialog_cl* tracker = Dialog();
    ASSERT_NE(tracker, nullptr);
    tracker->AddQuestAlram(Accept(kTrackerFirst, 1));
    ASSERT_EQ(tracker->GetTrackedEntries().size(), 1u);
    const QuestAlram& entry = *tracker->GetTrackedEntries().front();
    ASSERT_EQ(entry.GetPath().size(), 3u) << "district 1, district 2, district 3";
    ASSERT_NE(entry.GetTarget(), nullptr);
    EXPECT_EQ(entry.GetTarget()->GetID(), kTrackerPortalAB);
    EXPECT_EQ(entry.GetArrowType(), QuestAlram::kArrowToTarget);
    EXPECT_EQ(Last("SetArrowType"), (std::vector<std::string>{std::to_string(kTrackerFirst), "0", "1"}));
    EXPECT_EQ(Last("SetExcutableAlram"), (std::vector<std::string>{std::to_string(kTrackerFirst), "true"}));

    WorldResourceHandler::GetInstance().m_currentWorldId = 3;
    // The world id was written straight into the handler, so the test itself asks for the routes
    // to be found again. The last argument of SetArrowType then changes from "1" on the way to "2"
    // in district 3.
    tracker->RebuildAllNavigation();
    EXPECT_EQ(Last("SetArrowType"), (std::vector<std::string>{std::to_string(kTrackerFirst), "0", "2"}))
        << "in the target district";
}

// The player's entering a quest box (box type 9), and leaving it alike, moves on in a maze the tracked entry whose
// current step warps through that box; a box of no step moves nothing.
TEST_F(QuestAlramDialogTest, AQuestBoxMovesOnTheEntryWhoseStepWarpsThroughItOnEnteringAndOnLeaving)
{
    QuestAlramDialog_cl* tracker = Dialog();
    ASSERT_NE(tracker, nullptr);
    tracker->AddQuestAlram(Accept(kTrackerSecond, 1));
    ASSERT_EQ(tracker->GetTrackedEntries().size(), 1u);
    QuestAlram& entry = *tracker->GetTrackedEntries().front();
    constexpr int32_t kQuestBox = 31;
    constexpr int32_t kOtherQuestBox = 32;
    // AddBox makes portals, so the type is overwritten through the returned reference. Both boxes
    // are quest boxes, so only the id tells them apart.
    for (const int32_t id : {kQuestBox, kOtherQuestBox})
        AddBox(id, hkvVec3(0, 0, 0)).m_type = VEventBox::kQuest;
    // The leading true marks a step that leaves through a warp, followed by the warp's kind and
    // box id. The last step of a path has false and no warp.
    const QuestNaviStep throughTheBox{true, {QuestNaviWarp::kEventBox, kQuestBox}, {}};
    // Two steps in a row use the same box, so entering it moves the entry from step 0 to 1 and
    // leaving it from 1 to 2. With a single such step the second collision would have nothing to
    // match.
    entry.SetPath({throughTheBox, throughTheBox, {false, {}, {}}});
    GameWorldManager& world = GameWorldManager::GetInstance();
    world.Init(nullptr);
    WorldResourceHandler::GetInstance().m_zoneKind = GameWorldManager::kMaze;
    VGamePlugInSceneManager& plugin = VGamePlugInSceneManager::GetInstance();
    plugin.FireCollision(plugin.FindEventBox(kOtherQuestBox), true);
    EXPECT_EQ(entry.GetStepIndex(), 0u) << "a box no step warps through";
    plugin.FireCollision(plugin.FindEventBox(kQuestBox), true);
    EXPECT_EQ(entry.GetStepIndex(), 1u) << "entering the box";
    plugin.FireCollision(plugin.FindEventBox(kQuestBox), false);
    EXPECT_EQ(entry.GetStepIndex(), 2u) << "leaving it";
    // Between Init and here stand only EXPECT checks, which do not end the test when they fail, so
    // the world manager is always shut down again.
    world.DeInit();
}

// Builds an entry of its own outside the tracker, so that its path, the player's position and the
// turning angle are all set by the test.
TEST_F(QuestAlramDialogTest, TheDistanceIsRedrawnPerMetreAndTheAnglePerFiveDegrees)
{
    QuestAlramDialog_cl* tracker = Dialog();
    ASSERT_NE(tracker, nullptr);
    Accept(kTrackerSecond, 1);
    quests.SetConditionInfo(kTrackerToBox, 0);
    QuestAlram entry(kTrackerSecond, static_cast<int32_t>(kTrackerToBox), tracker->GetMovieValue(QuestAlramDialog_cl::kRootClip));
    // Positions are in hundredths of a metre, so 2000 is 20 m from the start. At x = 1060 the
    // remaining 940 are 9.4 m, and at 1010 the remaining 990 are 9.9 m.
    AddBox(kTrackerFarPortal, hkvVec3(2000.0f, 0.0f, 0.0f));
    entry.SetPath({{true, {QuestNaviWarp::kPortal, kTrackerFarPortal}, {}}, {false, {}, {}}});
    const hkvVec3 camera(0.0f, 0.0f, 0.0f);
    // The counts are running totals, because the recorded movie calls are not cleared between
    // steps. A number that stays the same means the step drew nothing.
    struct Step
    {
        float x;
        float yaw;
        size_t distances;
        size_t angles;
    };
    // 20 m away the arrow turns on; 9.4 m shows "9m" on a portal step; 9.9 m is within the metre; 4 degrees of
    // turning are within the filter, 5 are not.
    for (const Step& step : {Step{0.0f, 100.0f, 1, 1}, Step{1060.0f, 100.0f, 2, 1}, Step{1010.0f, 100.0f, 2, 1},
                             Step{1010.0f, 104.0f, 2, 1}, Step{1010.0f, 105.0f, 2, 2}})
    {
        // The angle is compared with the one last drawn, not the one last given. 104 is 4 degrees
        // from the drawn 100 and is dropped; 105 is only 1 degree from 104 but 5 from 100, so it
        // is drawn.
        entry.UpdateNavigation(hkvVec3(step.x, 0.0f, 0.0f), step.yaw, camera);
        EXPECT_EQ(Of("SetTargetDistance").size(), step.distances) << step.x << " " << step.yaw;
        const auto angles = Of("SetArrowAngle");
        EXPECT_EQ(angles.size(), step.angles) << step.x << " " << step.yaw;
        // Checks the angles of all steps so far: the movie has to get a whole turn as 0 to 359,
        // never a negative value or 360.
        for (const auto& angle : angles)
        {
            const int32_t degrees = std::stoi(angle[1]);
            EXPECT_TRUE(degrees >= 0 && degrees < 360) << degrees;
        }
    }
    EXPECT_EQ(Of("SetTargetDistance").front()[1], "20m");
    EXPECT_EQ(Of("SetTargetDistance").back()[1], "9m");
    EXPECT_EQ(entry.GetArrowType(), QuestAlram::kArrowToTarget) << "a portal step keeps its arrow close by";
}

TEST_F(QuestAlramDialogTest, TheCompassLogsAPortalTheSceneDoesNotHave)
{
    QuestAlramDialog_cl* tracker = Dialog();
    ASSERT_NE(tracker, nullptr);
    Accept(kTrackerSecond, 1);
    // Only the boxes in the scene go; the warp table still names portal 11 as the way from
    // district 1 to 2. The route is therefore found, and it is the search for its box that fails
    // and logs the id.
    VGamePlugInSceneManager::GetInstance().ClearEventBoxes();
    EXPECT_EQ(tracker->QuestNavi(kTrackerSecond, {1, 0, 0, 0}), nullptr);
    EXPECT_TRUE(log.Contains("QuestNavi>> Not exist portal ID : 11"));
}

// The button passes the episode to add and the one it should replace, where 0 means none. Only an
// episode that is in the tracker is released, and its request goes out before the one for the new
// episode.
TEST_F(QuestAlramDialogTest, TheAddButtonReleasesATrackedEpisodeFirstAndOnlyThen)
{
    QuestAlramDialog_cl* tracker = Dialog();
    ASSERT_NE(tracker, nullptr);
    tracker->AddQuestAlram(Accept(kTrackerFirst, 1));
    // Discards whatever adding the entry may have sent, so that the first case sees only its own
    // requests.
    HelperRequests();
    struct Case
    {
        double replaced;
        std::vector<std::pair<uint32_t, uint32_t>> sent;
    };
    // Episode 9301 is the tracked one, so replacing it sends two requests. 9306 is not tracked, so
    // the third case sends the same single request as the first.
    for (const Case& c : {Case{0.0, {{kTrackerSecond, 1}}},
                          Case{static_cast<double>(kTrackerFirst), {{kTrackerFirst, 0}, {kTrackerSecond, 1}}},
                          Case{static_cast<double>(kTrackerFirst + 5), {{kTrackerSecond, 1}}}})
    {
        Container()->CallExternal("onClickQuestAddAlramBtn",
                                  {ScaleformScriptArg(static_cast<double>(kTrackerSecond)), ScaleformScriptArg(c.replaced)});
        EXPECT_EQ(HelperRequests(), c.sent) << "replacing " << c.replaced;
    }
}

TEST_F(QuestAlramDialogTest, TheHiddenQuestShowsItsCountOnceWhetherTheListOrThePanelShowsIt)
{
    QuestAlramDialog_cl* tracker = Dialog();
    ASSERT_NE(tracker, nullptr);
    tb_Event_Condition hidden{};
    hidden.id = 7001;
    hidden.goal = 3;
    tables.ReplaceTable<tb_Event_Condition>("tb_Event_Condition", {hidden});
    // The quest starts and counts to 2 while its display is deferred. The two cases below then
    // choose the path that shows it.
    quests.SetHiddenQuestDeferred(true);
    quests.StartHiddenQuest(7001);
    quests.UpdateHiddenQuest(7001, 2);
    quests.SetHiddenQuestDeferred(false);
    ASSERT_TRUE(quests.IsHiddenQuestRunning());
    struct Case
    {
        const char* path;
        void (*show)(QuestAlramDialog_cl&, const HiddenQuestInfo&);
    };
    const Case cases[] = {
        {"the tracker's list", [](QuestAlramDialog_cl& t, const HiddenQuestInfo&) { t.RefreshQuestAlram(); }},
        {"the panel's effect", [](QuestAlramDialog_cl&, const HiddenQuestInfo& q) { QuestUiHost::GetInstance().ShowHiddenQuest(q); }},
    };
    for (const Case& c : cases)
    {
        // Both counts are taken just before the call, so each case checks exactly one more of
        // either, whatever was drawn earlier.
        const size_t shown = Of("ShowHiddenQuestAlram").size();
        const size_t counted = Of("UpdateHideHiddenQuestAlram").size();
        c.show(*tracker, quests.GetHiddenQuest());
        EXPECT_EQ(Of("ShowHiddenQuestAlram").size(), shown + 1) << c.path;
        EXPECT_EQ(Of("UpdateHideHiddenQuestAlram").size(), counted + 1) << c.path;
        EXPECT_EQ(Last("UpdateHideHiddenQuestAlram"), (std::vector<std::string>{"2", "3"})) << c.path;
    }
    // The quest book outlives the test, so the hidden quest is ended here.
    quests.EndHiddenQuest(0);
}

// An entry that counts its own destruction.
class CountedAlram : public QuestAlram
{
public:
    // The counter belongs to the caller and is held by reference. It has to outlive the entry,
    // which writes to it on destruction.
    CountedAlram(uint32_t episodeId, int32_t& destroyed) : QuestAlram(episodeId, 0), m_destroyed(destroyed) {}
    // The tracker owns its entries as pointers to QuestAlram. The override makes the compiler
    // confirm that the base destructor is virtual, so deleting through such a pointer gets here.
    ~CountedAlram() override { ++m_destroyed; }

private:
    int32_t& m_destroyed;
};

// Each case starts with one counted entry in the tracked list and one in the temporary place.
// Removing one episode destroys only its own entry, while emptying or rebuilding the list destroys
// both.
TEST_F(QuestAlramDialogTest, EveryWayAnEntryLeavesTheTrackerDestroysIt)
{
    QuestAlramDialog_cl* tracker = Dialog();
    ASSERT_NE(tracker, nullptr);
    struct Case
    {
        const char* way;
        void (*leave)(QuestAlramDialog_cl&);
        int32_t destroyed;
    };
    const Case cases[] = {
        {"the tracked episode removed", [](QuestAlramDialog_cl& t) { t.RemoveQuestAlram(kTrackerFirst, 0); }, 1},
        {"the temporary episode removed", [](QuestAlramDialog_cl& t) { t.RemoveQuestAlram(kTrackerSecond, 1); }, 1},
        {"the list emptied", [](QuestAlramDialog_cl& t) { t.ClearAllAlram(); }, 2},
        {"the list built again", [](QuestAlramDialog_cl& t) { t.RefreshQuestAlram(); }, 2},
    };
    for (const Case& c : cases)
    {
        int32_t destroyed = 0;
        tracker->AddTrackedEntry(std::make_unique<CountedAlram>(kTrackerFirst, destroyed));
        tracker->SetTemporaryEntry(std::make_unique<CountedAlram>(kTrackerSecond, destroyed));
        c.leave(*tracker);
        EXPECT_EQ(destroyed, c.destroyed) << c.way;
        // Removes what the case left over. This has to happen within the same round, because the
        // counter the entries refer to ends with it.
        tracker->ClearAllAlram();
        EXPECT_EQ(destroyed, 2) << c.way << ": the rest goes with the list";
    }
}

// Maze 9501 of group 95: episode 9310 shows condition 911 first; its route leaves sector 1 through portal 91 and
// sector 2 through event box 92 into sector 3, where conditions 911 and 912 aim at event boxes 81 and 82.
constexpr uint16_t kRouteMaze = 9501;
constexpr uint16_t kRouteGroup = 95;
constexpr uint32_t kRouteEpisode = 9310;
constexpr uint32_t kRouteShown = 911;
constexpr uint32_t kRouteLater = 912;
constexpr int32_t kRoutePortal = 91;
constexpr int32_t kRouteEventBox = 92;
constexpr int32_t kRouteShownGoal = 81;
constexpr int32_t kRouteLaterGoal = 82;

// The same field holds the box id for portals and event boxes, and only the kind tells them apart.
// Source and destination share the maze and its group, so the warp leads from one sector to
// another inside it.
tb_Navigation_Warpmap RouteWarp(uint32_t id, int32_t box, uint8_t kind, uint16_t from, uint16_t to)
{
    tb_Navigation_Warpmap row{};
    row.id = id;
    row.portalId = static_cast<uint16_t>(box);
    row.f3 = kind;
    row.sourceMazeGroup = row.destMazeGroup = kRouteGroup;
    row.sourceMazeId = row.destMazeId = kRouteMaze;
    row.sourceSector = from;
    row.destSector = to;
    return row;
}

// Turns a tracker condition into one whose goal lies in sector 3 of the maze. The district is 0,
// and the goal box replaces the shared box 77.
tb_Quest_Condition RouteCondition(uint32_t id, int32_t goalBox)
{
    tb_Quest_Condition row = TrackerCondition(id, 3, QuestAlram::kNaviEventBox, 0);
    row.naviMazeGroup = kRouteGroup;
    row.naviMazeIds[0] = kRouteMaze;
    row.naviSectors[0] = 3;
    row.naviEventBoxId = static_cast<uint32_t>(goalBox);
    return row;
}

class QuestAlramMazeRouteTest : public QuestAlramDialogTest
{
protected:
    // Builds on the districts' set-up and then replaces its episodes, conditions and warps, so
    // none of the district routes remain.
    void SetUp() override
    {
        QuestAlramDialogTest::SetUp();
        tb_Maze_Info maze{};
        maze.id = kRouteMaze;
        maze.f3 = kRouteGroup;
        tables.ReplaceTable<tb_Maze_Info>("tb_Maze_Info", {maze});
        tb_Quest_Episode episode;
        episode.id = kRouteEpisode;
        // The order matters: a new entry shows the first condition, 911, so its goal is the one in
        // view when the route is found.
        episode.questIds[0] = kRouteShown;
        episode.questIds[1] = kRouteLater;
        tables.ReplaceTable<tb_Quest_Episode>("tb_Quest_Episode", {episode});
        tables.ReplaceTable<tb_Quest_Condition>(
            "tb_Quest_Condition", {RouteCondition(kRouteShown, kRouteShownGoal), RouteCondition(kRouteLater, kRouteLaterGoal)});
        tables.ReplaceTable<tb_Navigation_Warpmap>(
            "tb_Navigation_Warpmap",
            {RouteWarp(1, kRoutePortal, QuestNaviWarp::kPortal, 1, 2), RouteWarp(2, kRouteEventBox, QuestNaviWarp::kEventBox, 2, 3)});
        for (const int32_t id : {kRoutePortal, kRouteEventBox, kRouteShownGoal, kRouteLaterGoal})
            AddBox(id, hkvVec3(0, 0, 0));
        // The tables were loaded anew: what the quest book holds points into the old ones.
        quests.ClearQuestData();
        // In a maze the current world id is the maze's id instead of a district number, so the
        // zone kind and the id have to be changed together.
        WorldResourceHandler& world = WorldResourceHandler::GetInstance();
        world.m_zoneKind = GameWorldManager::kMaze;
        world.m_currentWorldId = kRouteMaze;
        // The world kind is a static that outlives the fixture. Its old value is kept so that
        // TearDown can put it back.
        m_worldKind = GameWorldManager::s_currentWorldKind;
        GameWorldManager::s_currentWorldKind = GameWorldManager::kMaze;
        GetUIEnvironment().currentSectorId = [] { return 1; };
    }
    void TearDown() override
    {
        GameWorldManager::s_currentWorldKind = m_worldKind;
        QuestAlramDialogTest::TearDown();
    }
    // The tracked entry of the episode, its route found from sector 1.
    const QuestAlram* Track()
    {
        // The tracker owns the returned entry, so the pointer is good only until the list is
        // emptied or built again.
        QuestAlramDialog_cl* tracker = Dialog();
        if (!tracker) return nullptr;
        tracker->AddQuestAlram(Accept(kRouteEpisode, 1));
        return tracker->GetTrackedEntries().empty() ? nullptr : tracker->GetTrackedEntries().front().get();
    }

    int32_t m_worldKind = 0;
};

TEST_F(QuestAlramMazeRouteTest, EachWarpMovesOnOnlyThroughItsOwnKindAndTheLastStepAimsAtTheConditionShownNow)
{
    const QuestAlram* entry = Track();
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->GetPath().size(), 3u) << "sectors 1, 2 and 3";
    ASSERT_NE(entry->GetTarget(), nullptr);
    EXPECT_EQ(entry->GetTarget()->GetID(), kRoutePortal);
    // Progress of the later condition: the entry shows it without finding its route again.
    quests.SetConditionInfo(kRouteLater, 1);
    // The entry now shows 912, while its route was found for 911. Both goals lie in sector 3, so
    // the route still fits and only the goal box differs.
    Dialog()->UpdateQuestAlram(kRouteLater, false);
    EXPECT_EQ(entry->GetConditionId(), static_cast<int32_t>(kRouteLater));
    struct Step
    {
        const char* warp;
        // A pointer to the tracker's method lets a row send the same box id through either the
        // portal or the event box handler.
        void (QuestAlramDialog_cl::*through)(int32_t);
        int32_t id;
        size_t step;
        int32_t target;
    };
    // The rows build on one another. The right id through the wrong handler leaves step and target
    // alone, portal 91 leads on to box 92, and box 92 leads to the last step, whose target is 82
    // and not 81, since condition 912 is shown by then.
    const Step steps[] = {
        {"an event box where the step takes a portal", &QuestAlramDialog_cl::OnEventBoxWarp, kRoutePortal, 0, kRoutePortal},
        {"the step's portal", &QuestAlramDialog_cl::OnMazePortalWarp, kRoutePortal, 1, kRouteEventBox},
        {"a portal where the step takes an event box", &QuestAlramDialog_cl::OnMazePortalWarp, kRouteEventBox, 1, kRouteEventBox},
        {"the step's event box", &QuestAlramDialog_cl::OnEventBoxWarp, kRouteEventBox, 2, kRouteLaterGoal},
    };
    for (const Step& step : steps)
    {
        (Dialog()->*step.through)(step.id);
        EXPECT_EQ(entry->GetStepIndex(), step.step) << step.warp;
        ASSERT_NE(entry->GetTarget(), nullptr) << step.warp;
        EXPECT_EQ(entry->GetTarget()->GetID(), step.target) << step.warp;
    }
}

// The two cases set the zone kind and the world manager's kind against each other. The entry moves
// on only where the zone says maze, so the zone kind is what decides.
TEST_F(QuestAlramMazeRouteTest, TheRouteMovesOnWhereTheZoneIsAMazeWhateverTheWorldManagerHoldsMeanwhile)
{
    struct Case
    {
        int32_t zoneKind;
        int32_t worldKind;
        size_t step;
    };
    const Case cases[] = {{GameWorldManager::kMaze, GameWorldManager::kDistrict, 1},
                          {GameWorldManager::kDistrict, GameWorldManager::kMaze, 0}};
    for (const Case& c : cases)
    {
        // Drops the entry of the previous round, which may already have moved on. Each case then
        // starts from a fresh route at step 0.
        Dialog()->ClearAllAlram();
        // The route has to be found in a maze, so the zone is put back to one before tracking and
        // only afterwards set to the kind under test.
        WorldResourceHandler::GetInstance().m_zoneKind = GameWorldManager::kMaze;
        const QuestAlram* entry = Track();
        ASSERT_NE(entry, nullptr);
        WorldResourceHandler::GetInstance().m_zoneKind = c.zoneKind;
        GameWorldManager::s_currentWorldKind = c.worldKind;
        Dialog()->OnMazePortalWarp(kRoutePortal);
        EXPECT_EQ(entry->GetStepIndex(), c.step) << "zone kind " << c.zoneKind;
    }
}
} // namespace
