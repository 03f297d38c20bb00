/*
 * Drives the play scene frame by frame and message by message, and checks what it does to the
 * flags, the local player, the camera, the world's objects and the UI. The maze-end cases set the
 * scene's step and flags directly, run DoUpdateScene and read back the step, the flags and the
 * script log. Cases that need table rows put them in place before the code that looks them up
 * runs. The schedule case registers the scenes and notifies through RemoteSnapshot, while the
 * warp, sweep and weapon cases build a received packet for the scene's own dispatcher. Much of the
 * state lives in shared managers, so fixtures and tests put back what they changed.
 */
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/CharacterTables.h"

#include "Platform/Engine/VisMessage.h"
#include "GameClient/GameObject/Player/PlayerClassResources.h"
#include "GameClient/UI/Map/MiniMapControl_cl.h"
#include "GameClient/UI/Map/CMapDataManager.h"
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CameraLookAtInputModifier.h"
#include "GameClient/Camera/MaxCameraAnimationModifier.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/World/CDefensiveWeaponObject.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/GameObject/Player/LocalPlayerWinPose.h"
#include "GameClient/Manager/ContentsSnapshot.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Network/RemoteSnapshot.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Manager/IBattleArenaView.h"
#include "GameClient/Manager/CSharePointManager.h"
#include "GameClient/System/CGameServerTimeManager.h"
#include "GameClient/System/CKeyboardBuffer.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Dungeon/MazeResultDialog_cl.h"
#include "Platform/Engine/IVScriptManager.h"
#include "Platform/Engine/VScriptInstance.h"
#include "Platform/Engine/VisGame_cl.h"
#include "GameClient/UI/SystemHelp/CGeneralMessageAlarmManager.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/OS/Random.h"
#include "Platform/Physics/VisCollisionToolkit.h"
#include "tests/Support/CameraFiles.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/PeerRecord.h"

#include "tests/Support/TableFiles.h"
#include <algorithm>

namespace
{
using Testing::PlaySceneFixture;

// A class's row id is the class id times 1000, so class 7 is looked up as row 7000. A class
// without a row gives an empty name.
std::string ClassResourceName(uint8_t classId)
{
    const tb_Character_Info* info = GameTableManager::GetInstance()->FindCharacterInfo(static_cast<uint16_t>(classId * 1000));
    return info ? WideToStdString(std::u16string(info->resourceName).c_str()) : std::string();
}

// Adds a main camera and two intro animation files to the play scene fixture, along with helpers
// for the win pose and the exit portal.
class PlaySceneUpdateTest : public PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        // The two paths follow the two ways an intro is named: a district row's "Intro_Town" is
        // played as Intro_Town.CAM, while PlayIntroCamera("Boss") looks under BG_Introduction and
        // adds no extension.
        Testing::WriteCameraAnimation(root, "Camera/Intro_Town.CAM");
        Testing::WriteCameraAnimation(root, "Camera/BG_Introduction/Boss");
        camera = CLogicCamera_cl::CreateMainCamera();
    }
    void TearDown() override
    {
        // The camera was created after the base set-up, so it is removed before the base
        // tear-down.
        CLogicCamera_cl::RemoveMainCamera();
        PlaySceneFixture::TearDown();
    }
    // From the maze-end sequence's win-pose step, with both of the class's camera files; answers the class's
    // resource name.
    std::string StrikeWinPose()
    {
        // The step is set directly, so the caller need not run through the counting. The caller
        // still has to set the result flags first, since without them the step waits and strikes
        // no pose.
        scene.m_mazeEndState = PlayScene::kMazeEndWinPoseStep;
        // The pose is struck on the ground only.
        VisGroundSurface ground;
        // Both axes run from -100000 to 100000, so the plane lies under or over the player
        // wherever the test has put him.
        ground.minX = ground.minY = -100000.0f;
        ground.maxX = ground.maxY = 100000.0f;
        ground.height = player->GetPosition().z + 1.0f;
        VisCollisionToolkit_cl::GetInstance().AddSurface(ground);
        const std::string resource = ClassResourceName(player->GetClassId());
        // The update picks one of two poses, and each has its own camera file. Both files are
        // written because the choice is not known before the frame runs.
        Testing::WriteCameraAnimation(root, LocalPlayerWinPose::CameraFile(resource, false), 2.0f);
        Testing::WriteCameraAnimation(root, LocalPlayerWinPose::CameraFile(resource, true), 2.0f);
        scene.DoUpdateScene(0.1f);
        // The collision toolkit is shared, so the plane is taken away once the pose is struck.
        // Otherwise later frames and tests would still find this ground.
        VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
        return resource;
    }
    // Looks the modifier up at each call and dereferences it, so it needs the main camera from
    // SetUp.
    MaxCameraAnimationModifier& Animation() const
    {
        return *camera->GetModifierAs<MaxCameraAnimationModifier>(CAMERA_MODIFIER_ANIMATION);
    }
    // The returned pointer is borrowed: the scene manager takes the box over and the pointer is
    // dead once the event boxes are cleared. The effect type starts at 3 so that the exit step's
    // change to 0 can be seen.
    VEventBox* AddExitPortal(const hkvVec3& min, const hkvVec3& max)
    {
        auto box = std::make_unique<VEventBox>();
        box->m_type = VEventBox::kPortal;
        box->m_id = 900;
        box->m_effectType = 3;
        box->m_box = hkvAlignedBBox(min, max);
        return VGamePlugInSceneManager::GetInstance().AddEventBox(std::move(box));
    }

    // The exit portal's triggers the scene script was given.
    size_t ExitPortalTriggers() const
    {
        // Whole lines are compared, and the 900 in the text is the id that AddExitPortal gives its
        // box. Another id there would make this count stay at 0.
        const std::vector<std::string> lines = log.Lines();
        return static_cast<size_t>(
            std::count(lines.begin(), lines.end(), "Lua Reporting : ExecuteEventBoxTrigger( 0, 0, 900, 1 )"));
    }

    CLogicCamera_cl* camera = nullptr;
    // Bound while the fixture object is built, before SetUp runs, so the triggers counted later
    // include whatever the scene's activation logs.
    Testing::LogCapture& log = CaptureLog();
};

TEST_F(PlaySceneUpdateTest, AMazeEndWithoutItsExitPortalSkipsOnlyThatStep)
{
    EnterMaze(20001, 3);
    ASSERT_EQ(scene.ActivateScene(), 0);
    scene.PlayIntroCamera("Boss");
    ASSERT_FALSE(player->InputLock().IsInputEnabled());
    // With the animation stopped, the next frame owes the player his input back. It is the same
    // frame in which the maze-end step finds no portal, so the test shows that the missing portal
    // does not end the update early.
    Animation().Stop();
    // Only the flag for a maze without a result is set, and no portal id was given. The flag must
    // survive the frame, because the step clears it when it runs and not while it waits.
    scene.SetSceneFlag(PlayScene::kMazeEndWithoutResult);
    scene.m_mazeEndState = PlayScene::kMazeEndExitPortal;
    scene.DoUpdateScene(0.1f);
    EXPECT_TRUE(player->InputLock().IsInputEnabled()) << "the intro camera's end still ran in that frame";
    EXPECT_FALSE(scene.HasIntroCameraFollowUp());
    EXPECT_EQ(ExitPortalTriggers(), 0u);
    EXPECT_EQ(scene.GetSceneFlags(), PlayScene::kMazeEndWithoutResult) << "the sequence waits for its portal";
}

TEST_F(PlaySceneUpdateTest, TheScriptsWaitForTheResultSetsAndClearsOnlyItsOwnFlag)
{
    // Another flag is set beforehand, so a SetWaitResult that wrote the whole value instead of its
    // own bit would be caught in both directions.
    scene.SetSceneFlag(PlayScene::kMazeEndRewardReceived);
    scene.SetWaitResult(true);
    EXPECT_EQ(scene.GetSceneFlags(), PlayScene::kMazeEndRewardReceived | PlayScene::kMazeEndWithoutResult);
    EXPECT_TRUE(log.Contains("SetWaitResult -> true"));
    scene.SetWaitResult(false);
    EXPECT_EQ(scene.GetSceneFlags(), PlayScene::kMazeEndRewardReceived);
    EXPECT_TRUE(log.Contains("SetWaitResult -> false"));
}

TEST_F(PlaySceneUpdateTest, TheExitPortalStepRunsOnceWhenThePlayerIsOutside)
{
    EnterMaze(20001, 3);
    ASSERT_EQ(scene.ActivateScene(), 0);
    VEventBox* portal = AddExitPortal(hkvVec3(100, 100, 0), hkvVec3(110, 110, 10));
    // The scene keeps the portal's id, not the box, and looks the box up when the step runs.
    scene.m_exitPortalId = portal->GetID();
    // All three flags are set because this maze end has a result: reward, portal and boss sector.
    // The step uses them up, which is why the flags read 0 afterwards.
    scene.SetSceneFlag(PlayScene::kMazeEndRewardReceived | PlayScene::kMazeEndExitPortalMade |
                       PlayScene::kMazeEndBossSectorCleared);
    scene.m_mazeEndState = PlayScene::kMazeEndExitPortal;
    scene.DoUpdateScene(0.1f);
    // The second frame would trigger the portal again if the step had not moved on, so the count
    // of 1 below depends on it.
    scene.DoUpdateScene(0.1f);
    EXPECT_EQ(ExitPortalTriggers(), 1u);
    EXPECT_EQ(scene.GetSceneFlags(), 0);
    EXPECT_EQ(portal->GetEffectType(), 0);
    EXPECT_EQ(AutoWords().back(), u"Portal open");
    MiniMapControl_cl* minimap = CMapDataManager::FindMiniMapControl();
    ASSERT_NE(minimap, nullptr);
    EXPECT_TRUE(minimap->GetMapIcons().Contains(MapIconLayer_Portal, static_cast<uint32_t>(portal->GetID())))
        << "the open portal is on the minimap";
}

TEST_F(PlaySceneUpdateTest, TheLineUpLogOverlayIsPrintedInCyanAndTheTextsAfterItAreWhiteAgain)
{
    EnterMaze(20001, 3);
    ASSERT_EQ(scene.ActivateScene(), 0);
    // The overlay is drawn by DoUpdateScene while this member is true; nothing has to be received
    // for it.
    scene.m_lineUpLogOverlay = true;
    // Finishes the frame that is open, so texts printed before this point do not end up among
    // those read below.
    Vision::Message.RenderFrame();
    scene.DoUpdateScene(0.1f);
    // Printed without a colour of its own right after the update, so it shows which colour the
    // overlay left behind.
    Vision::Message.Print(0, 0, "after");
    Vision::Message.RenderFrame();
    scene.m_lineUpLogOverlay = false;
    const std::vector<VisMessage_cl::PrintedText>& texts = Vision::Message.GetLastFrameTexts();
    const auto overlay = std::find_if(texts.begin(), texts.end(), [](const VisMessage_cl::PrintedText& text)
                                      { return text.text == "receive_eSUB_CMD_ITEM_LINE_UP_LOG_WRTIE"; });
    // Asserted before the iterator is read, since the search gives the end of the list when the
    // overlay was not printed.
    ASSERT_NE(overlay, texts.end());
    EXPECT_EQ(overlay->x, 10);
    EXPECT_EQ(overlay->y, 10);
    EXPECT_EQ(overlay->color, V_RGBA_CYAN);
    EXPECT_EQ(texts.back().color, V_RGBA_WHITE);
}

// The portal's box belongs to the loaded world: once the world has dropped it, the step finds no portal and
// waits, as it does before the portal arrives.
TEST_F(PlaySceneUpdateTest, AnExitPortalThatLeftTheWorldIsNotUsed)
{
    EnterMaze(20001, 3);
    ASSERT_EQ(scene.ActivateScene(), 0);
    // Only the id is kept from the new box. Its pointer would not survive the clearing on the next
    // line.
    scene.m_exitPortalId = AddExitPortal(hkvVec3(100, 100, 0), hkvVec3(110, 110, 10))->GetID();
    VGamePlugInSceneManager::GetInstance().ClearEventBoxes();
    scene.SetSceneFlag(PlayScene::kMazeEndWithoutResult);
    scene.m_mazeEndState = PlayScene::kMazeEndExitPortal;
    scene.DoUpdateScene(0.1f);
    EXPECT_EQ(ExitPortalTriggers(), 0u);
    EXPECT_EQ(scene.GetSceneFlags(), PlayScene::kMazeEndWithoutResult);
    EXPECT_EQ(scene.m_exitPortalId, 900) << "kept: a portal of that id may come with the world again";
    // Leaving and entering again resets the id. The frame before must not do so, as it only fails
    // to find the box.
    scene.DeactivateScene();
    EXPECT_EQ(scene.ActivateScene(), 0);
    EXPECT_EQ(scene.m_exitPortalId, PlayScene::kNoExitPortal) << "each entry starts without a portal";
}

TEST_F(PlaySceneUpdateTest, TheCountingStateMovesOneStateInALongFrame)
{
    EnterMaze(20001, 3);
    ASSERT_EQ(scene.ActivateScene(), 0);
    scene.SetSceneFlag(PlayScene::kMazeEndWithoutResult);
    scene.m_mazeEndState = PlayScene::kMazeEndCounting;
    // The frame is long on purpose. The time left over is not carried into the next step: the
    // state moves by one and the timer is back at 0.
    scene.DoUpdateScene(3.0f);
    EXPECT_EQ(scene.m_mazeEndState, PlayScene::kMazeEndWinPoseStep);
    EXPECT_EQ(scene.m_mazeEndTimer, 0.0f);
    scene.DoUpdateScene(0.1f);
    EXPECT_EQ(scene.m_mazeEndState, PlayScene::kMazeEndWinPoseStep) << "no win pose without the result";
    EXPECT_FALSE(player->IsPlayingWinPose());
}

TEST_F(PlaySceneUpdateTest, TheWinPoseLeadsToTheResultStep)
{
    EnterMaze(20001, 3);
    ASSERT_EQ(scene.ActivateScene(), 0);
    // With these three flags the win-pose step no longer waits for the result, in contrast to the
    // case above that sets only the flag for no result.
    scene.SetSceneFlag(PlayScene::kMazeEndRewardReceived | PlayScene::kMazeEndExitPortalMade |
                       PlayScene::kMazeEndBossSectorCleared);
    const std::string resource = StrikeWinPose();
    EXPECT_EQ(scene.m_mazeEndState, PlayScene::kMazeEndResultShown);
    EXPECT_NE(scene.GetSceneFlags() & PlayScene::kMazeEndWinPose, 0);
    // Either pose may have been struck, so the motion is read back and the camera file expected is
    // the one that belongs to it.
    const bool secondPose = player->m_sMotion == eMotion_Win02;
    EXPECT_EQ(Animation().GetCurrentName(), LocalPlayerWinPose::CameraFile(resource, secondPose))
        << "each pose with its own camera file";
    // Puts the motion at its end by hand while the camera animation still has time to run. The
    // pose counts as playing until both are over.
    player->m_fAnimTime = player->m_fAnimLength;
    EXPECT_TRUE(player->IsPlayingWinPose()) << "the motion ended but the camera plays on";
    // The test-client switch is on for the one key press and off again at once, because CGeneral
    // is shared with other tests.
    CGeneral::GetInstance()->m_iTestClient = 1;
    player->InputProcess(CKeyboardBuffer::kKeyCodeEsc, CKeyboardBuffer::kKeyStatePress);
    CGeneral::GetInstance()->m_iTestClient = 0;
    EXPECT_TRUE(player->WinPose().IsRunning()) << "the test client's Esc waits for the camera too";
    // Ending the pose does not touch the scene's flag. The scene clears it in its next frame,
    // hence the update before the last check.
    player->EndWinPose();
    scene.DoUpdateScene(0.1f);
    EXPECT_EQ(scene.GetSceneFlags() & PlayScene::kMazeEndWinPose, 0);
}

// Online nothing but the result's close ends the pose: the player acts again, the scene moves on to the maze's
// exit, and the main script hears of it.
TEST_F(PlaySceneUpdateTest, TheResultsCloseButtonEndsTheWinPoseAndLeadsToTheExit)
{
    EnterMaze(20001, 3);
    ASSERT_EQ(scene.ActivateScene(), 0);
    scene.SetSceneFlag(PlayScene::kMazeEndRewardReceived | PlayScene::kMazeEndExitPortalMade |
                       PlayScene::kMazeEndBossSectorCleared);
    StrikeWinPose();
    ASSERT_TRUE(player->WinPose().IsRunning());
    ASSERT_FALSE(player->InputLock().IsInputEnabled());
    auto* result = FindDialog<MazeResultDialog_cl>();
    ASSERT_NE(result, nullptr);
    SceneManager& scenes = SceneManager::GetInstance();
    // Closing the result reaches the play scene through the scene manager under its name. The
    // fixture's own scene is not registered there, so a second one is, and its step is the one
    // checked.
    auto* registered = new PlayScene;
    scenes.AddScene(PlayScene::kName, registered);
    registered->m_mazeEndState = PlayScene::kMazeEndResultShown;
    // The script counts the calls of OnMazeResultEnd and hands the count back as text through
    // Ended, so a second call would read "2" and fail.
    VSmartPtr<VScriptInstance> main = Vision::GetScriptManager()->CreateScriptInstanceFromText(
        "Scripts/Main.lua", "ended = 0\nfunction OnMazeResultEnd() ended = ended + 1 end\n"
                            "function Ended() return tostring(ended) end\n");
    ASSERT_TRUE(main);
    Vision::GetScriptManager()->SetMainScript(main.GetPtr());
    Testing::LogCapture& log = CaptureLog();
    result->CloseMazeResultUI();
    std::string ended;
    // The count is fetched while the script instance still exists. The format has no arguments and
    // one string result, written into ended.
    main->ExecuteFunctionArg("Ended", ">s", {&ended});
    // The manager lets go of the main script first, then the local reference is dropped, and only
    // then is the script manager shut down.
    Vision::GetScriptManager()->SetMainScript(nullptr);
    main = nullptr;
    Vision::GetScriptManager()->DeInit();
    // Read before the scene manager is shut down, as the registered scene is not used after that.
    EXPECT_EQ(registered->m_mazeEndState, PlayScene::kMazeEndExitPortal);
    scenes.Deinit();
    EXPECT_FALSE(player->WinPose().IsRunning());
    EXPECT_TRUE(player->InputLock().IsInputEnabled());
    EXPECT_EQ(ended, "1");
    EXPECT_TRUE(log.Contains("CloseMazeResultUI>> Lua execute OnMazeResultEnd()"));
}

// A result still shown when the scene ends hands control back as its close button would.
TEST_F(PlaySceneUpdateTest, TheScenesEndClosesAShownMazeResult)
{
    EnterMaze(20001, 3);
    ASSERT_EQ(scene.ActivateScene(), 0);
    auto* result = FindDialog<MazeResultDialog_cl>();
    ASSERT_NE(result, nullptr);
    // The scene's panel has no movies here: the result opens as the panel's toggle would open it.
    result->Open(nullptr);
    // Checked first, since a result that had not opened would make the closed state after the
    // scene's end prove nothing.
    ASSERT_TRUE(result->IsOpen());
    scene.DeactivateScene();
    EXPECT_FALSE(result->IsOpen());
    EXPECT_FALSE(result->IsResultShown());
}

TEST_F(PlaySceneUpdateTest, PendingSpawnsAreCreatedInDistrictsOnly)
{
    characterTables->ReplaceTable("tb_Monster", std::vector<tb_Monster>{Testing::MonsterRow(77)});
    EnterMaze(20001, 3);
    ASSERT_EQ(scene.ActivateScene(), 0);
    // The delay of 0.01 is shorter than the frame of 0.1, so the spawn is due in the first update.
    // In the maze it stays queued only because of the kind of world.
    scene.GetPendingSpawns()[5] = PendingSpawn{77, 0.01f, hkvVec3(1, 2, 3)};
    scene.DoUpdateScene(0.1f);
    EXPECT_EQ(scene.GetPendingSpawns().size(), 1u) << "a maze keeps it waiting";
    scene.DeactivateScene();

    EnterDistrict(2);
    ASSERT_EQ(scene.ActivateScene(), 0);
    // Queued again after the new entry, so the district check does not depend on whether the queue
    // outlives a change of scene.
    scene.GetPendingSpawns()[5] = PendingSpawn{77, 0.01f, hkvVec3(1, 2, 3)};
    // A monster the client creates by itself takes its id from this counter. It is read before the
    // frame to know the key the new monster will have, and must have gone up by exactly one
    // afterwards.
    const int32_t nextId = CMover::m_sCreateMonsterID;
    scene.DoUpdateScene(0.1f);
    EXPECT_TRUE(scene.GetPendingSpawns().empty());
    ASSERT_EQ(objects->GetMonsters().count(nextId), 1u);
    EXPECT_EQ(objects->GetMonsters().at(nextId)->GetTableID(), 77);
    EXPECT_EQ(CMover::m_sCreateMonsterID, nextId + 1);
}

TEST_F(PlaySceneUpdateTest, WithoutAPlayerBeforeTheNamePlateTheFrameStopsEarly)
{
    EnterDistrict(2);
    ASSERT_EQ(scene.ActivateScene(), 0);
    // Takes the player away before the first frame has built his name plate. The frame then ends
    // before the world part, which IsWorldUpdated reports.
    objects->DestroyMyPlayer();
    scene.DoUpdateScene(0.1f);
    EXPECT_FALSE(scene.IsWorldUpdated());
    // The fixture's player pointer is set to the new player, as the old one was destroyed above.
    player = &Testing::MakeLocalPlayer(*objects, 7, "me");
    scene.DoUpdateScene(0.1f);
    EXPECT_TRUE(scene.IsWorldUpdated());
    EXPECT_EQ(player->NamePlate().GetNameTag().name, u"me");
    EXPECT_EQ(player->NamePlate().GetNameTag().relation, 0);
    // The new name must not show: the plate was built in the frame before and is not built again
    // until the next activation.
    player->SetName("renamed");
    scene.DoUpdateScene(0.1f);
    EXPECT_EQ(player->NamePlate().GetNameTag().name, u"me") << "built once per activation";
}

TEST_F(PlaySceneUpdateTest, ADistrictIntroCameraComesFromItsRowAndGivesTheControlsBack)
{
    EnterDistrict(2);
    // The row changes after EnterDistrict, so the world tables are written again before the
    // activation looks the intro up.
    districts[2].introCamera = u"Intro_Town";
    WriteWorldTables();
    // The request is what makes the activation play the intro. It is used up there and reads 0
    // afterwards, so the intro plays once per request.
    player->Directing().SetIntroCameraRequest(1);
    ASSERT_EQ(scene.ActivateScene(), 0);
    EXPECT_EQ(Animation().GetCurrentName(), "Intro_Town.CAM");
    EXPECT_EQ(camera->m_iCameraMode, CAMERA_MODE_ANIMATION);
    EXPECT_EQ(player->Directing().GetIntroCameraRequest(), 0);
    EXPECT_FALSE(player->InputLock().IsInputEnabled());
    EXPECT_TRUE(CMover::m_bOutlineForcedRendering);
    scene.DoUpdateScene(0.1f);
    EXPECT_TRUE(scene.HasIntroCameraFollowUp()) << "waits while the animation plays";
    // The intro's camera work left the follow camera without its target.
    camera->SetFollowTarget(nullptr, 0, false);
    // Stopping the animation is what the follow-up waits for. The next frame then gives the input
    // back, ends the forced outlines and returns the camera to following.
    Animation().Stop();
    scene.DoUpdateScene(0.1f);
    EXPECT_TRUE(player->InputLock().IsInputEnabled());
    EXPECT_FALSE(CMover::m_bOutlineForcedRendering);
    EXPECT_EQ(camera->m_iCameraMode, CAMERA_MODE_FOLLOW) << "the camera follows the player again";
    const auto* lookAt = camera->GetModifierAs<CameraLookAtInputModifier>(CAMERA_MODIFIER_LOOKAT_INPUT);
    ASSERT_NE(lookAt, nullptr);
    EXPECT_EQ(lookAt->GetFollowTargetId(), static_cast<int32_t>(player->GetID()));
    // A name given directly is put under BG_Introduction and gets no extension, unlike the name
    // from the district's row above.
    scene.PlayIntroCamera("Boss");
    EXPECT_EQ(Animation().GetCurrentName(), "BG_Introduction/Boss");
}

// Cases about changing worlds, spawn boxes, clear records and alarms. They run without a main
// camera; the one that needs it creates and removes it itself.
class PlaySceneWorldTest : public PlaySceneFixture
{
};

TEST_F(PlaySceneWorldTest, ChangeWorldSetsUpADistrictOrAMaze)
{
    // Sets the preloaded mark first, so the check after the world change shows that ChangeWorld
    // cleared it.
    PlayerClassResources::PreloadCharacterClassResources(false);
    // 19999 is the last id below the maze range, so it must be set up as a district: kind 0 and
    // district flag 1.
    scene.ChangeWorld(19999, hkvVec3(5, 6, 7), 90.0f);
    EXPECT_FALSE(PlayerClassResources::AreClassResourcesPreloaded())
        << "the next world preloads the classes' animation sets of its own kind";
    WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    EXPECT_EQ(world.m_zoneId, 19999);
    EXPECT_EQ(world.m_zoneKind, 0);
    EXPECT_EQ(world.m_districtFlag, 1);
    EXPECT_TRUE(VGamePlugInSceneManager::GetInstance().GetRenderLoopLock());
    EXPECT_FALSE(player->InputLock().IsInputEnabled());
    EXPECT_EQ(player->GetPendingPos(), hkvVec3(5, 6, 7));
    EXPECT_EQ(GameWorldManager::GetInstance().GetLastSettingPosition(), hkvVec3(5, 6, 7));
    EXPECT_EQ(GameWorldManager::GetInstance().GetStartYaw(), 90.0f);

    mazes[20000] = MazeRow(20000, 3, u"Cave");
    mazes[20000].layerCode = 2;
    WriteWorldTables();
    // 9 is only a mark to recognise. A maze with a row resets it to 0, while the later change to
    // 20002, which has no row, must leave it.
    scene.m_mazeLinkValue = 9;
    scene.ChangeWorld(20000, hkvVec3(), 0.0f);
    EXPECT_EQ(world.m_zoneKind, 1);
    EXPECT_EQ(world.m_districtFlag, 0);
    EXPECT_EQ(scene.m_mazeLinkValue, 0);
    scene.m_mazeLinkValue = 9;
    // 20002 lies in the maze range but has no row. The kind follows from the id alone, whereas the
    // link value is reset only when a row is found.
    scene.ChangeWorld(20002, hkvVec3(), 0.0f);
    EXPECT_EQ(world.m_zoneKind, 1) << "a maze without a row is still a maze";
    EXPECT_EQ(scene.m_mazeLinkValue, 9);
}

TEST_F(PlaySceneWorldTest, TheCameraRestsFromTheWorldChangeUntilTheNextEntry)
{
    CLogicCamera_cl* camera = CLogicCamera_cl::CreateMainCamera();
    // The suspension outlasts ChangeWorld itself: it is lifted by the next activation, so nothing
    // between the two moves the camera.
    scene.ChangeWorld(2, hkvVec3(), 0.0f);
    EXPECT_EQ(camera->m_bSuspended, 1);
    EnterDistrict(2);
    ASSERT_EQ(scene.ActivateScene(), 0);
    EXPECT_EQ(camera->m_bSuspended, 0);
    CLogicCamera_cl::RemoveMainCamera();
}

TEST_F(PlaySceneWorldTest, ChannelListsAreAskedForOutsideTheMazeRange)
{
    WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    // Both ends of the maze range and their outer neighbours: 20000 and 29999 ask for nothing,
    // 19999 and 30000 ask once each, which makes the 2 requests counted below.
    for (int32_t zone : {20000, 29999, 19999, 30000})
    {
        world.m_zoneId = zone;
        scene.RefreshZoneMap();
    }
    EXPECT_EQ(CountRequests(241, 1), 2u);
}

TEST_F(PlaySceneWorldTest, SpawnBoxesRollTheirChances)
{
    EnterDistrict(2);
    // Kind 9 is the district's ambient monsters, the only ones the boxes spawn.
    const Testing::CharacterTables tables{
        {.monsters = {Testing::MonsterRow(501, 9), Testing::MonsterRow(502, 9), Testing::MonsterRow(503, 4)}}};
    // A box with a delay puts its monster into the pending list under the box's id, while a delay
    // of 0 spawns at once. Slots beyond the given ones keep their default.
    auto addBox = [](int32_t id, float delay, std::vector<VMonsterSpawnBox::Slot> slots)
    {
        auto box = std::make_unique<VMonsterSpawnBox>();
        box->m_id = id;
        box->m_creationDelay = delay;
        box->m_position = hkvVec3(static_cast<float>(id), 0, 0);
        for (size_t i = 0; i < slots.size(); ++i)
            box->m_slots[i] = slots[i];
        VGamePlugInSceneManager::GetInstance().AddMonsterSpawnBox(std::move(box));
    };
    // Three of the four slots drop out: id 0 names no monster, 503 is of kind 4, and 501 carries a
    // 1 as its middle value, though box 3 accepts the same monster with a 0.
    addBox(1, 0.0f, {{0, 0, 5000}, {503, 0, 10000}, {501, 1, 10000}, {502, 0, 10000}}); // only 502 counts
    addBox(2, 0.0f, {{501, 0, 0}, {502, 0, 0}});                                        // sums to 0
    addBox(3, 4.0f, {{501, 0, 10000}});
    // Three seeds give three different series of rolls. The result must be the same each time,
    // because each box has at most one slot that can win.
    for (uint32_t seed : {1u, 2u, 3u})
    {
        OS::SeedRand(seed);
        // Removes the monster of the round before, so the count of 1 belongs to this round alone.
        objects->DeleteAllObjects();
        scene.SpawnDistrictMonsters();
        ASSERT_EQ(objects->GetMonsterCount(), 1u);
        EXPECT_EQ(objects->GetMonsters().begin()->second->GetTableID(), 502);
        ASSERT_EQ(scene.GetPendingSpawns().size(), 1u);
        EXPECT_EQ(scene.GetPendingSpawns().at(3).monsterId, 501u);
        EXPECT_EQ(scene.GetPendingSpawns().at(3).delay, 4.0f);
    }
}

TEST_F(PlaySceneWorldTest, MazeClearRecordsGoOneAtATime)
{
    scene.AddMazeClearInfo(PlayScene::STMazeClearInfo{0, {20001, 20002}, u"", false});
    scene.AddMazeClearInfo(PlayScene::STMazeClearInfo{1, {20002}, u"notice", false});
    EXPECT_TRUE(scene.HasMazeClearInfo(20002));
    // Both records list 20002, but one call removes only the first of them, and removes it whole.
    // 20001 stood in that record too, so it is gone afterwards.
    scene.RemoveMazeClearInfo(20002);
    ASSERT_EQ(scene.GetMazeClearInfos().size(), 1u);
    EXPECT_EQ(scene.GetMazeClearInfos()[0]->text, u"notice");
    EXPECT_FALSE(scene.HasMazeClearInfo(20001));
    // A notice with its own text becomes a message alarm of type 5.
    tb_MessageNotifyer readyText{};
    readyText.id = 5;
    // The alarm needs its row of type 5, so the tables are written with just that row and loaded
    // again.
    Testing::WriteEmptyTables(root);
    Testing::WriteTable<tb_MessageNotifyer>(root, "tb_MessageNotifyer", {readyText});
    ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
    CGeneralMessageAlarmManager& alarms = CGeneralMessageAlarmManager::GetInstance();
    alarms.Init();
    scene.AnnounceMazeClearInfos();
    // The second call finds the notice already announced and must add nothing to the queue.
    scene.AnnounceMazeClearInfos();
    ASSERT_EQ(alarms.GetQueue().size(), 1u) << "a notice is announced once";
    EXPECT_EQ(alarms.GetQueue()[0].type, 5);
    EXPECT_EQ(alarms.GetQueue()[0].text, u"notice");
    alarms.Init();
    // The loaded tables are shared, so the row is taken out again by writing empty tables and
    // loading them.
    Testing::WriteEmptyTables(root);
    ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
    scene.ClearMazeClearInfos();
    EXPECT_TRUE(scene.GetMazeClearInfos().empty());
}

// The alarms that handlers queue reach the notification bar one a frame, oldest first: a ready text as it is,
// a count through its row's text; the bar holds them once shown.
TEST_F(PlaySceneWorldTest, QueuedAlarmsReachTheBarOneAFrame)
{
    tb_MessageNotifyer readyText{};
    readyText.id = 5;
    // This field ends up as the alarm's icon, which is checked as 31 below.
    readyText.f4 = 31;
    // The first id is the title and the second the text. It is 0 here because an alarm of this
    // kind brings its own text.
    readyText.textIds = {900, 0};
    tb_MessageNotifyer friends{};
    friends.id = 9;
    friends.f4 = 32;
    friends.textIds = {901, 902};
    tb_UI_String title{};
    title.id = 900;
    title.text = u"Notice";
    tb_UI_String friendsTitle{};
    friendsTitle.id = 901;
    friendsTitle.text = u"Friends";
    tb_UI_String friendsText{};
    friendsText.id = 902;
    // The count of the alarm replaces {0}: type 9 queued with 3 reads "3 ask to be friends".
    friendsText.text = u"{0} ask to be friends";
    Testing::WriteEmptyTables(root);
    Testing::WriteTable<tb_MessageNotifyer>(root, "tb_MessageNotifyer", {readyText, friends});
    Testing::WriteTable<tb_UI_String>(root, "tb_UI_String", {title, friendsTitle, friendsText});
    ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
    CGeneralMessageAlarmManager& alarms = CGeneralMessageAlarmManager::GetInstance();
    alarms.Init();
    // Two alarms are queued in a row, and a frame takes one from the front. After the first update
    // one is left and after the second none.
    ASSERT_TRUE(alarms.AddTextAlarm(u"The gate is open", false));
    ASSERT_TRUE(alarms.AddAlarm(9, 3, false));
    scene.DoUpdateScene(0.1f);
    ASSERT_EQ(alarms.GetQueue().size(), 1u) << "one alarm a frame";
    // The bar numbers what it shows from 0 in the order of showing, so the text alarm is 0 and the
    // friends alarm becomes 1.
    const CGeneralMessageAlarmManager::AlarmEntry* shown = alarms.FindAlarm(0);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->type, 5);
    EXPECT_EQ(shown->title, u"Notice");
    EXPECT_EQ(shown->text, u"The gate is open");
    EXPECT_EQ(shown->icon, 31);
    scene.DoUpdateScene(0.1f);
    EXPECT_TRUE(alarms.GetQueue().empty());
    const CGeneralMessageAlarmManager::AlarmEntry* count = alarms.FindAlarm(1);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->type, 9);
    EXPECT_EQ(count->text, u"3 ask to be friends");
    alarms.Init();
    Testing::WriteEmptyTables(root);
    ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
}

// The tables the activation reads: the special-maze openings and the world events.
class PlaySceneTablesTest : public PlaySceneFixture
{
protected:
    // The tables and the server clock are shared. Empty tables are loaded and the clock is reset
    // before the base fixture goes, so a later test sees neither the events nor the set time.
    void TearDown() override
    {
        Testing::WriteEmptyTables(root);
        GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root));
        CGameServerTimeManager::GetInstance().Reset();
        PlaySceneFixture::TearDown();
    }
    static tb_SpecialMaze_Open Opening(uint16_t id, std::vector<uint16_t> mazes)
    {
        tb_SpecialMaze_Open row;
        row.id = id;
        // The given ids fill the row from the front and the rest keeps its default. The list must
        // not be longer than f2_11, as std::copy does not check the target.
        std::copy(mazes.begin(), mazes.end(), row.f2_11.begin());
        return row;
    }
    static tb_world_event Event(uint32_t id, uint8_t enabled, const char16_t* start, const char16_t* end)
    {
        tb_world_event row;
        row.id = id;
        row.enabled = enabled;
        // The first text is the start of the event and the second its end, both written as date
        // and time.
        row.texts[0] = start;
        row.texts[1] = end;
        return row;
    }
};

TEST_F(PlaySceneTablesTest, SpecialMazesAndTheFirstActiveWorldEvent)
{
    const Testing::TempDir& tableRoot = characterTables->Root();
    Testing::WriteTable(
        tableRoot, "tb_SpecialMaze_Open",
        std::vector<tb_SpecialMaze_Open>{Opening(3, {20001, 20002, 0, 20009}), Opening(4, {20002, 20003})});
    // Event 10 is switched off and 11 starts two days after the clock set below. 12 has a start
    // that cannot be read, which counts as started, so it is chosen before 13, although 13 is
    // running as well.
    characterTables->ReplaceTable(
        "tb_world_event", std::vector<tb_world_event>{Event(10, 0, u"2020-01-01 00:00:00", u"2039-01-01 00:00:00"),
                                                      Event(11, 1, u"2030-01-01 00:00:00", u"2039-01-01 00:00:00"),
                                                      Event(12, 1, u"bad text", u"2039-01-01 00:00:00"),
                                                      Event(13, 1, u"2020-01-01 00:00:00", u"2039-01-01 00:00:00")});
    // 1893456000 is 2030-01-01 00:00:00 UTC. Two days of 86400 seconds less is the 30th of
    // December 2029, just before event 11 starts.
    CGameServerTimeManager::GetInstance().SetServerTime(1893456000 - 2 * 86400); // two days before 2030
    EnterDistrict(2);
    ASSERT_EQ(scene.ActivateScene(), 0);
    EXPECT_EQ(scene.FindSpecialMazeRow(20001), 3);
    EXPECT_EQ(scene.FindSpecialMazeRow(20002), 3) << "the first row that lists a maze wins";
    EXPECT_EQ(scene.FindSpecialMazeRow(20003), 4);
    EXPECT_EQ(scene.FindSpecialMazeRow(20009), 0) << "a row's list ends at its first 0";
    const auto event = Peer().WaitFor(42, 34);
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(Testing::PeerReader(event->Fields()).U32(), 12u) << "a bad start text counts as started";
    // Event 13 is active too, so a count of 1 shows that only the first active event is asked for.
    EXPECT_EQ(CountRequests(42, 34), 1u);
}

// The scenes as start-up registers them: while the loading scene is current it hands (51, 6) to the play
// scene's handler, and the play scene after it does not handle it again.
class ModeMazeScoreTest : public Testing::SceneTestFixture
{
protected:
    void SetUp() override
    {
        SceneTestFixture::SetUp();
        scenes.Init();
        // The manager is run for three frames of 0.3 so that a case starts with scenes that are
        // already up and not with the loading scene current.
        for (int i = 0; i < 3; ++i)
            scenes.Update(0.3f);
    }
    void TearDown() override
    {
        scenes.Deinit();
        SceneTestFixture::TearDown();
    }
    static void Deliver(uint8_t main, uint8_t sub)
    {
        XPacket packet(main, sub);
        packet.WriteInt(5);
        packet.SetPosition(2);
        RemoteSnapshot::GetInstance().SetCurrentPacket(&packet);
        RemoteSnapshot::GetInstance().Notify(main, sub);
        RemoteSnapshot::GetInstance().SetCurrentPacket(nullptr);
    }
    SceneManager& scenes = SceneManager::GetInstance();
};

// Counts the schedules the arena took: each one asks the lobby to be drawn again.
class ScheduleCountingView final : public IBattleArenaView
{
public:
    int32_t schedules = 0;
    // A fixed time before both delivered schedules, which start at 2000 and 3000, so neither has
    // begun when it arrives.
    int64_t GetServerTime() const override { return 1000; }
    std::u16string FormatText(uint16_t, std::initializer_list<std::u16string>) const override { return {}; }
    void SetQuickMenuArenaAlarm(const std::u16string&) override {}
    void RefreshOpenLobby() override { ++schedules; }
    void UpdateOpenLobby(bool, const std::u16string&) override {}
    void UpdateOpenWaitDialog() override {}
    void ShowMatchingWait() override {}
    void CloseOpenWaitDialog() override {}
    int32_t GetMyPlayerId() const override { return 0; }
    void ShowMatchingLeftNotice() override {}
    void EndMatchingWait() override {}
    void ShowMatchFound() override {}
    void ShowMatchOnLoadingScreen(int32_t, int32_t, const std::map<int32_t, ArenaMemberInfo>&) override {}
    void PrepareBattleHud() override {}
    void ShowMatchFoundPopup(bool) override {}
    void HoldForMatchStart() override {}
    void ReleaseAtMatchStart() override {}
};

// The schedule's first window names the delivery: each handled delivery replaces the schedule with its own.
void DeliverSchedule(int64_t firstStart)
{
    XPacket packet(51, 6);
    packet.WriteInt(0);
    // Three windows of a start and an end: for 2000 the first runs from 2000 to 5600, and the
    // other two are left at 0.
    for (int64_t time : {firstStart, firstStart + 3600, int64_t{0}, int64_t{0}, int64_t{0}, int64_t{0}})
        packet.WriteInt64(static_cast<uint64_t>(time));
    // Skips the main and sub command, one byte each, so the handler starts reading at the first
    // field.
    packet.SetPosition(2);
    RemoteSnapshot::GetInstance().SetCurrentPacket(&packet);
    RemoteSnapshot::GetInstance().Notify(51, 6);
    // The snapshot holds a pointer to the packet on this stack frame, so it is cleared before the
    // function returns.
    RemoteSnapshot::GetInstance().SetCurrentPacket(nullptr);
}

TEST_F(ModeMazeScoreTest, TheScoreIsHandledOnceByTheSceneThatIsCurrent)
{
    auto* play = dynamic_cast<PlayScene*>(scenes.GetScene("PlayScene"));
    ASSERT_NE(play, nullptr);
    ScheduleCountingView view;
    BattleArenaMatchState& arena = BattleArenaMatchState::GetInstance();
    // The arena is given a pointer to a local view. It has to be taken back before the test ends,
    // which the last line does.
    arena.SetView(&view);
    DeliverSchedule(2000);
    EXPECT_EQ(arena.GetScheduleTimes()[0], 2000) << "outside loading the play scene's own row handles it";
    EXPECT_EQ(view.schedules, 1);

    ASSERT_TRUE(scenes.ChangeSceneEx("LoadingScene", 0, 0.0f));
    // The change asked for above takes effect in the next update, so the current scene is checked
    // only after it.
    scenes.Update(0.3f);
    ASSERT_TRUE(scenes.IsCurrentScene("LoadingScene"));
    // A new start time shows that this delivery was handled, and the counter shows how often: it
    // goes from 1 to 2, and would reach 3 if the play scene also handled it.
    DeliverSchedule(3000);
    EXPECT_EQ(arena.GetScheduleTimes()[0], 3000);
    EXPECT_EQ(view.schedules, 2) << "handled once, by the loading scene's hand-over";
    // The account's benefit: a byte and a 32-bit value.
    XPacket benefit(3, 84);
    benefit.WriteByte(1);
    benefit.WriteInt(0);
    benefit.SetPosition(2);
    RemoteSnapshot::GetInstance().SetCurrentPacket(&benefit);
    RemoteSnapshot::GetInstance().Notify(3, 84);
    RemoteSnapshot::GetInstance().SetCurrentPacket(nullptr);
    EXPECT_EQ(CSharePointManager::GetInstance().GetExtraEntryFlag(), 1)
        << "other messages still reach the play scene while loading";
    // The flag sits in a shared manager, so it is set back to 0 for the tests that follow.
    CSharePointManager::GetInstance().SetExtraEntryFlag(0);
    arena.SetView(nullptr);
}
} // namespace

namespace
{
// A received message of the main and sub command with its fields, handed to the scene's dispatcher.
void DispatchReceived(PlayScene& scene, uint8_t main, uint8_t sub, const Testing::PeerFields& fields)
{
    // A received payload starts with the main and sub command, one byte each, and the fields
    // follow without a gap.
    std::vector<uint8_t> payload = {main, sub};
    payload.insert(payload.end(), fields.Data().begin(), fields.Data().end());
    // The length covers header and payload and is stored low byte first: a total of 300 becomes 44
    // and 1. It has to fit in 16 bits.
    const uint16_t total = static_cast<uint16_t>(XPacket::kHeaderSize + payload.size());
    const std::array<uint8_t, 5> header = {2, 0, static_cast<uint8_t>(total & 0xFF), static_cast<uint8_t>(total >> 8),
                                           1};
    XPacket packet;
    packet.InitFromReceived(header.data(), payload.data(), payload.size());
    // Fails when the dispatcher does not take the command. The assertion leaves only this helper,
    // so the calling test goes on.
    ASSERT_TRUE(scene.DispatchPacket(packet));
}

// The (4, 8) warp reply.
void DispatchWarp(PlayScene& scene, uint32_t playerId, uint8_t result, const hkvVec3& target)
{
    // Result 0 is a warp that succeeded and any test value of 1 one that failed; 90 is the yaw
    // sent with the target.
    const STWorldWarpResult warp{static_cast<int32_t>(playerId), {result, {target.x, target.y, target.z}, 90.0f}};
    DispatchReceived(scene, 4, 8, Testing::PeerRecord(warp));
}

// A warp into a zone that has not streamed in keeps the screen dark until the zone is in; a failed warp does
// nothing.
TEST_F(PlaySceneUpdateTest, AWarpIntoAnUnloadedZoneWaitsForTheZone)
{
    EnterDistrict(2);
    ASSERT_EQ(scene.ActivateScene(), 0);
    WorldResourceHandler& zones = WorldResourceHandler::GetInstance();
    WorldResourceHandler::Zone east;
    east.fileName = "World/Zones/East.vzone";
    // The box spans 400 to 600 on both ground axes and -50 to 150 in height, so the target at
    // (500, 500, 0) lies inside a zone that is not loaded yet.
    east.box.set({400, 400, -50}, {600, 600, 150});
    zones.GetZones().push_back(east);
    const hkvVec3 target(500, 500, 0);

    // The failed warp comes first, while nothing is delayed yet, so any trace it left would be
    // seen.
    DispatchWarp(scene, kLocalPlayerId, 1, target);
    EXPECT_FALSE(scene.IsZoneLoadingDelayed()) << "a failed warp";
    DispatchWarp(scene, kLocalPlayerId, 0, target);
    EXPECT_TRUE(scene.IsZoneLoadingDelayed());
    EXPECT_FALSE(player->InputLock().IsInputEnabled());
    EXPECT_EQ(zones.GetZones()[0].state, WorldResourceHandler::kZoneLoading);

    // The update brings the zone in. Only then can the delay be finished, which moves the player
    // and gives him his input back.
    zones.Update();
    scene.DoZoneLoadingScreenDelayFinish();
    EXPECT_FALSE(scene.IsZoneLoadingDelayed());
    EXPECT_TRUE(player->InputLock().IsInputEnabled());
    EXPECT_EQ(player->GetPosition(), target);
}

// The (4, 14) maze portal warp: a failed reply and a portal id of another kind of box change nothing; a portal
// without the call-script mark (or no box at all) warps behind the fade; a portal with the mark hands the warp
// to the portal directing, which without a scene script to name a cut-scene warps at once.
TEST_F(PlaySceneUpdateTest, AMazePortalWarpAsksTheSceneScriptOnlyForAPortalWithTheCallScriptMark)
{
    EnterDistrict(2);
    ASSERT_EQ(scene.ActivateScene(), 0);
    WorldResourceHandler& zones = WorldResourceHandler::GetInstance();
    WorldResourceHandler::Zone east;
    east.fileName = "World/Zones/East.vzone";
    east.box.set({400, 400, -50}, {600, 600, 150});
    zones.GetZones().push_back(east);
    auto addBox = [](int32_t id, int32_t type, bool callScript)
    {
        auto box = std::make_unique<VEventBox>();
        box->m_type = type;
        box->m_id = id;
        box->m_callScript = callScript;
        VGamePlugInSceneManager::GetInstance().AddEventBox(std::move(box));
    };
    // Three boxes cover the kinds the handler tells apart. Id 34, used by one case, is left
    // without a box on purpose.
    addBox(31, VEventBox::kPortal, false);
    addBox(32, VEventBox::kPortal, true);
    addBox(33, VEventBox::kSector, false);
    const hkvVec3 start = player->GetPosition();
    const hkvVec3 target(500, 500, 0);
    const struct
    {
        const char* name;
        int32_t portal;
        uint8_t result;
        // The exact log line the case must produce. The log collects over all the cases, so a line
        // is searched for and not expected at the end.
        const char* line;
        // At most one of the two is true: a warp either waits for the zone behind the fade or
        // moves the player in the same call, and a refused one does neither.
        bool waitsForTheZone;
        bool movedAtOnce;
    } cases[] = {
        {"a failed reply", 31, 1, "Warp FAILED: The Warp packet result is failed. Can't warp in maze", false, false},
        {"not a portal", 33, 0, "Warp FAILED: The portal id is 33, This ID is not a PortalBox. Can't warp in maze",
         false, false},
        {"no call script", 31, 0, "Warp REPORT: The portal has the callscript value. this value is False", true,
         false},
        {"no box", 34, 0, "receive_eSUB_CMD_WORLD_WARP_MAZE_RES", true, false},
        {"a call script", 32, 0, "PortalDirecting Execute: The portal(32) has CallScript value. Let's do the cinematic move.",
         false, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Earlier cases leave the player at the target, so he is put back to tell a move from no
        // move.
        player->SetPosition(start);
        const STWorldWarpMazeResult warp{c.portal, {c.result, {target.x, target.y, target.z}, 90.0f}, 0};
        DispatchReceived(scene, 4, 14, Testing::PeerRecord(warp));
        const std::vector<std::string> lines = log.Lines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end());
        EXPECT_EQ(scene.IsZoneLoadingDelayed(), c.waitsForTheZone);
        EXPECT_EQ(player->GetPosition() == target, c.movedAtOnce);
        EXPECT_FALSE(ContentsSnapshot::GetInstance().IsPortalDirecting());
        if (c.waitsForTheZone)
        {
            zones.Update();
            scene.DoZoneLoadingScreenDelayFinish();
            EXPECT_EQ(player->GetPosition(), target);
            // The wait has loaded the zone. It is marked unloaded again, or the next warp would
            // find it ready and not wait.
            zones.GetZones()[0].state = WorldResourceHandler::kZoneUnloaded;
        }
    }
}

// (5, 52) holds a follower in front of its leader at the sent direction and distance; (5, 53) lets it go; a leader
// that is not there lets it go too, and a follower that is not there is only logged (each message logs its name).
TEST_F(PlaySceneUpdateTest, TheSweepMessagesHoldAFollowerInFrontOfItsLeaderAndLetItGo)
{
    characterTables->ReplaceTable("tb_Monster", std::vector<tb_Monster>{Testing::MonsterRow(77)});
    EnterDistrict(2);
    ASSERT_EQ(scene.ActivateScene(), 0);
    CMonster* leader = objects->CreateMonster(hkvVec3(0, 0, 0), 31, 77, 0, 0);
    CMonster* follower = objects->CreateMonster(hkvVec3(100, 0, 0), 32, 77, 0, 0);
    ASSERT_NE(leader, nullptr);
    ASSERT_NE(follower, nullptr);

    // The record names the leader 31 first and the follower 32 second, then the direction and the
    // distance. The direction has length 2 and must come out as (0, 1, 0).
    DispatchReceived(scene, 5, 52, Testing::PeerRecord(STAttachedMoveInfo{31, 32, {0, 2, 0}, 150.0f}));
    EXPECT_EQ(follower->ActionArea().GetFollowTarget(), leader);
    EXPECT_EQ(follower->ActionArea().GetFollowDirection(), hkvVec3(0, 1, 0)) << "the sent direction, normalised";
    EXPECT_FLOAT_EQ(follower->ActionArea().GetFollowDistance(), 150.0f);

    DispatchReceived(scene, 5, 53, Testing::PeerRecord(STMoverIdInfo{32}));
    EXPECT_EQ(follower->ActionArea().GetFollowTarget(), nullptr);

    // With zeros the hold is taken from where the two stand: the follower was created at x 100 and
    // the leader at 0, which gives the distance of 100.
    DispatchReceived(scene, 5, 52, Testing::PeerRecord(STAttachedMoveInfo{31, 32, {0, 0, 0}, 0.0f}));
    EXPECT_EQ(follower->ActionArea().GetFollowTarget(), leader);
    EXPECT_FLOAT_EQ(follower->ActionArea().GetFollowDistance(), 100.0f)
        << "no direction or distance: where the follower stands";
    // The follower is held by 31 at this point, so the unknown leader 99 must end that hold and
    // not merely fail to start one.
    DispatchReceived(scene, 5, 52, Testing::PeerRecord(STAttachedMoveInfo{99, 32, {0, 1, 0}, 50.0f}));
    EXPECT_EQ(follower->ActionArea().GetFollowTarget(), nullptr) << "a missing leader ends it";

    Testing::LogCapture& log = CaptureLog();
    // No mover has id 98. Apart from the log line nothing may happen, and the leader named in the
    // message must not start to follow anything itself.
    DispatchReceived(scene, 5, 52, Testing::PeerRecord(STAttachedMoveInfo{31, 98, {0, 1, 0}, 50.0f}));
    EXPECT_EQ(leader->ActionArea().GetFollowTarget(), nullptr);
    DispatchReceived(scene, 5, 53, Testing::PeerRecord(STMoverIdInfo{98}));
    EXPECT_TRUE(log.Contains("receive_eSUB_CMD_MOVE_ATTACED_BT")) << "logged whether or not the follower is there";
    EXPECT_TRUE(log.Contains("receive_eSUB_CMD_MOVE_ATTACED_END_BT"));
}

// (23, 66) seats the named player on the named defensive weapon and marks it ridden; (23, 68) lets the rider
// off; ids that name no player or a plain monster change nothing.
TEST_F(PlaySceneUpdateTest, TheWeaponRideMessagesSeatTheRiderAndLetItOff)
{
    characterTables->ReplaceTable(
        "tb_Monster",
        std::vector<tb_Monster>{Testing::MonsterRow(77), Testing::MonsterRow(78, CMonster::kKindDefensiveWeapon)});
    EnterDistrict(2);
    ASSERT_EQ(scene.ActivateScene(), 0);
    // The row of 78 has the defensive weapon kind, and that kind makes CreateMonster build a
    // weapon object. The cast and its check confirm this before the messages use it.
    auto* weapon = dynamic_cast<CDefensiveWeaponObject*>(objects->CreateMonster(hkvVec3(0, 0, 0), 41, 78, 0, 0));
    ASSERT_NE(weapon, nullptr);
    ASSERT_NE(objects->CreateMonster(hkvVec3(0, 0, 0), 42, 77, 0, 0), nullptr);
    CaptureLog(); // the log open to every level while the handlers run

    // The wrong ids come first, while the weapon is empty, so a rider of -1 afterwards means that
    // the message changed nothing.
    DispatchReceived(scene, 23, 66, Testing::PeerRecord(STWeaponRideInfo{555, 41}));
    EXPECT_EQ(weapon->GetRiderID(), -1) << "no such player";
    DispatchReceived(scene, 23, 66, Testing::PeerRecord(STWeaponRideInfo{kLocalPlayerId, 42}));
    EXPECT_EQ(weapon->GetRiderID(), -1) << "a plain monster is no weapon";
    // Both ids fit now: the player is seated, the weapon's status 1 is set and its disabled value
    // is no longer 0, which keeps others from picking it.
    DispatchReceived(scene, 23, 66, Testing::PeerRecord(STWeaponRideInfo{kLocalPlayerId, 41}));
    EXPECT_EQ(weapon->GetRiderID(), static_cast<int32_t>(kLocalPlayerId));
    EXPECT_TRUE(weapon->IsStatus(1));
    EXPECT_NE(weapon->GetDisabledValue(), 0) << "nobody else can pick it";

    // Letting the rider off has to undo the disabled value as well as the rider id, or the weapon
    // would stay closed to the next player.
    DispatchReceived(scene, 23, 68, Testing::PeerRecord(STWeaponRideInfo{kLocalPlayerId, 41}));
    EXPECT_EQ(weapon->GetRiderID(), -1);
    EXPECT_EQ(weapon->GetDisabledValue(), 0);
}
} // namespace
