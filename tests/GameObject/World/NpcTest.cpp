// An NPC in the world: its quest icon by episode status and kind and the icon's height by camera distance,
// the dialogs it opened closing at the edge of its reach, and the NPC that is put back where it was placed.
#include "GameClient/GameObject/BasePartModel.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/InterActionManager.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "Platform/Engine/VDynamicMesh.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisParticle.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/VWayPoint.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/SocketPump.h"
#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <tuple>

namespace
{
// The rows built below and the tests share these ids. A test that needs a missing row uses an id
// outside them, such as episode 999 or part 999.
constexpr uint32_t kQuestNpcTable = 400;
constexpr uint32_t kMainEpisode = 41;
constexpr uint32_t kRepeatEpisode = 42;
constexpr uint32_t kFirstConditionEpisode = 51;
constexpr uint32_t kSecondConditionEpisode = 52;
constexpr uint32_t kHiddenWalkThroughNpc = 401;
// The two mazes differ in their row's kind: 3 for the reported one, 5 for the quiet one. Changes
// of an NPC's visibility are sent to the server from the first and not from the second.
constexpr uint16_t kReportedMaze = 3;
constexpr uint16_t kQuietMaze = 4;

// The first value of the pair is the initial visibility, with 0 meaning hidden, and the second
// switches collision off. Both take effect when the NPC is created, before any quest is looked at.
tb_NPC HiddenWalkThroughRow()
{
    tb_NPC row = Testing::NpcRow(kHiddenWalkThroughNpc);
    row.f12_13 = {0, CNpc::kNoCollision};
    return row;
}

// The kind chooses the family of quest icon: 0 gives the main icons and 2 the repeat icons.
tb_Quest_Episode Episode(uint32_t id, uint8_t kind)
{
    tb_Quest_Episode row;
    row.id = id;
    row.episodeType = kind;
    return row;
}

constexpr uint32_t kDressedNpc = 402;
constexpr uint32_t kBodyPart = 61;
constexpr uint32_t kHatPart = 62;
constexpr uint32_t kLanternPart = 63;

// The body has a column of its own because it becomes the NPC's mesh. The two extra ids fill the
// fourth and fifth base parts in the order they stand here, hat and then lantern.
tb_NPC DressedRow()
{
    tb_NPC row = Testing::NpcRow(kDressedNpc);
    row.partsId = kBodyPart;
    row.extraPartsIds = {kHatPart, kLanternPart};
    return row;
}

tb_NPC_Parts Part(uint32_t id, const std::u16string& model, const std::u16string& animation)
{
    tb_NPC_Parts row;
    row.id = id;
    row.modelPath = model.c_str();
    row.animationPath = animation.c_str();
    return row;
}

// The lantern's part row has no animation path, unlike the body's and the hat's, so the dressed
// NPC covers a part with a model alone.
Testing::CharacterTableRows NpcRows()
{
    Testing::CharacterTableRows rows;
    rows.npcs = {Testing::NpcRow(kQuestNpcTable), HiddenWalkThroughRow(), DressedRow()};
    rows.npcParts = {Part(kBodyPart, u"Character\\NPC\\Smith.model", u"Character\\NPC\\Smith"),
                     Part(kHatPart, u"Character\\NPC\\Hat.model", u"Character\\NPC\\Hat"),
                     Part(kLanternPart, u"Character\\NPC\\Lantern.model", u"")};
    rows.questEpisodes = {Episode(kMainEpisode, 0), Episode(kRepeatEpisode, 2), Episode(kFirstConditionEpisode, 0),
                          Episode(kSecondConditionEpisode, 0)};
    tb_Maze_Info reported;
    reported.id = kReportedMaze;
    reported.kind = 3;
    tb_Maze_Info quiet;
    quiet.id = kQuietMaze;
    quiet.kind = 5;
    rows.mazes = {reported, quiet};
    return rows;
}

// The fixture changes process-wide state, the log level and the quest manager, so it has to put
// both back for the tests that follow. The tables are declared before the object manager and are
// therefore destroyed after it, which keeps the rows alive as long as the objects that were made
// from them.
class NpcTest : public ::testing::Test
{
protected:
    NpcTest() { CDebugLog::GetInstance()->SetNormalLogLv(2); }
    // This body runs before any member is destroyed, so the objects go while the tables still
    // exist. The removed entities are freed last, once the object manager has given up both the
    // NPCs and the local player.
    ~NpcTest() override
    {
        CDebugLog::GetInstance()->SetNormalLogLv(m_logLevel);
        CQuestMgr::GetInstance().Release();
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
    }
    // The object id is fixed at 9, so a test that wants a second NPC beside this one creates it
    // itself under another id, as the hidden NPC does with 10.
    CNpc& Npc(const hkvVec3& position = hkvVec3())
    {
        CNpc* npc = objects.CreateNpc(position, 9, kQuestNpcTable, "Elder");
        EXPECT_NE(npc, nullptr);
        return *npc;
    }

    Testing::TempDir files;
    // Member initialisers run before the constructor's body, so this holds the level from before
    // the constructor sets 2, and the destructor can restore it.
    const int32_t m_logLevel = CDebugLog::GetInstance()->GetNormalLogLv();
    Testing::LogCapture log;
    Testing::CharacterTables tables{NpcRows()};
    CObjectMng objects;
};

// The status picks the number at the end of the name, and not in order: 2 gives 01, 3 gives 02, 6
// gives 03, 5 gives 04 and 7 gives 05. The kind picks the family, where 7 gives the sub icons.
// Statuses 4 and 8 have no icon.
TEST_F(NpcTest, TheQuestIconFollowsTheStatusAndTheEpisodesKind)
{
    const struct
    {
        int32_t status;
        uint8_t kind;
        const char* file;
    } kCases[] = {
        {6, 0, "FXs\\Common\\EF_UI_QuestIcon_Main_03.vpfx"},
        {5, 0, "FXs\\Common\\EF_UI_QuestIcon_Main_04.vpfx"},
        {2, 2, "FXs\\Common\\EF_UI_QuestIcon_Repeat_01.vpfx"},
        {7, 3, "FXs\\Common\\EF_UI_QuestIcon_Hidden_05.vpfx"},
        {3, 7, "FXs\\Common\\EF_UI_QuestIcon_Sub_02.vpfx"},
        {4, 0, ""},
        {8, 1, ""},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(CNpc::QuestIconFile(c.status, c.kind), c.file);
    }
}

TEST_F(NpcTest, StatusSixShowsTheThirdIconOverTheNpcAndStatusFourRemovesIt)
{
    // The icon's file has to be found for the effect to be created, so the test writes it and adds
    // its directory before setting the status.
    files.Write("FXs/Common/EF_UI_QuestIcon_Main_03.vpfx", "<effect/>");
    Vision::File.AddDataDirectory(files.Path());
    CNpc& npc = Npc(hkvVec3(10.0f, 20.0f, 0.0f));
    npc.SetQuestIcon(6, kMainEpisode);
    ASSERT_NE(npc.GetQuestIcon(), nullptr);
    EXPECT_EQ(npc.GetQuestIconFile(), "FXs\\Common\\EF_UI_QuestIcon_Main_03.vpfx");
    EXPECT_EQ(npc.GetQuestIcon()->GetPosition().x, 10.0f);
    // Status 4 has no icon file, so the icon is removed, yet the status itself is still stored.
    npc.SetQuestIcon(4, kMainEpisode);
    EXPECT_EQ(npc.GetQuestIcon(), nullptr);
    EXPECT_EQ(npc.GetQuestState(), 4);
    // Status 6 does have an icon, but its file also depends on the episode's kind, which cannot be
    // found without a row for 999.
    npc.SetQuestIcon(6, 999);
    EXPECT_EQ(npc.GetQuestIcon(), nullptr) << "no episode row, no icon";
    Vision::File.RemoveDataDirectory(files.Path());
}

TEST_F(NpcTest, TheIconOfAnNpcStandingHighIsItsHeadAndFiftyAboveItAndTurnedAsTheNpcIs)
{
    files.Write("FXs/Common/EF_UI_QuestIcon_Main_03.vpfx", "<effect/>");
    Vision::File.AddDataDirectory(files.Path());
    CNpc& npc = Npc(hkvVec3(10.0f, 20.0f, 100.0f));
    auto* model = new VDynamicMesh("Elder");
    // The box runs from 0 to 80 in z, which gives the overhead height of 80. The icon's height is
    // then the NPC's own 100, plus 80, plus the offset of 50, that is 230.
    model->SetBoundingBox(hkvAlignedBBox(hkvVec3(-20.0f, -20.0f, 0.0f), hkvVec3(20.0f, 20.0f, 80.0f)));
    npc.SetMesh(model);
    // The yaw is set before the icon is created, so the comparison below would fail if the icon
    // kept an orientation of its own.
    npc.SetOrientationYaw(30.0f);
    EXPECT_FLOAT_EQ(npc.GetOverheadHeight(), 80.0f) << "its head stands its model's height above its feet";
    npc.SetQuestIcon(6, kMainEpisode);
    ASSERT_NE(npc.GetQuestIcon(), nullptr);
    EXPECT_FLOAT_EQ(npc.GetQuestIcon()->GetPosition().z, 100.0f + 80.0f + 50.0f);
    EXPECT_EQ(npc.GetQuestIcon()->GetOrientation(), npc.GetOrientation());
    Vision::File.RemoveDataDirectory(files.Path());
}

// The values fit a straight line that loses 5 units between 1000 and the second argument. At 1500
// of 2000 half the way is covered, so the offset is 50 - 2.5 = 47.5, and at 2000 it is 45. Nearer
// than 1000 it stays at 50.
TEST_F(NpcTest, TheIconSinksFromFiftyBeyondAThousandUnitsFromTheCamera)
{
    EXPECT_FLOAT_EQ(CNpc::QuestIconOffset(999.0f, 2000.0f), 50.0f);
    EXPECT_FLOAT_EQ(CNpc::QuestIconOffset(1500.0f, 2000.0f), 47.5f);
    EXPECT_FLOAT_EQ(CNpc::QuestIconOffset(2000.0f, 2000.0f), 45.0f);
}

// The limit belongs to the outside: at 299.9 the opened flag still stands, and at exactly 300 it
// is cleared.
TEST_F(NpcTest, TheDialogsOpenedFromAnNpcCloseAtThreeHundredUnits)
{
    CNpc& npc = Npc();
    npc.SetServiceType(21);
    npc.CheckServiceDistance(299.9f);
    EXPECT_TRUE(npc.HasServiceFlag(CNpc::kServiceDialogOpened));
    npc.CheckServiceDistance(300.0f);
    EXPECT_FALSE(npc.HasServiceFlag(CNpc::kServiceDialogOpened));
}

// The distance is measured from the place of creation and must exceed 100 before the NPC is put
// back: 100.0 stays, 100.5 returns. The check ends for good once the NPC has walked.
TEST_F(NpcTest, ADisplacedNpcThatNeverMovedIsPutBackAndTheLogNamesBothPlaces)
{
    CNpc& npc = Npc(hkvVec3(0.0f, 0.0f, 0.0f));
    npc.SetPosition(hkvVec3(100.0f, 0.0f, 0.0f));
    EXPECT_FALSE(npc.ReturnIfDisplaced()) << "exactly at the limit it stays";
    npc.SetPosition(hkvVec3(100.5f, 0.0f, 0.0f));
    EXPECT_TRUE(npc.ReturnIfDisplaced());
    EXPECT_EQ(npc.GetPosition(), hkvVec3(0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(log.Contains("NPC is located on Invalid Position : Elder (100.50,0.00)->(0.00,0.00)"));

    // Starting to walk is enough to mark the NPC as moved, so even 500 units from its place it is
    // left where it is. Without this a patrolling NPC would be pulled back to its start.
    npc.ChangeMotion(eMotion_Walk, 1, 1);
    npc.SetPosition(hkvVec3(500.0f, 0.0f, 0.0f));
    EXPECT_FALSE(npc.ReturnIfDisplaced()) << "an NPC that walked is no longer checked";
    EXPECT_TRUE(npc.HasMoved());
}

// The ordinary NPC is created first for contrast, so the two differences can be put down to the
// row and not to creation itself.
TEST_F(NpcTest, AnNpcHiddenByItsRowIsCreatedHiddenAndWithoutCollision)
{
    CNpc& shown = Npc();
    EXPECT_TRUE(shown.IsShown());
    EXPECT_TRUE(shown.IsCollisionEnabled());
    CNpc* hidden = objects.CreateNpc(hkvVec3(), 10, kHiddenWalkThroughNpc, "Ghost");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->IsShown());
    EXPECT_FALSE(hidden->IsCollisionEnabled());
}

// The row's initial visibility is flipped once for each condition that holds, so two holding
// conditions cancel out. An NPC status of 6 or 7 overrides the result and shows the NPC whatever
// the row and conditions say.
TEST_F(NpcTest, EachHoldingEpisodeConditionTurnsTheInitialVisibilityAround)
{
    constexpr uint32_t kFirst = kFirstConditionEpisode;
    constexpr uint32_t kSecond = kSecondConditionEpisode;
    const struct
    {
        uint8_t initiallyShown;
        // With this flag the first condition needs state 7; without it state 5 is enough, and so
        // is a completed episode.
        uint8_t firstOnlyDone;
        int32_t firstQuestState; // 0: the quest is not held
        bool firstComplete;
        // The second condition comes into play in one case: shown, turned to hidden by the first
        // episode in state 7, and turned back to shown by the second in state 7.
        int32_t secondQuestState;
        int32_t npcStatus;
        bool shown;
        const char* why;
    } cases[] = {
        {1, 0, 0, false, 0, 0, true, "no condition holds"},
        {0, 0, 0, false, 0, 0, false, "hidden by the row"},
        {1, 0, 0, true, 0, 0, false, "a complete episode turns it around"},
        {1, 0, 5, false, 0, 0, false, "a quest ready to report holds the plain condition"},
        {1, 1, 5, false, 0, 0, true, "the finished-only condition wants state 7"},
        {1, 1, 7, false, 0, 0, false, "a finished quest holds the finished-only condition"},
        {1, 0, 4, false, 0, 0, true, "a quest in progress holds nothing"},
        {1, 0, 7, false, 7, 0, true, "both conditions hold: turned twice"},
        {0, 0, 0, false, 0, 6, true, "a quest to talk about always shows"},
        {1, 0, 0, true, 0, 7, true, "a quest to report always shows"},
    };
    CNpc& npc = Npc();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.why);
        CQuestMgr& quests = CQuestMgr::GetInstance();
        // The quest manager is shared by all the cases, so what the previous case completed or
        // held must go before the next is set up.
        quests.Release();
        if (c.firstComplete) quests.MarkEpisodeCompleted(kFirst);
        // An episode in progress, in the status the case names.
        const auto hold = [&](uint32_t episode, int32_t status)
        {
            // An episode is added first and its status then overwritten, which allows states other
            // than the one it is added with. A state of 0 adds nothing, since the quest is then
            // not held.
            if (status != 0) quests.AddEpisode(episode, CQuestMgr::kEpisodeProgress)->status = status;
        };
        hold(kFirst, c.firstQuestState);
        hold(kSecond, c.secondQuestState);
        tb_NPC row = Testing::NpcRow(kQuestNpcTable);
        row.f12_13[0] = c.initiallyShown;
        // f14 and f16 name the episodes of the first and second condition, and f15 applies to the
        // first alone.
        row.f14 = kFirst;
        row.f15 = c.firstOnlyDone;
        row.f16 = kSecond;
        npc.SetNpcRow(&row);
        // Episode 0 has no row, so no icon appears. Only the status is wanted here, because the
        // visibility update reads it for its override.
        npc.SetQuestIcon(c.npcStatus, 0);
        npc.UpdateQuestVisibility(1);
        EXPECT_EQ(npc.IsShown(), c.shown);
        // The row is local to this pass of the loop, so the NPC is given none before the row goes
        // out of scope.
        npc.SetNpcRow(nullptr);
    }
}

// Hiding takes effect in steps. IsShown turns false at once, collision is off after the next
// frame, and the visible bitmask is cleared only by a frame that comes after the fade has ended.
TEST_F(NpcTest, HidingFadesTheNpcOutAndItsFrameMakesItInvisibleOnceTheFadeEnds)
{
    CNpc& npc = Npc();
    tb_NPC row = Testing::NpcRow(kQuestNpcTable);
    row.f12_13[0] = 0;
    npc.SetNpcRow(&row);
    npc.UpdateQuestVisibility(1);
    EXPECT_FALSE(npc.IsShown());
    npc.ThinkFunction();
    EXPECT_NE(npc.GetVisibleBitmask(), 0u) << "still fading";
    EXPECT_FALSE(npc.IsCollisionEnabled());
    // The fade is advanced by hand to its end, and the frame after it is the one that must clear
    // the bitmask.
    npc.Fade().UpdateAlphaFade(0.5f);
    npc.ThinkFunction();
    EXPECT_EQ(npc.GetVisibleBitmask(), 0u);
    npc.SetNpcRow(nullptr);
}

TEST_F(NpcTest, AStandingNpcMovesOnAlongItsWaypointsOnceASecond)
{
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    for (const auto& [id, next, x] : {std::tuple{61, 62, 0.0f}, std::tuple{62, 0, 200.0f}})
    {
        auto point = std::make_unique<VWayPoint>();
        point->m_id = id;
        point->m_iNextID = next;
        point->m_iLinkType = 1;
        point->m_position = hkvVec3(x, 50.0f, 0.0f);
        // The scene takes over the point and outlives the test, so the points are cleared at the
        // end or later tests would find them.
        scene.AddEventPoint(std::move(point));
    }
    CNpc& npc = Npc();
    npc.Movement().Waypoint().SetWaypoint(61);
    // The NPC must be standing for the waypoint update to send it on.
    npc.ChangeMotion(eMotion_Stand, 1, 1);
    npc.UpdateWaypoint(0.6f);
    EXPECT_EQ(npc.Movement().Waypoint().GetWaypointId(), 61) << "not a second yet";
    npc.UpdateWaypoint(0.4f);
    EXPECT_EQ(npc.Movement().Waypoint().GetWaypointId(), 62);
    EXPECT_EQ(npc.m_sMotion, eMotion_Walk);
    EXPECT_FLOAT_EQ(npc.m_vMoveDest.x, 200.0f);
    EXPECT_FLOAT_EQ(npc.m_vMoveDest.y, 50.0f);
    scene.ClearEventPoints();
}

// The wanted yaw is stored in every mode tried, while the actual yaw follows at once in modes 0, 1
// and 2 and is left alone in mode 3. SetDirectionTo behaves like mode 3 here.
TEST_F(NpcTest, AnNpcTurnsAtOnceForEveryYawModeButThreeAndOnlyWantsTheYawTowardAPoint)
{
    CNpc& npc = Npc();
    npc.Turn().SetInstantTurn(0);
    for (const auto& [mode, turns] : {std::tuple{uint8_t{1}, true}, std::tuple{uint8_t{0}, true},
                                      std::tuple{uint8_t{2}, true}, std::tuple{uint8_t{3}, false}})
    {
        // The yaw is reset for each mode, since otherwise the 45 degrees reached in one mode would
        // hide that the next did not turn.
        npc.SetOrientationYaw(0.0f);
        npc.SetDestYawMode(45.0f, mode);
        EXPECT_FLOAT_EQ(npc.Turn().GetDestYaw(), 45.0f) << "mode " << int{mode};
        EXPECT_FLOAT_EQ(npc.GetOrientationYaw(), turns ? 45.0f : 0.0f) << "mode " << int{mode};
    }
    npc.SetOrientationYaw(0.0f);
    // A point straight along positive x from the origin lies at a yaw of 90 degrees.
    npc.SetDirectionTo(hkvVec3(100.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(npc.Turn().GetDestYaw(), 90.0f);
    EXPECT_FLOAT_EQ(npc.GetOrientationYaw(), 0.0f) << "it turns over the frames that follow";
    // The difference between the two places is zero, which has no angle, so the wanted yaw of 90
    // from the call before must survive.
    npc.SetDirectionTo(npc.GetPosition());
    EXPECT_FLOAT_EQ(npc.Turn().GetDestYaw(), 90.0f) << "its own place gives no direction";
}

// Ending a walk counts as arriving only near the waypoint. At (197, 50) the NPC is 3 units short
// and goes on moving; at (198, 48.5) it is off by 2 and 1.5, which is 2.5 in a straight line, and
// starts to wait.
TEST_F(NpcTest, AWalkEndingOnItsWaypointStartsTheWaitThere)
{
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    auto point = std::make_unique<VWayPoint>();
    point->m_id = 71;
    point->m_iLinkType = 1;
    point->m_uWaitTime = 2000;
    point->m_position = hkvVec3(200.0f, 50.0f, 0.0f);
    scene.AddEventPoint(std::move(point));
    CNpc& npc = Npc();
    npc.Movement().Waypoint().SetWaypoint(71);
    ASSERT_EQ(npc.Movement().Waypoint().GetState(), WaypointFollower::kMoving);
    npc.SetPosition(hkvVec3(197.0f, 50.0f, 0.0f));
    npc.OnMoveEnded();
    EXPECT_EQ(npc.Movement().Waypoint().GetState(), WaypointFollower::kMoving) << "3 units away is not there yet";
    npc.SetPosition(hkvVec3(198.0f, 48.5f, 0.0f));
    npc.OnMoveEnded();
    EXPECT_EQ(npc.Movement().Waypoint().GetState(), WaypointFollower::kWaiting);
    // The wait clock starts at 0.001 and not at 0, so a clock of zero can be told from a wait that
    // has begun.
    EXPECT_FLOAT_EQ(npc.Movement().Waypoint().GetWaitClock(), 0.001f);
    scene.ClearEventPoints();
}

// The quiet maze is tried first and the reported one second over the same connection. One message
// in total then proves that the first update sent nothing.
TEST_F(NpcTest, AVisibilityChangeInAMazeIsReportedUnlessTheMazeIsOfAQuietKind)
{
    Testing::ProtocolPeer peer;
    CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
    ASSERT_TRUE(Testing::ConnectToPeer(socket, peer));
    WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    // The world handler is shared, so its zone kind and world id are saved here and put back at
    // the end.
    const int32_t previousKind = world.m_zoneKind;
    const int32_t previousWorld = world.m_currentWorldId;

    CNpc& npc = Npc();
    tb_NPC row = Testing::NpcRow(kQuestNpcTable);
    row.f12_13[0] = 0;
    npc.SetNpcRow(&row);
    // Zone kind 1 stands for a maze; the current world id then names the maze row whose kind
    // decides about the report.
    world.m_zoneKind = 1;
    world.m_currentWorldId = kQuietMaze;
    npc.UpdateQuestVisibility(1);
    world.m_currentWorldId = kReportedMaze;
    npc.UpdateQuestVisibility(4);
    // The report travels over a real socket, so the test has to wait for it before reading its
    // fields.
    const auto sent = peer.WaitFor(1, 8);
    ASSERT_TRUE(sent.has_value());
    const std::vector<uint8_t> fields = sent->Fields();
    const std::string text(fields.begin(), fields.end());
    // The text begins with the maze's id 3 and the NPC's table id 400, followed by the 4 that was
    // passed to the update.
    EXPECT_NE(text.find("3:400 4/0/0 1/0 0.00/0.00/0.00"), std::string::npos) << text;
    // Pumping a little longer gives a second, unwanted message the time to arrive before the
    // messages are counted.
    Testing::PumpSocketFor(socket, std::chrono::milliseconds(50));
    EXPECT_EQ(peer.ReceivedOf(1, 8).size(), 1u) << "the quiet maze sends nothing";

    npc.SetNpcRow(nullptr);
    world.m_zoneKind = previousKind;
    world.m_currentWorldId = previousWorld;
    Testing::GiveBackSocket(socket);
}

// The body part is recorded in the equipment like the others but has no entity, since its model is
// the NPC's own mesh. The hat and the lantern each get an entity, and those are listed for picking
// under the NPC kind.
TEST_F(NpcTest, TheBodyPartBecomesTheMeshAndTheOtherPartsEntitiesTheMouseCanPick)
{
    for (const char* model : {"Character/NPC/Smith.model", "Character/NPC/Hat.model", "Character/NPC/Lantern.model"})
        files.Write(model, "surface cloth\n");
    Vision::File.AddDataDirectory(files.Path());
    CNpc* npc = objects.CreateNpc(hkvVec3(), 12, kDressedNpc, "Smith");
    // The models are read while the NPC is created, so the directory can be taken away before the
    // checks.
    Vision::File.RemoveDataDirectory(files.Path());
    ASSERT_NE(npc, nullptr);
    ASSERT_NE(npc->GetMesh(), nullptr);
    EXPECT_STREQ(npc->GetMesh()->GetFilename(), "Character\\NPC\\Smith.model");
    EXPECT_EQ(npc->GetMeshAnimPath(), "Character\\NPC\\Smith");
    CEquipItem* equip = npc->GetEquip();
    ASSERT_NE(equip, nullptr);
    const CItem* body = equip->GetBaseEquipItem(CNpc::kBodyPart);
    EXPECT_EQ(body->GetType(), kBasePartBodyItemType);
    EXPECT_EQ(body->GetID(), kBodyPart);
    EXPECT_EQ(body->GetEntity(), nullptr) << "the body is the NPC's own mesh";
    const auto& picked = InterActionManager::GetInstance().GetEntities(CNpc::kInteractionNpcKind);
    for (const auto& [basePart, type, id, model] :
         {std::tuple{CNpc::kFourthPart, CNpc::kFourthItemType, kHatPart, "Character\\NPC\\Hat.model"},
          std::tuple{CNpc::kFifthPart, CNpc::kFifthItemType, kLanternPart, "Character\\NPC\\Lantern.model"}})
    {
        const CItem* part = equip->GetBaseEquipItem(basePart);
        SCOPED_TRACE(model);
        EXPECT_EQ(part->GetType(), type);
        EXPECT_EQ(part->GetID(), id);
        EXPECT_EQ(part->GetModelPath(), model);
        ASSERT_NE(part->GetEntity(), nullptr);
        EXPECT_NE(std::find(picked.begin(), picked.end(), part->GetEntity()), picked.end());
    }
    EXPECT_EQ(equip->GetBaseEquipItem(CNpc::kFourthPart)->GetAnimPath(), "Character\\NPC\\Hat");

    // The hat's entity is noted before the NPC is shut down and is used afterwards only as an
    // address to look for. The list searched is the interaction manager's live one, so it must no
    // longer hold that address.
    VisBaseEntity_cl* hat = equip->GetBaseEquipItem(CNpc::kFourthPart)->GetEntity();
    npc->DeInitFunction();
    EXPECT_EQ(std::find(picked.begin(), picked.end(), hat), picked.end()) << "a gone NPC's parts are not picked";
}

// A missing row makes the change fail before the slot is touched. The same slot with an existing
// part then succeeds, which shows that the id was the cause.
TEST_F(NpcTest, APartWithoutItsRowChangesNothing)
{
    CNpc& npc = Npc();
    EXPECT_FALSE(npc.ChangeNpcPart(999, CNpc::kFourthPart, CNpc::kFourthItemType));
    CEquipItem* equip = npc.GetEquip();
    // Equipment may not exist at all before a first part is put on, so both an absent equipment
    // and an empty slot count as unchanged.
    EXPECT_TRUE(!equip || !equip->GetBaseEquipItem(CNpc::kFourthPart)->IsValid());
    EXPECT_TRUE(npc.ChangeNpcPart(kHatPart, CNpc::kFourthPart, CNpc::kFourthItemType));
}

// The gap is measured the short way round the circle. From 179.6 to -179.8 it is 0.6 degrees,
// although plain subtraction gives 359.4, so the target is let go. A gap of 0.9 lets go too, while
// 1.5 keeps it.
TEST_F(NpcTest, AnNpcLetsGoOfItsTargetOnceItFacesWithinADegreeOfItsWantedYaw)
{
    CNpc& npc = Npc();
    for (const auto& [facing, wanted, keeps] : {std::tuple{0.0f, 0.9f, false}, std::tuple{0.0f, 1.5f, true},
                                                std::tuple{179.6f, -179.8f, false}})
    {
        npc.Turn().SetInstantTurn(1);
        npc.SetOrientationYaw(facing);
        // Mode 3 stores the wanted yaw without turning the NPC, so the gap set up by the case is
        // still there when UpdateTurn looks at it.
        npc.SetDestYawMode(wanted, 3);
        npc.SetTargetID(5);
        npc.UpdateTurn(0.0f);
        EXPECT_EQ(npc.GetTargetID(), keeps ? 5u : kNoObjectID) << facing << " -> " << wanted;
    }
}

// Boxes 31 and 33 have Lua kind 3 and are collected; box 32 has kind 1 and is passed over. The
// boxes must be in the scene before the NPC is created, since that is when it gathers them.
TEST_F(NpcTest, TheNpcCollectsTheScenesBoxesOfItsLuaKindOnce)
{
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    for (const auto& [id, kind] : {std::pair{31, 3}, std::pair{32, 1}, std::pair{33, 3}})
    {
        auto box = std::make_unique<VEventBox>();
        box->m_type = VEventBox::kLuaFunction;
        box->m_id = id;
        box->m_luaKind = kind;
        scene.AddEventBox(std::move(box));
    }
    CNpc& npc = Npc();
    EXPECT_EQ(npc.EventBoxes().GetTestedBoxes(), (std::vector<int32_t>{31, 33}));
    // Initialising the same NPC again runs the collection a second time, and neither box may be
    // entered twice.
    npc.InitialObjectInfo(9, static_cast<int32_t>(kQuestNpcTable), "Elder");
    EXPECT_EQ(npc.EventBoxes().GetTestedBoxes(), (std::vector<int32_t>{31, 33}));
    scene.ClearEventBoxes();
}

// A stop has to undo all of a walk: the moving state, the destination and the collision that was
// switched off for it. A destination left set could start the NPC off again.
TEST_F(NpcTest, AStoppedNpcStopsMovingAndCollidesAgain)
{
    CNpc& npc = Npc();
    npc.SetMovePosition(100.0f, 0.0f);
    npc.SetCollisionEnable(0);
    npc.StopMoving();
    EXPECT_FALSE(npc.IsMoving());
    EXPECT_FALSE(npc.GetMovePosition().IsSet());
    EXPECT_TRUE(npc.IsCollisionEnabled());
}

// Particles wait for the first time the NPC is shown. One created hidden has the component, but
// uninitialised, until SetShow starts it.
TEST_F(NpcTest, AHiddenNpcThatIsShownStartsItsParticles)
{
    CNpc* npc = objects.CreateNpc(hkvVec3(), 13, kHiddenWalkThroughNpc, "Ghost");
    ASSERT_NE(npc, nullptr);
    auto* particles = npc->GetComponentOfType<VCharacterParticleComponent>();
    ASSERT_NE(particles, nullptr);
    EXPECT_FALSE(particles->IsInitialized()) << "created hidden";
    npc->SetShow(true);
    EXPECT_TRUE(particles->IsInitialized());
}
} // namespace
