/*
 * Drives a play scene through activation, frame updates and deactivation, then checks the flags,
 * managers, panel and player it leaves behind and the requests a test peer has received. A test
 * first enters a district or maze, then sets state that activation has to change, and only then
 * calls ActivateScene. The pop-up tests go on from the flags activation leaves and step them frame
 * by frame with DoUpdateScene. Much of the state sits in singletons that outlive a test, so
 * several tests put it back at their end.
 */
#include "tests/Scene/PlaySceneFixture.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CameraLookAtInputModifier.h"
#include "Platform/Engine/VisRenderContext.h"

#include "GameClient/Manager/CMyRoomNoticeManager.h"
#include "GameClient/UI/Cinema/CinemaTalkDialog_cl.h"
#include "GameClient/UI/InGame/IconDrag.h"
#include "GameClient/UI/SystemHelp/CHelpPopupManager.h"
#include "Platform/GamePlugin/VGroupTalkObject.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"

#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/InGame/TargetUI_cl.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Manager/CServerOptionManager.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/GamePlugin/SystemOption.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"

namespace
{
using Testing::PlaySceneFixture;

// The requests of the first entry into the world, by (main, sub).
const std::pair<uint8_t, uint8_t> kFirstEntryRequests[] = {
    {8, 1}, {18, 9}, {18, 54}, {18, 66}, {8, 16}, {25, 81}, {25, 65}, {25, 68}, {43, 3}, {43, 8}, {3, 35}, {32, 16},
};

class PlaySceneLifecycleTest : public PlaySceneFixture
{
};

TEST_F(PlaySceneLifecycleTest, OnlyTheFirstActivationSendsTheFirstEntryRequests)
{
    EnterDistrict(2);
    std::array<uint8_t, CServerOptionManager::kOptionCount> options{};
    options[CServerOptionManager::kExchangeOption] = 1;
    CServerOptionManager::GetInstance().ApplyServerOptions(options);
    ASSERT_EQ(scene.ActivateScene(), 0);
    // The option singleton outlives the test, so the exchange option is switched off again as soon
    // as the activation is over.
    CServerOptionManager::GetInstance().ApplyServerOptions({});
    // Requests reach the peer with some delay. Waiting for each pair first means that the counts
    // further down cannot miss one that was still on its way.
    for (const auto& [main, sub] : kFirstEntryRequests)
        ASSERT_TRUE(Peer().WaitFor(main, sub).has_value()) << int(main) << "," << int(sub);
    const auto inventories = Peer().ReceivedOf(8, 1);
    ASSERT_EQ(inventories.size(), 1u);
    EXPECT_EQ(inventories[0].Fields(), (std::vector<uint8_t>{6, 0, 3, 1, 2, 4, 13})) << "one list, in this order";
    EXPECT_FALSE(scene.IsFirstActivation());
    scene.DeactivateScene();

    OS::Testing::AdvanceTickCount(10000); // past any pending-reply window
    ASSERT_EQ(scene.ActivateScene(), 0);
    // The channel request (241, 1) goes out on each entry, so a second one shows that traffic of
    // the second activation has arrived. Only then does a count of 1 below mean that the
    // first-entry requests were not sent again.
    ASSERT_TRUE(Pump([this] { return Peer().ReceivedOf(241, 1).size() >= 2; })) << "each entry asks for channels";
    for (const auto& [main, sub] : kFirstEntryRequests)
        EXPECT_EQ(CountRequests(main, sub), 1u) << int(main) << "," << int(sub);
}

TEST_F(PlaySceneLifecycleTest, TheFirstActivationForgetsTheRoomBoardOfAnEarlierCharacter)
{
    CMyRoomNoticeManager& board = CMyRoomNoticeManager::GetInstance();
    STMyRoomBoardPost post;
    post.postText = u"Visit my garden";
    // Fills the post list, the own post and the ranking mark, one for each expectation below,
    // which an untouched board would meet without any clearing.
    board.AddBoardPost(&post);
    board.SetMyBoardPost(&post);
    board.SetRankingLoaded();
    EnterDistrict(2);
    ASSERT_EQ(scene.ActivateScene(), 0);
    EXPECT_TRUE(board.GetBoardPosts().empty());
    EXPECT_TRUE(board.GetMyBoardPost().postText.empty());
    EXPECT_FALSE(board.IsRankingLoaded());
}

TEST_F(PlaySceneLifecycleTest, LeavingTheSceneEmptiesTheTargetFrames)
{
    // Row and entity id are different numbers, so a frame that looked its target up by row 301
    // could not pass for one that shows entity 9301.
    constexpr uint32_t kFramedRow = 301;
    constexpr uint32_t kFramedId = 9301;
    characterTables->ReplaceTable("tb_Monster", std::vector<tb_Monster>{Testing::MonsterRow(kFramedRow)});
    EnterDistrict(2);
    ASSERT_EQ(scene.ActivateScene(), 0);
    player->SetNation(3);
    CMonster* monster = objects->CreateMonster(hkvVec3(), kFramedId, kFramedRow, "", "");
    ASSERT_NE(monster, nullptr);
    monster->SetNation(4);
    monster->Stats().SetMaxHP(100.0f);
    monster->SetHP(100.0f);
    TargetUI_cl* frame = panel->Find<TargetUI_cl>();
    ASSERT_NE(frame, nullptr);
    // Moves the frame's time 0.05 seconds past the HP throttle, so the interval has run out when
    // the target is set.
    frame->Update(TargetUI_cl::kHpThrottleSeconds + 0.05f);
    frame->SetTargetMover(monster, true);
    // Without this proof that the frame shows the monster, the check after DeactivateScene would
    // also pass for a target that was never set.
    ASSERT_TRUE(frame->IsTargetShown(static_cast<int32_t>(kFramedId)));
    scene.DeactivateScene();
    EXPECT_FALSE(frame->IsTargetShown(static_cast<int32_t>(kFramedId))) << "no frame of the old world stays";
}

TEST_F(PlaySceneLifecycleTest, ActivationStopsWithoutPlayerOrPanel)
{
    EnterDistrict(2);
    // With no local player the activation fails before it uses up the first-activation mark, so a
    // later successful try still counts as the first.
    objects->DestroyMyPlayer();
    EXPECT_EQ(scene.ActivateScene(), SceneInterface::kSceneFailed);
    EXPECT_TRUE(scene.IsFirstActivation());
    Testing::MakeLocalPlayer(*objects, 8, "other");
    panel->Deinitialize();
    // The panel is attached again after it was deinitialized, so this activation has a player but
    // no usable panel. The player's entity is already listed when it fails: a failure leaves the
    // earlier steps done.
    scene.AttachInGamePanel();
    EXPECT_EQ(scene.ActivateScene(), SceneInterface::kSceneFailed);
    EXPECT_TRUE(objects->HasEntity("other")) << "the player enters the entity list before the panel check";
    EXPECT_TRUE(scene.IsFirstActivation());
    panel->Initialize();
}

TEST_F(PlaySceneLifecycleTest, ActivationEntersTheWorld)
{
    EnterDistrict(2);
    // From here to the gate position each value is set to the opposite of what a finished
    // activation leaves: input off, render loop locked, UI mode on, an icon held, a scene flag up
    // and a gate position away from zero. A step that activation skipped would therefore show.
    player->SetEnableInputProcess(false);
    VGamePlugInSceneManager::GetInstance().SetRenderLoopLock(true);
    panel->ToggleUIMode(true);
    panel->Find<QuickSlotDialog_cl>()->SetSkill(0, 1001);
    panel->Icons().DragIcon(QuickSlotDialog_cl::kDialogType, 0);
    ASSERT_TRUE(panel->Icons().IsDraggingIcon(true)) << "a skill is held";
    scene.SetSceneFlag(PlayScene::kMazeEndWithoutResult);
    CMover::m_vGateOrPortalPos = hkvVec3(40, 50, 0);
    ASSERT_EQ(scene.ActivateScene(), 0);
    EXPECT_EQ(CMover::m_vGateOrPortalPos, hkvVec3()) << "the gate that brought the player is behind it";
    // ShowHelpPopupOnce answers false for a pop-up that has been shown before, so false here means
    // the activation has already shown number 101.
    EXPECT_FALSE(CHelpPopupManager::GetInstance().ShowHelpPopupOnce(101)) << "the world's entry help was shown";
    EXPECT_TRUE(player->InputLock().IsInputEnabled());
    EXPECT_TRUE(objects->HasEntity("me"));
    EXPECT_FALSE(VGamePlugInSceneManager::GetInstance().GetRenderLoopLock());
    EXPECT_FALSE(panel->IsUIMode());
    EXPECT_FALSE(panel->Icons().IsDraggingIcon(true));
    EXPECT_EQ(scene.GetSceneFlags(), 0);
    EXPECT_EQ(GetCurrentPanel(), panel.GetPtr());
    const vHavokPhysicsModule& physics = vHavokPhysicsModule::GetInstance();
    EXPECT_EQ(physics.GetDisabledPairCount(), 21u);
    EXPECT_FALSE(physics.IsGroupsCollision(25, 18));
    EXPECT_TRUE(physics.IsGroupsCollision(24, 18));
}

// The lobby's camera leaves the view at its own field of view, which the world's loading takes as the follow
// camera's default; the world is seen at the one start-up gave the view, and the follow camera's field-of-view
// changes return there.
TEST_F(PlaySceneLifecycleTest, AWorldEnteredAfterTheLobbyIsSeenAtTheWorldsFieldOfView)
{
    constexpr float kStartUpFov = 80.0f;
    constexpr float kLobbyFov = 60.0f;
    CLogicCamera_cl* camera = CLogicCamera_cl::CreateMainCamera();
    ASSERT_NE(camera, nullptr);
    VisRenderContext_cl* view = VisRenderContext_cl::GetMainRenderContext();
    view->SetFOV(kStartUpFov, 0.0f);
    // KeepWorldFieldOfView has to run while the view is still at 80. Called after the next line it
    // would keep the lobby's 60, and the world would be entered at that value.
    CLogicCamera_cl::KeepWorldFieldOfView();
    view->SetFOV(kLobbyFov, 0.0f);
    EnterDistrict(2);
    ASSERT_EQ(scene.ActivateScene(), 0);
    EXPECT_EQ(view->GetFOVX(), kStartUpFov);
    EXPECT_EQ(view->GetFOVY(), 0.0f);
    const auto* lookAt = camera->GetModifierAs<CameraLookAtInputModifier>(CAMERA_MODIFIER_LOOKAT_INPUT);
    ASSERT_NE(lookAt, nullptr);
    EXPECT_EQ(lookAt->m_fDefaultFov, kStartUpFov) << "a field-of-view change returns to the world's";
    // Later worlds see at the view's own field of view, as the other tests leave it.
    view->SetFOV(90.0f, 0.0f);
    CLogicCamera_cl::KeepWorldFieldOfView();
    CLogicCamera_cl::RemoveMainCamera();
}

// The world's graphics wish goes to the game plug-in: districts and mazes that do not keep their own look ask
// for the high look, a maze whose row keeps its own look does not.
TEST_F(PlaySceneLifecycleTest, TheMazesGraphicsFlagDecidesTheHighLook)
{
    struct Case
    {
        bool maze;
        uint8_t elementKey;
        bool forceHigh;
    };
    for (const Case& c : {Case{false, 0, true}, Case{true, 0, true}, Case{true, 1, false}})
    {
        if (c.maze)
        {
            EnterMaze(20001, 3);
            // EnterMaze comes first and the row is changed after it, so the tables are written
            // again for the activation to find the new flag.
            mazes[20001].elementKey = c.elementKey;
            WriteWorldTables();
        }
        else
            EnterDistrict(2);
        // Starts from the opposite of the expected value, so activation has to write the option in
        // both directions: for the maze with flag 1 it goes from true to false, for the other two
        // cases from false to true.
        SystemOption::GetInstance().SetForceHighOption(!c.forceHigh);
        ASSERT_EQ(scene.ActivateScene(), 0);
        EXPECT_EQ(SystemOption::GetInstance().IsForceHighOption(), c.forceHigh)
            << "maze " << c.maze << ", flag " << int(c.elementKey);
        scene.DeactivateScene();
    }
}

struct PopupCase
{
    const char* name;
    bool maze;
    uint8_t mazeKind;
    bool weekly, notices, attendance;
    // Compared with the complete flag value, not tested as a mask. Zero means that nothing was
    // queued and turns on the extra check that due pop-ups stay pending.
    int32_t flags;
    bool autoWord; // the automatic word message of a maze
};

class PlayScenePopupTest : public PlaySceneFixture, public testing::WithParamInterface<PopupCase>
{
};

TEST_P(PlayScenePopupTest, ActivationQueuesThePopupsOfDistrictsAndDistrictLikeMazes)
{
    const PopupCase& c = GetParam();
    if (c.maze)
        EnterMaze(20001, c.mazeKind);
    else
        EnterDistrict(2);
    if (c.weekly) MakeWeeklyMissionsDue();
    noticesDue = c.notices;
    CAttendanceCheckManager& attendance = CAttendanceCheckManager::GetInstance();
    attendance.SetShowPending(c.attendance);
    ASSERT_EQ(scene.ActivateScene(), 0);
    EXPECT_EQ(scene.GetFlags(), c.flags);
    EXPECT_EQ(AutoWords(), c.autoWord ? std::vector<std::u16string>{u"Entering"} : std::vector<std::u16string>{});
    if (c.flags == 0)
    {
        EXPECT_EQ(WeeklyMissionsDue() || noticesDue || attendance.IsShowPending(),
                  c.weekly || c.notices || c.attendance)
            << "pop-ups not taken stay pending for the next district";
    }
}

// The cases set kind 5, which queues the weekly missions like a district, against kinds 3 and 6,
// which queue nothing. The lambda makes the case name part of the test name, where Google Test
// accepts only letters, digits and underscores and wants each name once.
INSTANTIATE_TEST_SUITE_P(Kinds, PlayScenePopupTest,
                         testing::Values(PopupCase{"AttendanceOnly", false, 0, false, false, true, 0x1A, false},
                                         PopupCase{"AllThree", false, 0, true, true, true, 0x15, false},
                                         PopupCase{"NoticesOnly", false, 0, false, true, false, 0x06, false},
                                         PopupCase{"MazeKind5", true, 5, true, false, false, 0x01, true},
                                         PopupCase{"MazeKind3", true, 3, true, true, true, 0x00, true},
                                         PopupCase{"MyRoom", true, 6, false, false, true, 0x00, false}),
                         [](const testing::TestParamInfo<PopupCase>& info) { return info.param.name; });

TEST_F(PlaySceneLifecycleTest, ThePopupsOpenOneAfterAnother)
{
    EnterDistrict(2);
    MakeWeeklyMissionsDue();
    noticesDue = true;
    CAttendanceCheckManager& attendance = CAttendanceCheckManager::GetInstance();
    attendance.SetShowPending(true);
    ASSERT_EQ(scene.ActivateScene(), 0);
    scene.DoUpdateScene(0.1f);
    EXPECT_EQ(opened, std::vector<std::string>{"weekly"});
    scene.DoUpdateScene(0.1f);
    EXPECT_EQ(opened.size(), 1u) << "notices wait for the weekly-mission dialog to close";
    // Stands in for the closing of the weekly dialog: the done flag is what lets the next frame go
    // on to the notices.
    scene.SetFlags(PlayScene::kPopupWeeklyMissionDone);
    scene.DoUpdateScene(0.1f);
    EXPECT_EQ(opened, (std::vector<std::string>{"weekly", "notices"}));
    EXPECT_TRUE(attendance.IsShowPending()) << "the attendance check waits for the notices";
    scene.SetFlags(PlayScene::kPopupNoticeDone);
    scene.DoUpdateScene(0.1f);
    EXPECT_FALSE(attendance.IsShowPending()) << "the attendance check ran";
    EXPECT_EQ(scene.GetFlags(), 0);
}

// The notice pop-ups end the notice step as they show at entry (the notice manager's part): the attendance check
// that waited for them follows.
TEST_F(PlaySceneLifecycleTest, TheAttendanceCheckFollowsTheEntryNoticesOnceTheirStepIsDone)
{
    EnterDistrict(2);
    noticesDue = true;
    CAttendanceCheckManager& attendance = CAttendanceCheckManager::GetInstance();
    attendance.SetShowPending(true);
    bool stepFinished = false;
    // Replaces the notice handler with one that ends the step from inside the call, while
    // DoUpdateScene is still running. It holds references to locals of this test and must not be
    // called after the body has returned.
    GetSceneEnvironment().showNoticePopups = [&](bool, bool)
    {
        opened.push_back("notices");
        stepFinished = scene.FinishNoticeStep();
    };
    ASSERT_EQ(scene.ActivateScene(), 0);
    ASSERT_EQ(scene.GetFlags() & PlayScene::kPopupNoticeDone, 0) << "the notices are due before the attendance";
    scene.DoUpdateScene(0.1f);
    EXPECT_EQ(opened, std::vector<std::string>{"notices"});
    EXPECT_TRUE(stepFinished);
    scene.DoUpdateScene(0.1f);
    EXPECT_FALSE(attendance.IsShowPending()) << "the attendance check ran";
    EXPECT_EQ(scene.GetFlags(), 0);
    EXPECT_FALSE(scene.FinishNoticeStep()) << "no notice step is pending any more";
    EXPECT_EQ(scene.GetFlags(), 0);
}

// An escape asked for in the last world does not hold back the first one in the next: the placing of the player
// at the activation clears the time of the last request.
TEST_F(PlaySceneLifecycleTest, TheActivationClearsTheLastEscapeTime)
{
    EnterDistrict(2);
    player->Status().WorldState().SetLastWorldRequestTime(30.0f);
    ASSERT_EQ(scene.ActivateScene(), 0);
    EXPECT_EQ(player->Status().WorldState().GetLastWorldRequestTime(), 0.0f);
}

// Each activation gives the cinematic talk the character's class; in a maze it loads the common talk (the line of
// a death) once, for the maze row's episode; a district loads none.
TEST_F(PlaySceneLifecycleTest, TheActivationGivesTheTalksTheClassAndAMazeItsCommonTalk)
{
    // The file has to exist before the maze is activated. An empty talk is enough, as only its
    // loading, start, class and episode are checked.
    root.Write("Scripts/CinemaTalk/CT_Common.xml", "<talk/>");
    CinemaTalkDialog_cl* cinema = panel->Find<CinemaTalkDialog_cl>();
    ASSERT_NE(cinema, nullptr);
    const struct
    {
        const char* name;
        bool maze;
        uint8_t classId;
        bool commonTalk;
    } cases[] = {{"a district", false, 4, false}, {"a maze", true, 5, true}};
    for (const auto& c : cases)
    {
        // Removes talks an earlier case may have left, so a common talk found below comes from
        // this activation.
        cinema->StopTalks();
        if (c.maze)
            EnterMaze(20007, 3, 6);
        else
            EnterDistrict(2);
        player->SetClassId(c.classId);
        ASSERT_EQ(scene.ActivateScene(), 0) << c.name;
        EXPECT_EQ(cinema->GetCharacterClass(), c.classId) << c.name;
        const VGroupTalkObject* common = cinema->GetCommonTalkObject();
        ASSERT_EQ(common != nullptr, c.commonTalk) << c.name;
        if (!common) continue;
        EXPECT_EQ(common->GetLoadedFile(), "Scripts/CinemaTalk/CT_Common.xml");
        EXPECT_TRUE(common->IsStarted());
        EXPECT_EQ(common->GetClass(), c.classId);
        EXPECT_EQ(common->GetEpisode(), 6) << "the maze row's episode number";
    }
}

TEST_F(PlaySceneLifecycleTest, AttendanceAloneOpensOnTheFirstFrame)
{
    EnterDistrict(2);
    CAttendanceCheckManager::GetInstance().SetShowPending(true);
    ASSERT_EQ(scene.ActivateScene(), 0);
    scene.DoUpdateScene(0.1f);
    EXPECT_FALSE(CAttendanceCheckManager::GetInstance().IsShowPending()) << "the attendance check ran";
    EXPECT_EQ(scene.GetFlags(), 0);
}

TEST_F(PlaySceneLifecycleTest, APersonalRoomTakesTheCarriedLayout)
{
    // Kind 6 is the personal room. The two layouts, two items and the doors are handed to the
    // player first; activation takes them over, which is why the player's own store is empty
    // afterwards.
    EnterMaze(20001, 6);
    player->MyRoom().SetLayoutCount(2);
    player->MyRoom().AddItem({});
    player->MyRoom().AddItem({});
    player->MyRoom().AddDoors({1, 2});
    ASSERT_EQ(scene.ActivateScene(), 0);
    EXPECT_EQ(player->MyRoom().GetLayoutCount(), 0);
    EXPECT_TRUE(player->MyRoom().Items().empty());
    EXPECT_TRUE(player->MyRoom().Doors().empty());
    EXPECT_TRUE(AutoWords().empty());
    EXPECT_EQ(objects->GetMonsterCount(), 0u);
}

TEST_F(PlaySceneLifecycleTest, TheArenaStartIsReportedOnceFiveSecondsIn)
{
    EnterMaze(20001, 12);
    BattleArenaMatchState& arena = BattleArenaMatchState::GetInstance();
    ArenaMatchCompleteInfo match;
    match.mazeId = 20001;
    for (int32_t id : {11, 12, 13, 14}) match.members.push_back(ArenaMemberInfo{.memberId = id});
    arena.ReceiveMatchComplete(match);
    ASSERT_EQ(scene.ActivateScene(), 0);
    EXPECT_EQ(arena.GetMatchingPhase(), BattleArenaMatchState::kPhasePlaying);
    EXPECT_EQ(arena.GetMatchState(), BattleArenaMatchState::kMatchWaitingStart);
    // Four frames of one second stay below the five-second mark; the three after them bring the
    // total to seven. The count of 1 at the end shows that the frames past the mark do not report
    // again.
    for (int i = 0; i < 4; ++i)
        scene.DoUpdateScene(1.0f);
    EXPECT_EQ(CountRequests(17, 37), 0u);
    for (int i = 0; i < 3; ++i)
        scene.DoUpdateScene(1.0f);
    EXPECT_EQ(CountRequests(17, 37), 1u);
    arena.Reset();
}

TEST_F(PlaySceneLifecycleTest, ChangeServerRequestGoesOnceWithTheNextActivation)
{
    EnterDistrict(2);
    scene.m_changeServerRequest = true;
    ASSERT_EQ(scene.ActivateScene(), 0);
    EXPECT_TRUE(Peer().WaitFor(3, 96).has_value());
    EXPECT_FALSE(scene.m_changeServerRequest);
    scene.DeactivateScene();
    ASSERT_EQ(scene.ActivateScene(), 0);
    EXPECT_EQ(CountRequests(3, 96), 1u);
}
} // namespace
