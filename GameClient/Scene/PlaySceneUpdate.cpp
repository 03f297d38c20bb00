// The play scene's frame: the server's shut-down message, the start-up pop-ups, the managers' frame steps, the
// arena start report, the maze-end sequence, the end of the intro camera, the character database watch and
// the ambient monsters whose delay ran out.
#include "GameClient/Scene/PlayScene.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/Camera/MaxCameraAnimationModifier.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/Manager/CBatchLayer.h"
#include "GameClient/Manager/CAttendanceCheckManager.h"
#include "GameClient/Manager/CGameNavigatorManager.h"
#include "GameClient/Manager/CSoulMetryMgr.h"
#include "GameClient/Manager/CWeeklyMissionManager.h"
#include "GameClient/Manager/CWorldModeManager.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Manager/CHelperDatacontroller.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/CPartyMatchingManager.h"
#include "GameClient/Manager/InterActionManager.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/GameScriptManager.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/System/Quitting.h"
#include "GameClient/System/SceneEnvironment.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Dungeon/MazeResultDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxRequest.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Framework/ServerUIText.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Map/CMapDataManager.h"
#include "GameClient/UI/Quest/NPCTalkDialog_cl.h"
#include "GameClient/UI/SystemHelp/CGeneralMessageAlarmManager.h"
#include "Platform/Engine/VisMessage.h"
#include "Platform/Engine/VisionApp.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/OS/TextConvert.h"

namespace
{
// The maze type in which the notification bar stays hidden.
constexpr int32_t kBarlessMazeType = 1;

// The bar waits in a maze of that type, during a cut-scene and while the NPC talks.
bool IsAlarmBarBlocked()
{
    // The tests run from world to window, and the first that holds decides. The cut-scene manager
    // may not exist, and then it blocks nothing.
    if (GameWorldManager::GetInstance().IsInMazeOfType(kBarlessMazeType)) return true;
    const CutSceneManager_cl* cutScenes = g_Process.cutSceneManager.get();
    if (cutScenes && cutScenes->IsPlay()) return true;
    return IsOpenDialog(FindDialog<NPCTalkDialog_cl>());
}

constexpr uint16_t kOkButtonText = 1;
constexpr int32_t kKeyInfoDialog = 69;
constexpr int32_t kKeyGuideDistrict = 10003;
// A bit of the portal's event state. RunExitPortalStep sets it when the player is found inside the
// box and tests it to tell a later visit from the first.
constexpr uint32_t kExitPortalPassed = 0x2;
constexpr float kExitPortalProbeHeight = 10.0f;
// Game-clock seconds between starting the watch and asking the server again.
constexpr float kDbLoadRetrySeconds = 5.0f;
// All three bits must be set before the maze's end begins, unless kMazeEndWithoutResult is set.
constexpr int32_t kAllMazeEndConditions =
    PlayScene::kMazeEndRewardReceived | PlayScene::kMazeEndExitPortalMade | PlayScene::kMazeEndBossSectorCleared;

void QuitApplication()
{
    if (VisionApp_cl* application = Vision::GetApplication()) application->Quit();
}

// A code above 0 selects a text from the table, and the unknown-reason text stands in if that is
// empty. With 0 or a negative code the server's own message is shown unchanged, even when it is
// empty.
std::u16string ShutDownText(int32_t code, const std::u16string& message)
{
    if (code <= 0) return message;
    std::u16string text = GetUIStringOfValue(code);
    return text.empty() ? GetUIString(AbstractScene::kUnknownReasonText) : text;
}

// The intro camera: the camera turns behind the player, then plays the file from the world origin.
void PlayIntroCameraFile(const std::string& file)
{
    CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    if (!camera) return;
    camera->ResetModifiers(true);
    camera->PlayCameraAnimation(file.c_str(), hkvVec3(), 0.0f, 1.0f, 0.0f, nullptr, 1);
}
} // namespace

// Runs one frame in a fixed order. Four things can end it early: a shut-down message, a player not
// made yet at the first name tag refresh, a screen focus request, and a maze end step that returns
// false. Work that must happen in each frame belongs before the return that could skip it.
void PlayScene::DoUpdateScene(float dt)
{
    VisionApp_cl* application = Vision::GetApplication();
    if (application && application->WantsToQuit()) PrepareQuit(*CGeneral::GetInstance());
    if (ShowShutDownMessage()) return;
    OpenStartupPopups();
    CWorldModeManager::GetInstance().Update();

    CMyPlayer* player = MyPlayer();
    // Until the name tag has been refreshed once, a missing player ends the frame here, and the
    // world is not updated. Later a missing player no longer stops the frame, so the code below
    // has to check for null itself.
    if (!s_namePlateRefreshed)
    {
        if (!player) return;
        player->UpdateNameTag();
        s_namePlateRefreshed = true;
    }
    // Taking the request also uses it up, so the focus runs in one frame and the next goes on as
    // usual. That one frame leaves out the world update.
    if (player && player->Directing().TakeScreenFocusRequest())
    {
        player->Directing().RunScreenFocus();
        return;
    }
    m_worldUpdated = true;

    GameWorldManager::GetInstance().Update(dt);
    GameCommonScene::DoUpdateScene(dt);
    if (CGeneral::GetInstance()->GetFeatureSwitch(CGeneral::kGamePadFeatureSwitch))
        COptionManager::GetInstance().CheckGamePadConnection();
    CPartyMatchingManager::GetInstance().UpdateFrame(dt);
    CLeagueManager::GetInstance().Update(dt);
    InterActionManager::GetInstance().UpdateInteractiveObjects();
    if (m_placementLayer) m_placementLayer->Update(dt);
    CSoulMetryMgr::GetInstance().UpdateScreenFocusing();
    if (CObjectMng* objects = CObjectMng::GetInstance()) objects->ProcessMonsterChanges();
    CGameNavigatorManager::GetInstance().Update();
    // The queue gets its call even while the bar is blocked, with false, so waiting messages are
    // held back and not lost.
    CGeneralMessageAlarmManager::GetInstance().ProcessQueue(!IsAlarmBarBlocked());

    UpdateArenaStartReport(dt);
    // False comes only from the exit portal step, while the player stands in a portal already
    // marked as passed. The intro follow-up, the database watch, the game pad and the pending
    // spawns then wait for a later frame.
    if (!UpdateMazeEnd(dt)) return;
    RunIntroCameraFollowUp();
    WatchDatabaseLoad();
    const bool padUsed = COptionManager::GetInstance().GetUseGamePad() == 0;
    const bool uiMode = m_inGamePanel && m_inGamePanel->IsUIMode();
    if (padUsed && uiMode) CheckGamePadPanel();
    UpdateGamePadHelper(padUsed, uiMode);
    if (m_lineUpLogOverlay)
    {
        Vision::Message.SetTextColor(V_RGBA_CYAN);
        Vision::Message.Print(10, 10, "receive_eSUB_CMD_ITEM_LINE_UP_LOG_WRTIE");
        // The colour belongs to the shared message object, so it is set back or later prints would
        // come out cyan too.
        Vision::Message.SetTextColor(V_RGBA_WHITE);
    }
    UpdatePendingSpawns(dt);
}

// Returns true when the message took up this frame, which makes DoUpdateScene stop there.
bool PlayScene::ShowShutDownMessage()
{
    CGeneral* general = CGeneral::GetInstance();
    if (!general->HasShutDownMessage()) return false;
    MessageBoxDialog_cl* box = GetMessageBox();
    // With no box to show the reason in, the application quits at once. The message is not cleared
    // on this path.
    if (!box)
    {
        CDebugLog::GetInstance()->ShowLog(
            0, "PlayScene::DoUpdateScene() - GetRecvShutDownMessage(MessageBoxDialog_cl==NULL) -> g_spApp->Quit()");
        QuitApplication();
        return true;
    }
    int32_t code = 0;
    std::u16string message;
    general->GetShutDownMessage(code, message);
    MessageBoxRequest request;
    request.title = u"Error";
    request.text = ShutDownText(code, message);
    // The text table may have no entry for the button, for instance when the tables are not
    // loaded, and the button must not be blank.
    const std::u16string ok = GetUIString(kOkButtonText);
    request.button1 = ok.empty() ? u"Ok" : ok;
    request.callback = MakeQuitAnswer(false);
    box->OpenMessageBox(std::move(request));
    // Cleared after the box was opened. HasShutDownMessage is false from then on, so the next
    // frame neither opens a second box nor stops early.
    general->ClearShutDownMessage();
    return true;
}

// Shows the pop-ups one after another: the notices wait until the weekly mission is done, and
// attendance waits for both. The done flags are only read here, so a pop-up that never reports its
// end holds back those behind it.
void PlayScene::OpenStartupPopups()
{
    if (HasFlag(kPopupWeeklyMission))
    {
        CWeeklyMissionManager::GetInstance().OpenWeeklyMissionDialog(-1);
        ClearFlags(kPopupWeeklyMission);
    }
    if (HasFlag(kPopupNotice) && HasFlag(kPopupWeeklyMissionDone))
    {
        GetSceneEnvironment().showNoticePopups(true, true);
        ClearFlags(kPopupNotice);
    }
    if (HasFlag(kPopupAttendance) && HasFlag(kPopupWeeklyMissionDone) && HasFlag(kPopupNoticeDone))
    {
        CAttendanceCheckManager::GetInstance().ShowIfUnchecked();
        // Clears the done flags along with the rest, which ends the sequence. The other two steps
        // clear only their own request, because the steps after them still need the done flags.
        ResetFlags(0);
    }
}

// The arena's start is reported once, five seconds into the started match.
void PlayScene::UpdateArenaStartReport(float dt)
{
    const BattleArenaMatchState& arena = BattleArenaMatchState::GetInstance();
    if (arena.GetMatchState() != BattleArenaMatchState::kMatchWaitingStart || !arena.HasParticipants()) return;
    // The timer is also the mark that the report was sent. At 4.99 a frame of 0.02 brings it to
    // 5.01 and sends; the next frame stops here. The timer must not be set back during a match, or
    // the report would go out again.
    if (m_arenaStartTimer >= kArenaStartReportSeconds) return;
    m_arenaStartTimer += dt;
    if (m_arenaStartTimer >= kArenaStartReportSeconds)
        CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_COMPLETE_MAZE_START_GAME();
}

// The flag does two things in UpdateMazeEnd: it lets the sequence run without the three end
// conditions, and it keeps the win pose and the result window from starting.
void PlayScene::SetWaitResult(bool wait)
{
    if (wait)
        SetSceneFlag(kMazeEndWithoutResult);
    else
        ClearSceneFlag(kMazeEndWithoutResult);
    CDebugLog::GetInstance()->ShowLog(2, "SetWaitResult -> %s", wait ? "true" : "false");
}

// Loads the panel's movie ahead of use and keeps it hidden and deaf to input. The movie instance
// is fetched only after loading, and the code allows for there being none.
void PlayScene::PreloadInGamePanel()
{
    m_inGamePanel = ::GetInGamePanel();
    if (!m_inGamePanel) return;
    m_inGamePanel->LoadScaleformMovie();
    m_inGamePanel->SetAutoPause(true);
    m_inGamePanel->SetVisible(false);
    if (VScaleformMovieInstance* movie = m_inGamePanel->GetMovieInstance()) movie->SetHandleInput(false);
}

// Moves the maze end one step per frame, as m_mazeEndState says. The return value tells
// DoUpdateScene whether to go on with the frame.
bool PlayScene::UpdateMazeEnd(float dt)
{
    // Stands before the condition test, so the exit prompt can open at any time and not only once
    // the maze has ended.
    if (CMyPlayer* player = MyPlayer(); player && player->MazeExit().TakeRequest()) player->OpenMazeExitPrompt();
    const int32_t flags = GetSceneFlags();
    // With the reward and the portal but no cleared boss sector, two of three bits are set and
    // nothing happens yet. kMazeEndWithoutResult alone is enough to pass.
    if ((flags & kAllMazeEndConditions) != kAllMazeEndConditions && (flags & kMazeEndWithoutResult) == 0) return true;
    CMyPlayer* player = MyPlayer();
    switch (m_mazeEndState)
    {
    case kMazeEndCounting:
        m_mazeEndTimer += dt;
        if (m_mazeEndTimer >= kMazeEndCountSeconds)
        {
            m_mazeEndState = kMazeEndWinPoseStep;
            m_mazeEndTimer = 0.0f;
        }
        break;
    case kMazeEndWinPoseStep:
        // StartWinPose is tried again each frame until it returns something other than 0, and only
        // then does the state move on.
        if ((flags & (kMazeEndWithoutResult | kMazeEndWinPose)) == 0 && player && player->StartWinPose() != 0)
        {
            SetSceneFlag(kMazeEndWinPose);
            m_mazeEndState = kMazeEndResultShown;
        }
        break;
    case kMazeEndResultShown:
        // This step runs in each frame of its state. The visibility test keeps the next frame's
        // Toggle from closing the window that this one opened.
        if ((flags & kMazeEndWithoutResult) == 0 && m_inGamePanel)
            if (QuillmarshUIBase_cl* result = m_inGamePanel->GetDialog(MazeResultDialog_cl::kDialogType);
                result && !result->GetVisible())
                m_inGamePanel->Toggle(MazeResultDialog_cl::kDialogType, nullptr);
        // The flags are read again because the copy from the start of the method may be out of
        // date by now. Writing that copy back could undo a change made since.
        if ((GetSceneFlags() & kMazeEndWinPose) != 0 && player && !player->IsPlayingWinPose())
            SetSceneFlags(GetSceneFlags() & ~kMazeEndWinPose);
        break;
    case kMazeEndExitPortal:
        return RunExitPortalStep();
    default:
        break;
    }
    return true;
}

// A maze whose exit portal has not arrived skips only this step: the rest of the frame still runs.
VEventBox* PlayScene::FindExitPortal() const
{
    // The id is looked up at each call, so a portal that arrives late is found as soon as it
    // exists. No id and no matching box both give null.
    if (m_exitPortalId == kNoExitPortal) return nullptr;
    return VGamePlugInSceneManager::GetInstance().FindEventBox(m_exitPortalId);
}

bool PlayScene::RunExitPortalStep()
{
    VEventBox* portal = FindExitPortal();
    if (!portal) return true;
    portal->SetEffectType(0);
    if (CMyPlayer* player = MyPlayer())
    {
        // The test point is the player's position raised by 10 units, so it is this higher point
        // that must lie inside the portal's box.
        hkvVec3 probe = player->GetPosition();
        probe.z += kExitPortalProbeHeight;
        if (portal->GetBox().contains(probe))
        {
            // The first frame inside sets the bit and goes on to finish the step. If the bit is
            // already set while the player is still inside, the step is put off, and false ends
            // the frame.
            if ((portal->m_eventState & kExitPortalPassed) != 0) return false;
            portal->SetState(kExitPortalPassed);
        }
    }
    CMapDataManager::GetInstance().AddMapIcon(*portal);
    CGameNavigatorManager::GetInstance().SetTargetPortal(portal->GetID());
    GameScriptManager::GetInstance().ExecuteEventBoxTrigger(0, 0, portal->GetID(), 1);
    // With the flags at 0 the condition test in UpdateMazeEnd fails from the next frame on, so the
    // icon, the target and the trigger are handled once per maze end.
    SetSceneFlags(0);
    COptionManager::GetInstance().SendAutoWordMessage(3);
    return true;
}

void PlayScene::RunIntroCameraFollowUp()
{
    if (!m_fnIntroCameraPlayAfterJob) return;
    const MaxCameraAnimationModifier* animation = MaxCameraAnimationModifier::OfMainCamera();
    // The job waits while the animation plays, and also while the main camera has no such
    // modifier.
    if (!animation || animation->IsPlaying()) return;
    // Moved out and emptied before the call, so the job runs once and may itself store a new one
    // without losing it. The explicit null is needed because a moved-from std::function may still
    // hold something.
    std::function<void()> job = std::move(m_fnIntroCameraPlayAfterJob);
    m_fnIntroCameraPlayAfterJob = nullptr;
    job();
}

void PlayScene::WatchDatabaseLoad()
{
    // A deadline of 0 or less means that nothing is being watched. Retrying sets it to 0, so each
    // start of the watch leads to at most one retry.
    if (m_dbLoadDeadline <= 0.0f || FrameClock::GameTime() <= m_dbLoadDeadline) return;
    RetryCharacterDbLoad();
    CDebugLog::GetInstance()->ShowLog(0, "Not packet recieve!!! (eSUB_CMD_CHARACTER_DB_LOAD_SYNC)");
}

void PlayScene::RetryCharacterDbLoad()
{
    CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
    // The lock is lifted before the two messages are sent.
    socket.SetPacketLock(0);
    socket.send_eSUB_CMD_CHARACTER_INFO_REQ();
    socket.SendWorldLoadingComplete();
    m_dbLoadDeadline = 0.0f;
}

void PlayScene::StartDatabaseLoadWatch()
{
    // Started at game time 100, the watch runs out in the first frame later than 105. Starting it
    // again moves the deadline on.
    m_dbLoadDeadline = FrameClock::GameTime() + kDbLoadRetrySeconds;
}

void PlayScene::UpdatePendingSpawns(float dt)
{
    // Outside a district the delays stand still, and the entries stay in the list.
    if (GameWorldManager::s_currentWorldKind != GameWorldManager::kDistrict) return;
    CObjectMng* objects = CObjectMng::GetInstance();
    for (auto it = m_pendingSpawns.begin(); it != m_pendingSpawns.end();)
    {
        PendingSpawn& spawn = it->second;
        spawn.delay -= dt;
        // With 0.02 left and frames of 0.016, the first frame leaves 0.004 and the second goes
        // below 0 and spawns. The iterator is advanced here by hand because the other path goes on
        // from what erase returns.
        if (spawn.delay > 0.0f)
        {
            ++it;
            continue;
        }
        // The id comes from a counter shared by all CMover code, so two spawns do not get the same
        // one. The number and the entry are used up even when there is no object manager to create
        // the monster.
        const int32_t id = CMover::m_sCreateMonsterID++;
        if (objects) objects->CreateMonster(spawn.position, id, spawn.monsterId, 0, 0);
        it = m_pendingSpawns.erase(it);
    }
}

// A null name or a missing player does nothing, while an empty name asks for the current
// district's own intro camera. Input, panel and outlines change only once a file is chosen, and
// the stored job sets them back after the animation.
void PlayScene::PlayIntroCamera(const char* cameraName)
{
    CMyPlayer* player = MyPlayer();
    if (!cameraName || !player) return;
    std::string file;
    // A given name gets the folder in front and nothing behind it. The district's table text below
    // gets the ending .CAM and no folder.
    if (*cameraName != '\0')
        file = std::string("BG_Introduction/") + cameraName;
    else
    {
        if (GameWorldManager::s_currentWorldKind == GameWorldManager::kMaze) return;
        const tb_district* district =
            GameTableManager::GetInstance()->GetDistrict(static_cast<int16_t>(GameWorldManager::s_currentWorldId));
        // A district without a row or a camera leaves here with input still on. This is the last
        // early return; past it, only the follow-up job gives input back.
        if (!district || district->introCamera.empty()) return;
        file = OS::Utf16ToUtf8(district->introCamera) + ".CAM";
    }
    CDebugLog::GetInstance()->ShowLog(
        1,
        "GetMyPlayer()->SetEnableInputProcess(FALSE) => from 'PlayScene::PlayIntroCamera(const char* szCameraName)' ");
    player->SetEnableInputProcess(false);
    PlayIntroCameraFile(file);
    if (m_inGamePanel) m_inGamePanel->SetVisible(false);
    CMover::m_bOutlineForcedRendering = true;

    // The id is kept and not the pointer, because the player object may be replaced while the
    // intro plays. Input goes back on only if the player then present has the same id.
    const int32_t objectId = player->GetObjectId();
    m_fnIntroCameraPlayAfterJob = [this, objectId]
    {
        CDebugLog::GetInstance()->ShowLog(1, "GetMyPlayer()->SetEnableInputProcess(TRUE) => from "
                                             "'PlayScene::PlayIntroCamera(const char* szCameraName) setting "
                                             "m_fnIntroCameraPlayAfterJob = func' ");
        CMyPlayer* me = MyPlayer();
        if (me && me->GetObjectId() == objectId) me->SetEnableInputProcess(true);
        if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera())
        {
            camera->ResetModifiers(false);
            // The camera follows the player again once the intro has played.
            if (me) camera->SetFollowTarget(me, me->GetClassId(), true);
        }
        // The panel and the outline flag are restored even when the player or the camera is gone,
        // so the scene does not stay without its interface.
        if (m_inGamePanel) m_inGamePanel->SetVisible(true);
        CMover::m_bOutlineForcedRendering = false;
        // Only the one district named by kKeyGuideDistrict brings up the key dialog, and only
        // after the panel is visible again.
        const WorldResourceHandler& world = WorldResourceHandler::GetInstance();
        if (world.m_zoneKind == GameWorldManager::kDistrict && world.m_zoneId == kKeyGuideDistrict && m_inGamePanel)
            m_inGamePanel->Toggle(kKeyInfoDialog, nullptr);
    };
}
