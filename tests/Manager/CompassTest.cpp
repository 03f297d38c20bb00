// The compass of the head-up display over real maze and episode tables in a temporary data root, the scene's
// event boxes, the engine timer and a main camera: when it shows, where its needle points, and what it tells the
// in-game panel's movie (through a recording host in place of the program's).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CGameNavigatorManager.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/ICompassHost.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/TableFiles.h"
#include "tests/Support/TempDir.h"

namespace
{
// Each id is 100 plus the maze's kind. SetUp writes a table row for these three, and EnterMaze
// should be given one of them so that the kind can be looked up.
constexpr uint16_t kCompassPlainMaze = 100;    // maze kind 0
constexpr uint16_t kCompassQuestMaze = 105;    // maze kind 5
constexpr uint16_t kCompassNoPortalMaze = 109; // maze kind 9
constexpr uint32_t kCompassMainEpisode = 9001;
constexpr int32_t kCompassPortal = 40;

// Closing and rotating go into one list of strings, so a test can check their order as well as
// their number. The plain fields are the answers a test wants the compass to receive.
struct CompassRecordingHost : ICompassHost
{
    // The question is recorded before it is answered, even when the answer is null. The box is
    // looked up by id at the time of the call, so it must have been added to the scene by then; id
    // 0 stands for no portal.
    VEventBox* FindQuestPortal(uint32_t episodeId) override
    {
        askedEpisodes.push_back(episodeId);
        return questPortal == 0 ? nullptr : VGamePlugInSceneManager::GetInstance().FindEventBox(questPortal);
    }
    bool IsCurrentSectorCleared() const override { return sectorCleared; }
    bool IsCutScenePlaying() const override { return cutScene; }
    void CloseCompass() override { calls.push_back("close"); }
    void RotateCompass(int32_t degrees) override { calls.push_back("rotate " + std::to_string(degrees)); }

    int32_t questPortal = 0;
    bool sectorCleared = false;
    bool cutScene = false;
    std::vector<uint32_t> askedEpisodes;
    std::vector<std::string> calls;
};

tb_Maze_Info CompassMaze(uint16_t id, uint8_t kind)
{
    tb_Maze_Info row{};
    row.id = id;
    row.kind = kind;
    return row;
}

// The point at which the needle turns by the degrees, at the distance from a camera at the origin that looks
// along +y (the camera's view yaw is 180 degrees).
hkvVec3 CompassPointAt(float degrees, float distance)
{
    // For 90 degrees and distance 2000 the yaw is 90, which gives about (2000, 0). For 0 degrees
    // the yaw is 180 and the point lies straight ahead on +y; for 180 degrees it is 0 and the
    // point lies behind the camera on -y.
    const double yaw = (180.0 - degrees) * 3.14159265358979 / 180.0;
    return hkvVec3(static_cast<float>(std::sin(yaw) * distance), static_cast<float>(-std::cos(yaw) * distance), 0.0f);
}

class CompassTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Empty tables are written first so that LoadAll finds its files; the two tables the
        // compass needs then replace their empty versions. Both have to be on disk before LoadAll
        // runs.
        Testing::WriteEmptyTables(root);
        Testing::WriteTable(root, "tb_Maze_Info",
                            std::vector<tb_Maze_Info>{CompassMaze(kCompassPlainMaze, 0),
                                                      CompassMaze(kCompassQuestMaze, 5),
                                                      CompassMaze(kCompassNoPortalMaze, 9)});
        tb_Quest_Episode episode{};
        episode.id = kCompassMainEpisode;
        episode.episodeType = 0;
        Testing::WriteTable(root, "tb_Quest_Episode", std::vector<tb_Quest_Episode>{episode});
        // A failed assertion here keeps the test body from running, while TearDown still runs.
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        CLogicCamera_cl::CreateMainCamera()->m_vEyePos = hkvVec3();
        compass.SetHost(&host);
        // The clock is set before Reset so that a time read there agrees with the starting value
        // of now.
        SetTime(100.0f);
        compass.Reset();
        EnterDistrict();
    }

    void TearDown() override
    {
        // The host goes first, so that Clear sends nothing to it. It is also declared after the
        // compass and therefore destroyed before it, so the compass must not keep the pointer.
        // Clear in turn precedes ClearEventBoxes, which destroys the box that may still be the
        // target. The rest resets state shared by the whole process.
        compass.SetHost(nullptr);
        compass.Clear();
        CQuestMgr::GetInstance().Release();
        VGamePlugInSceneManager::GetInstance().ClearEventBoxes();
        CLogicCamera_cl::RemoveMainCamera();
        CMover::m_vGateOrPortalPos = hkvVec3();
        WorldResourceHandler& world = WorldResourceHandler::GetInstance();
        world.m_zoneKind = 0;
        world.m_currentWorldId = 0;
        Vision::GetTimer()->SetTime(0.0f);
    }

    static void SetTime(float seconds) { Vision::GetTimer()->SetTime(seconds); }
    // The fixture's own clock and the engine timer have to move together. Calling SetTime directly
    // leaves now behind, and the next Advance would jump back.
    void Advance(float seconds)
    {
        now += seconds;
        SetTime(now);
    }
    // One evaluated update, a little more than the interval after the last.
    void Step(float seconds = 0.25f)
    {
        Advance(seconds);
        compass.Update();
    }

    // Zone kind 0 marks a district and 1 a maze. In a maze the world id is the key of the maze's
    // table row.
    static void EnterDistrict()
    {
        WorldResourceHandler& world = WorldResourceHandler::GetInstance();
        world.m_zoneKind = 0;
        world.m_currentWorldId = 2;
    }
    static void EnterMaze(uint16_t mazeId)
    {
        WorldResourceHandler& world = WorldResourceHandler::GetInstance();
        world.m_zoneKind = 1;
        world.m_currentWorldId = mazeId;
    }

    // The scene manager takes ownership of the box. The returned reference lets a test move the
    // box or change its effect later, and holds until ClearEventBoxes.
    static VEventBox& AddBox(int32_t id, int32_t type, const hkvVec3& position, int32_t effectType = 0)
    {
        auto box = std::make_unique<VEventBox>();
        box->m_id = id;
        box->m_type = type;
        box->m_position = position;
        box->m_effectType = effectType;
        return *VGamePlugInSceneManager::GetInstance().AddEventBox(std::move(box));
    }

    // The main episode in progress whose route the tracker answers with the portal.
    void FollowQuestTo(int32_t portal)
    {
        // A quest target needs both halves: an episode in progress and a host that names a portal
        // for it. The box itself has to be added separately.
        CQuestMgr::GetInstance().AddEpisode(kCompassMainEpisode, CQuestMgr::kEpisodeProgress);
        host.questPortal = portal;
    }

    Testing::TempDir root;
    CObjectMng objects;
    // The player belongs to objects, which therefore has to be declared first. After
    // DestroyMyPlayer this reference must not be used.
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
    CGameNavigatorManager compass;
    CompassRecordingHost host;
    float now = 100.0f;
};

using CompassCalls = std::vector<std::string>;

TEST_F(CompassTest, InADistrictTheMainQuestsPortalShowsTheCompassPointingAtIt)
{
    AddBox(kCompassPortal, VEventBox::kPortal, CompassPointAt(90.0f, 2000.0f));
    FollowQuestTo(kCompassPortal);
    Step();
    // A single update asks the host exactly once, with the id of the main episode.
    EXPECT_EQ(host.askedEpisodes, std::vector<uint32_t>{kCompassMainEpisode});
    ASSERT_NE(compass.GetTarget(), nullptr);
    EXPECT_EQ(compass.GetTarget()->GetID(), kCompassPortal);
    EXPECT_TRUE(compass.IsShown());
    EXPECT_EQ(host.calls, (CompassCalls{"rotate 0", "rotate 90"})) << "shown with the needle at 0, then turned";
    EXPECT_NEAR(compass.GetRotation(), 90.0f, 0.01f);
}

TEST_F(CompassTest, WithoutAMainEpisodeOrOutsideTheQuestMazesNoQuestTargetIsTaken)
{
    AddBox(kCompassPortal, VEventBox::kPortal, CompassPointAt(90.0f, 2000.0f));
    // The host would already name the portal here, so the null result comes from the missing
    // episode and not from the host.
    host.questPortal = kCompassPortal;
    EXPECT_EQ(compass.FindQuestTarget(), nullptr) << "no main episode in progress";
    FollowQuestTo(kCompassPortal);
    EXPECT_NE(compass.FindQuestTarget(), nullptr);
    // Nothing but the zone changes from here on. The target is looked up directly, without Update,
    // so the clock does not have to advance between the checks.
    EnterMaze(kCompassPlainMaze);
    EXPECT_EQ(compass.FindQuestTarget(), nullptr) << "a maze of another kind than 5";
    EnterMaze(kCompassQuestMaze);
    EXPECT_NE(compass.FindQuestTarget(), nullptr);
}

TEST_F(CompassTest, TwoUpdatesATenthOfASecondApartChangeNothingTheSecondTime)
{
    VEventBox& portal = AddBox(kCompassPortal, VEventBox::kPortal, CompassPointAt(90.0f, 2000.0f));
    FollowQuestTo(kCompassPortal);
    Step();
    const CompassCalls before = host.calls;
    portal.m_position = CompassPointAt(45.0f, 2000.0f);
    // The first Step evaluates at 100.25 s. This one comes at 100.35 s and is skipped although the
    // portal has moved; the next, at 100.50 s, is evaluated. The interval runs from the last
    // evaluated update, not from the skipped one.
    Step(0.1f);
    EXPECT_EQ(host.calls, before);
    EXPECT_NEAR(compass.GetRotation(), 90.0f, 0.01f);
    Step(0.15f);
    EXPECT_NEAR(compass.GetRotation(), 45.0f, 0.01f) << "0.25 s after the evaluated update";
}

TEST_F(CompassTest, ANeedleChangeOfLessThanTwoDegreesIsNotSentAndOneOfTwoIs)
{
    VEventBox& portal = AddBox(kCompassPortal, VEventBox::kPortal, CompassPointAt(90.0f, 2000.0f));
    FollowQuestTo(kCompassPortal);
    Step();
    // The change is measured from the last angle sent, not from the last one computed. Starting at
    // 90, 91.9 differs by 1.9 and is held back, and 92.0 differs by 2 and is sent. Then 90.1 is
    // 1.9 away from 92 and held back, and 88.0 is 4 away and sent. Measured from the unsent 91.9,
    // the step to 92.0 would be just 0.1.
    const struct
    {
        float degrees;
        bool sent;
    } cases[] = {{91.9f, false}, {92.0f, true}, {90.1f, false}, {88.0f, true}};
    float shown = 90.0f;
    for (const auto& c : cases)
    {
        host.calls.clear();
        portal.m_position = CompassPointAt(c.degrees, 2000.0f);
        Step();
        EXPECT_EQ(!host.calls.empty(), c.sent) << c.degrees;
        // Follows the last angle sent, which GetRotation must keep returning while smaller changes
        // are held back.
        if (c.sent) shown = c.degrees;
        EXPECT_NEAR(compass.GetRotation(), shown, 0.01f) << c.degrees;
    }
}

TEST_F(CompassTest, ATargetFourHundredAndFiftyUnitsAwayHidesTheCompassAndClearsTheGatePosition)
{
    VEventBox& portal = AddBox(kCompassPortal, VEventBox::kPortal, CompassPointAt(90.0f, 2000.0f));
    FollowQuestTo(kCompassPortal);
    // A position other than zero is needed so that the check for zero below proves the compass
    // cleared it.
    CMover::m_vGateOrPortalPos = hkvVec3(10.0f, 10.0f, 0.0f);
    Step();
    ASSERT_TRUE(compass.IsShown());
    host.calls.clear();
    portal.m_position = hkvVec3(450.0f, 0.0f, 0.0f);
    Step();
    EXPECT_FALSE(compass.IsShown());
    // Hiding sends the close alone; the rotation goes back to 0 without a rotate call.
    EXPECT_EQ(host.calls, CompassCalls{"close"});
    EXPECT_TRUE(CMover::m_vGateOrPortalPos.isZero());
    EXPECT_EQ(compass.GetRotation(), 0.0f);
}

TEST_F(CompassTest, WithoutATargetTheGateOfAClearedSectorShowsTheCompassUntilThePlayerIsThere)
{
    EnterMaze(kCompassPlainMaze);
    // The gate lies at (0, -3000), straight behind the camera, so the needle turns by 180 degrees.
    // No portal was set as target, which leaves the gate as the one thing to point at.
    CMover::m_vGateOrPortalPos = CompassPointAt(180.0f, 3000.0f);
    Step();
    EXPECT_FALSE(compass.IsShown()) << "the sector is not cleared";
    host.sectorCleared = true;
    Step();
    EXPECT_TRUE(compass.IsShown());
    EXPECT_NEAR(compass.GetRotation(), 180.0f, 0.01f);
    // The player moves to (0, -2600), 400 units from the gate. The camera stays at the origin.
    player.SetPosition(CompassPointAt(180.0f, 2600.0f));
    Step();
    EXPECT_FALSE(compass.IsShown()) << "4 m from the gate";
    EXPECT_TRUE(CMover::m_vGateOrPortalPos.isZero());
    // The sector still counts as cleared, so it is the zero vector, meaning no gate, that keeps
    // the compass hidden.
    Step();
    EXPECT_FALSE(compass.IsShown()) << "the gate position is gone";
}

TEST_F(CompassTest, AMazeOfKindNineNeverShowsAPortalOfTheFirstTypeButShowsOneOfTheSecondWithoutItsEffect)
{
    const struct
    {
        int32_t type;
        int32_t effect;
        bool shown;
    } cases[] = {{VEventBox::kPortal, 0, false}, {16, 0, true}, {16, 1, false}};
    EnterMaze(kCompassNoPortalMaze);
    for (const auto& c : cases)
    {
        // Each case starts with a fresh box under the same id, so the target has to be set again
        // to refer to the new one.
        VGamePlugInSceneManager::GetInstance().ClearEventBoxes();
        AddBox(kCompassPortal, c.type, CompassPointAt(30.0f, 2000.0f), c.effect);
        compass.SetTargetPortal(kCompassPortal);
        Step();
        EXPECT_EQ(compass.IsShown(), c.shown) << c.type << " " << c.effect;
    }
    // Same type, effect and place as the first case above; only the kind of maze differs, so the
    // kind alone decides the result.
    EnterMaze(kCompassPlainMaze);
    VGamePlugInSceneManager::GetInstance().ClearEventBoxes();
    AddBox(kCompassPortal, VEventBox::kPortal, CompassPointAt(30.0f, 2000.0f));
    compass.SetTargetPortal(kCompassPortal);
    Step();
    EXPECT_TRUE(compass.IsShown()) << "in another maze the first type shows";
}

TEST_F(CompassTest, ATargetThatStaysTheSameDoesNotRestartTheFifteenSecondTimeOut)
{
    AddBox(kCompassPortal, VEventBox::kPortal, CompassPointAt(90.0f, 2000.0f));
    FollowQuestTo(kCompassPortal);
    Step();
    // The target is set at 100.25 s. These 55 updates of 0.25 s lead to 114 s, the next one to 115
    // s, which is 14.75 s after, and the last to 115.25 s, exactly 15 s after. Quarter seconds are
    // exact in a float, so the limit is met without rounding. Each of these updates finds the same
    // portal, which must not restart the time-out.
    for (int32_t i = 0; i < 55; ++i)
        Step();
    Step(1.0f);
    EXPECT_TRUE(compass.IsShown()) << "14.75 s after the target was set";
    Step();
    EXPECT_FALSE(compass.IsShown()) << "15 s after the target was set";
    // The old portal stays in the scene. What counts as a new target is the different box the host
    // names from now on.
    AddBox(kCompassPortal + 1, VEventBox::kPortal, CompassPointAt(10.0f, 2000.0f));
    host.questPortal = kCompassPortal + 1;
    Step();
    EXPECT_TRUE(compass.IsShown()) << "a new target starts the time-out again";
}

TEST_F(CompassTest, ACutSceneOrAPortalThatShowsItsEffectHidesTheCompass)
{
    VEventBox& portal = AddBox(kCompassPortal, VEventBox::kPortal, CompassPointAt(90.0f, 2000.0f));
    FollowQuestTo(kCompassPortal);
    host.cutScene = true;
    Step();
    EXPECT_FALSE(compass.IsShown());
    // The same portal is shown once the scene ends, without the target being set anew by the test.
    host.cutScene = false;
    Step();
    EXPECT_TRUE(compass.IsShown());
    // An effect type of 1 hides the compass in a district too, not just in the maze of kind 9.
    portal.SetEffectType(1);
    Step();
    EXPECT_FALSE(compass.IsShown());
}

TEST_F(CompassTest, WithoutTheLocalPlayerAShownCompassCloses)
{
    AddBox(kCompassPortal, VEventBox::kPortal, CompassPointAt(90.0f, 2000.0f));
    FollowQuestTo(kCompassPortal);
    Step();
    ASSERT_TRUE(compass.IsShown());
    // Drops the rotations sent while showing, so that what follows must be the close alone.
    host.calls.clear();
    objects.DestroyMyPlayer();
    Step();
    EXPECT_FALSE(compass.IsShown());
    EXPECT_EQ(host.calls, CompassCalls{"close"});
    Step();
    EXPECT_EQ(host.calls, CompassCalls{"close"}) << "a hidden compass is not closed again";
}

TEST_F(CompassTest, ThePortalTargetIsSetOnlyInAMazeTheLastBoxOfTheIdWinsAndClearingLetsItsEffectGo)
{
    // Both boxes have the same id and differ in type, and the checks compare addresses to tell
    // which one was taken. Their positions do not matter because no update runs in this test.
    AddBox(kCompassPortal, VEventBox::kSector, hkvVec3());
    VEventBox& last = AddBox(kCompassPortal, VEventBox::kPortal, hkvVec3());
    compass.SetTargetPortal(kCompassPortal);
    EXPECT_EQ(compass.GetTarget(), nullptr) << "not in a district";
    EnterMaze(kCompassPlainMaze);
    compass.SetTargetPortal(kCompassPortal);
    EXPECT_EQ(compass.GetTarget(), &last);
    compass.SetTargetPortal(0);
    EXPECT_EQ(compass.GetTarget(), nullptr) << "0 names none";
    // The target is set again so that ClearTarget has something to clear, first in the district,
    // where it must leave it alone, and then in the maze.
    compass.SetTargetPortal(kCompassPortal);
    EnterDistrict();
    compass.ClearTarget();
    EXPECT_EQ(compass.GetTarget(), &last) << "not cleared in a district";
    EnterMaze(kCompassPlainMaze);
    compass.ClearTarget();
    EXPECT_EQ(compass.GetTarget(), nullptr);
    // The box was added with effect type 0, so the 1 comes from its release as target.
    EXPECT_EQ(last.GetEffectType(), 1);
}

TEST_F(CompassTest, AnActivatedSceneHidesTheCompassAndAsksForAQuestTargetEvenInAMaze)
{
    EnterMaze(kCompassPlainMaze);
    AddBox(kCompassPortal, VEventBox::kPortal, CompassPointAt(90.0f, 2000.0f));
    compass.SetTargetPortal(kCompassPortal);
    compass.OnSceneActivated();
    EXPECT_TRUE(compass.IsRefreshRequested());
    EXPECT_EQ(compass.GetTarget(), nullptr);
    // The close is sent although no update has run yet, whereas Update does not close a hidden
    // compass a second time.
    EXPECT_EQ(host.calls, CompassCalls{"close"});
    FollowQuestTo(kCompassPortal);
    Step();
    // The next update uses up the request even though this maze keeps it from asking the host for
    // a portal.
    EXPECT_FALSE(compass.IsRefreshRequested());
    EXPECT_TRUE(host.askedEpisodes.empty()) << "a maze of kind 0 takes no quest target";
}
} // namespace
