/*
 * Runs a change of world as a sequence of steps spread over frames. Activation resets the load
 * state and locks rendering, network dispatch and keyboard input; deactivation releases them. The
 * first update requests the target world, and later updates poll until both the world-loaded flag
 * and the loading panel report completion. The scene then tells the server and moves on to the
 * play scene, or goes straight to the login scene when its argument asks for that. Meanwhile a few
 * packets are handled here, among them a kick-out, which is stored as the reason for quitting.
 */
#include "GameClient/Scene/LoadingScene.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/IRemoteSnapshot.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/CKeyboardBuffer.h"
#include "GameClient/System/GameSoundSystem.h"
#include "GameClient/System/Quitting.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/System/SceneEnvironment.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/OutGame/LoadingPanel_cl.h"
#include "GameClient/UI/SystemHelp/CLoadingTipManager.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/Engine/VisionApp.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/OS/TextConvert.h"

#include <string>

int32_t LoadingScene::s_worldReady = 1;

namespace
{
// The loading screen's movie stands above the world's.
constexpr int32_t kLoadingMovieDepth = 2;
constexpr const char* kLoadingMusic = "BGM/BGM_Loading/Loading";

constexpr uint8_t kMainSystem = 1;
constexpr uint8_t kMainCharacter = 3;
constexpr uint8_t kMainModeMaze = 51;
constexpr int32_t kSubModeMazeScore = 6;

// A row gives either a UI text id or, with usesMessage set, the server's own message. The row for
// kind 6 is the one that does the latter, and its text id is 0.
struct KickOutRow
{
    int32_t kind;
    uint16_t textId;
    bool usesMessage;
};

// The reason the client quits after a kick-out, by its kind.
constexpr KickOutRow kKickOutRows[] = {
    {0, 49614, false}, {1, 49233, false}, {2, 49616, false},  {3, 49617, false},
    {4, 49618, false}, {6, 0, true},      {11, 50112, false}, {14, 50012, false},
};

// The test client has no server to send the titles that make the own plate: the plate is made while the world
// loads and names the player as a test character, its two title places reading "For" and "Test"; in a
// player-fight area it shows the fight's values.
void ShowTestClientPlate()
{
    if (!CGeneral::IsTestClient()) return;
    CMyPlayer* me = CObjectMng::FindMyPlayer();
    HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>();
    // The plate is created on the player but filled through the head-up display, so without either
    // of them nothing is made.
    if (!me || !hud) return;
    constexpr int32_t kOwnRelation = 0;
    // The plate has to exist before the display fills it by the player's id. The fight values come
    // last so that they are applied to a filled plate.
    PlayScene::CreateOwnPlate(*me);
    hud->SetCharacterStatInfo(me->GetID(), u"", u"", u"For", u"Test", me->GetNameW(), u"", kOwnRelation, u"");
    me->ApplyPvPHeadUp();
}
} // namespace

// Serves the log lines. A maze row with a non-zero id wins over the district row, so maze id 0
// with district 10 yields 10; with neither row the result is 0.
int32_t LoadingScene::CurrentWorldId() const
{
    const GameWorldManager& world = GameWorldManager::GetInstance();
    if (world.GetMazeRow() && world.GetMazeRow()->id != 0) return world.GetMazeRow()->id;
    return world.GetDistrictRow() ? world.GetDistrictRow()->id : 0;
}

// Prepares the scene but does not start the load itself, which waits for the first DoUpdateScene.
// Every lock taken here needs its counterpart in DeactivateScene.
int32_t LoadingScene::ActivateScene()
{
    CDebugLog* log = CDebugLog::GetInstance();
    log->ShowLog(0, "Loading Scene ActivateScene >> Start...(%.2fMB), Maze ID : %d", WorkingSetMB(), CurrentWorldId());
    AbstractScene::ActivateScene();
    // Nothing renders the world or the in-world movies while the world is loading.
    VGamePlugInSceneManager::GetInstance().SetRenderLoopLock(true);
    UIManager::GetInstance().SetRenderLoopLock(1);
    CPacketParser::GetInstance().SetNetworkDispatchEnabled(false);
    // The scene object keeps its members between loads. A world-loaded flag left over from the
    // last load would let this one end early, and a leftover finished flag would keep it from
    // ending at all.
    m_worldLoaded = false;
    m_finished = false;
    OnLoadingProgress(0.0f);
    m_firstFrameDone = false;
    m_waitTime = 0.0f;
    if (InGamePanel_cl* panel = GetInGamePanel(); panel && !panel->IsUIMode()) panel->ToggleUIMode(true);
    s_worldReady = 0;
    if (CKeyboardBuffer* keys = CKeyboardBuffer::Get()) keys->ClearAndBlock();
    // A found arena match loads behind the battle loading screen with its title, text and participants.
    if (LoadingPanel_cl* loading = FindPanel<LoadingPanel_cl>())
    {
        // Mode and depth are set before the panel is made current further down.
        loading->SetMode(BattleArenaMatchState::GetInstance().GetMatchState() == BattleArenaMatchState::kMatchLoading
                             ? LoadingPanel_cl::kBattleMode
                             : 0);
        loading->SetMovieDepth(kLoadingMovieDepth);
    }
    // The tips follow the zone being loaded; the road back to the login has tips of its own, under key 0.
    CLoadingTipManager::GetInstance().SetCurrentKey(ReturnsToLogin() ? 0
                                                                     : WorldResourceHandler::GetInstance().m_targetWorldIndex);
    SetCurrentPanelByName(LoadingPanel_cl::kClassName);
    GameSoundSystem::GetInstance().ChangeBGM(kLoadingMusic, GameSoundSystem::kCategoryVolume, kLoadingMusic,
                                             GameSoundSystem::kBGMCreationFlag);
    ShowTestClientPlate();
    log->ShowLog(0, "Loading Scene ActivateScene >> end");
    return 0;
}

// Releases the locks to fixed open values instead of restoring what was there before
// ActivateScene, so a lock that other code set earlier on the same switches does not survive a
// load.
int32_t LoadingScene::DeactivateScene()
{
    CDebugLog* log = CDebugLog::GetInstance();
    log->ShowLog(0, "Loading Scene DeactivateScene >> begin...(%.2fMB), Maze ID : %d", WorkingSetMB(),
                 CurrentWorldId());
    AbstractScene::DeactivateScene();
    CPacketParser::GetInstance().SetNetworkDispatchEnabled(true);
    // The way back to the login screens does not pass the play scene, which releases the locks too.
    VGamePlugInSceneManager::GetInstance().SetRenderLoopLock(false);
    UIManager::GetInstance().SetRenderLoopLock(0);
    s_worldReady = 1;
    CGeneral::GetInstance()->m_iUserLock = 0;
    if (CKeyboardBuffer* keys = CKeyboardBuffer::Get()) keys->UnblockInput();
    GameSoundSystem::GetInstance().StopBGM("Loading");
    log->ShowLog(0, "Loading Scene DeactivateScene >> end");
    return 0;
}

// The panel gets whole numbers, cut and not rounded: 99.9 shows as 99 while m_progress keeps 99.9.
// Progress must not be negative, as it is converted to an unsigned value. Reaching 100 here does
// not end the load; that takes OnWorldLoaded.
void LoadingScene::OnLoadingProgress(float progress)
{
    if (LoadingPanel_cl* panel = FindPanel<LoadingPanel_cl>()) panel->SetProgress(static_cast<uint32_t>(progress));
    m_progress = progress;
    GameSoundSystem::GetInstance().ResumeBGM();
}

// Marks the world as loaded, which FinishLoading waits for. Without a loading panel the call
// changes nothing, and the flag stays false until a later call finds the panel.
void LoadingScene::OnWorldLoaded()
{
    LoadingPanel_cl* panel = FindPanel<LoadingPanel_cl>();
    if (!panel) return;
    panel->SetProgress(100);
    m_progress = 100.0f;
    m_worldLoaded = true;
}

// Splits the work by frame: the first update after activation only requests the world, and each
// later one checks for completion.
void LoadingScene::DoUpdateScene(float dt)
{
    AbstractScene::DoUpdateScene(dt);
    VisionApp_cl* application = Vision::GetApplication();
    if (application && application->WantsToQuit()) PrepareQuit(*CGeneral::GetInstance());
    if (!m_firstFrameDone)
    {
        StartWorldLoad();
        m_firstFrameDone = true;
        m_waitTime = 0.0f;
        // Returning here puts this scene's first completion check in the next update, even if the
        // world reports itself loaded during the request.
        return;
    }
    FinishLoading();
}

// The target kind decides whether the target index is taken as a district or a maze id. On the way
// back to the login, or for any other kind, no load is requested.
void LoadingScene::StartWorldLoad()
{
    if (ReturnsToLogin()) return;
    const WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    if (world.m_targetWorldKind == GameWorldManager::kDistrict)
        GameWorldManager::GetInstance().ChangeWorld(world.m_targetWorldIndex);
    else if (world.m_targetWorldKind == GameWorldManager::kMaze)
        GameWorldManager::GetInstance().ChangeMaze(world.m_targetWorldIndex);
}

// Runs on updates after the world is loaded, while the panel may still be finishing. It has
// nothing to do once the spawn position is loaded, all zones are loaded, or the player stands in a
// loaded zone. FinishLoading does not wait for its result.
void LoadingScene::KeepSpawnZoneStreaming()
{
    WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    const hkvVec3 spawn = GameWorldManager::GetInstance().GetLastSettingPosition();
    CPlayer* player = LocalPlayerView::Player();
    const bool playerInLoadedZone = player && world.FindLoadedZoneAt(player->GetPosition()) != nullptr;
    if (world.IsPositionLoaded(spawn) || world.AreAllZonesLoaded() || playerInLoadedZone) return;
    m_waitTime += Vision::GetTimer()->GetTimeDifference();
    // Until the wait reaches kSpawnZoneWait the spawn zone is requested again on each pass. At 0.5
    // seconds a frame, 13 passes stream it and the 14th, at 7.0, goes on to the reload.
    if (m_waitTime < kSpawnZoneWait)
    {
        world.StreamZoneAt(spawn);
        return;
    }
    // front() needs at least one zone. The wait time is not reset on this exit, so the reload
    // follows on the first pass that finds a zone.
    if (world.GetZones().empty()) return;
    // The first zone is reloaded once per waiting period, and the player waits at its centre meanwhile.
    WorldResourceHandler::Zone& zone = world.GetZones().front();
    world.ReloadZone(zone, Vision::GetTimer()->GetTime());
    world.SetStreamingReference(spawn);
    // At the centre of this zone the player passes the loaded-zone test above as soon as the zone
    // is in, even if the spawn position itself is still not loaded.
    if (player) player->SetPosition(zone.box.getCenter());
    m_waitTime = 0.0f;
}

// Polled by DoUpdateScene. On the way to the login no world load is started that could report
// back, so the scene calls OnWorldLoaded itself to fill the panel and set the flag.
void LoadingScene::FinishLoading()
{
    if (ReturnsToLogin())
        OnWorldLoaded();
    else if (m_worldLoaded)
        KeepSpawnZoneStreaming();
    const LoadingPanel_cl* panel = FindPanel<LoadingPanel_cl>();
    // m_finished keeps EndLoading from running twice, and so from reporting to the server twice,
    // if updates still arrive after the scene change was requested.
    if (!panel || !panel->IsLoadingFinished() || !m_worldLoaded || m_finished) return;
    EndLoading();
}

// Both ways out set m_finished, request the next scene and clear the argument. The argument is
// cleared last because ReturnsToLogin reads it; left at 1 or 2, it would send the next load back
// to the login as well.
void LoadingScene::EndLoading()
{
    if (ReturnsToLogin())
    {
        m_finished = true;
        SceneManager::GetInstance().ChangeScene("LoginScene");
        SetArgument(0);
        return;
    }
    const int32_t kind = WorldResourceHandler::GetInstance().m_targetWorldKind;
    CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
    // The completion message depends on the kind of world and is sent before the scene change is
    // requested. Another kind sends nothing but still goes on to the play scene.
    if (kind == GameWorldManager::kMaze)
        socket.send_eSUB_CMD_COMPLETE_MAZE_REQ();
    else if (kind == GameWorldManager::kDistrict)
        socket.SendWorldLoadingComplete();
    CPlayer* player = LocalPlayerView::Player();
    // The start yaw applies outside mazes; inside one the player's facing is left as it is.
    if (player && CPacketParser::GetInstance().GetInMaze() == 0)
        player->SetYaw(GameWorldManager::GetInstance().GetStartYaw());
    SceneManager::GetInstance().ChangeScene("PlayScene");
    m_finished = true;
    SetArgument(0);
}

// Picks a handler by the main and sub command together. The result is true for every packet,
// matched or not, and does not depend on what the base class returned.
bool LoadingScene::OnPacket(IRemoteSnapshot& snapshot, uint8_t main, const RemoteSnapshotCommand& command)
{
    AbstractScene::OnPacket(snapshot, main, command);
    if (main == kMainSystem && command.sub == 17)
        receive_eSUB_CMD_SYSTEM_SUB17(snapshot);
    else if (main == kMainCharacter && command.sub == 4)
        receive_eSUB_CMD_CHARACTER_KICK_OUT(snapshot);
    else if (main == kMainModeMaze && command.sub == kSubModeMazeScore)
        HandModeMazeScoreToPlayScene(snapshot);
    return true;
}

// While loading, the play scene's handler takes the message for this scene; the message then leaves the hub,
// so the play scene after this one does not handle it a second time.
void LoadingScene::HandModeMazeScoreToPlayScene(IRemoteSnapshot& snapshot)
{
    if (!SceneManager::GetInstance().IsCurrentScene(kName)) return;
    auto* play = dynamic_cast<PlayScene*>(SceneManager::GetInstance().GetScene(PlayScene::kName));
    XPacket* packet = snapshot.GetPacket();
    // If the play scene or the packet is missing, the message is left in the snapshot.
    if (!play || !packet) return;
    play->receive_eSUB_CMD_MODE_MAZE_SUB6(*packet);
    // The packet is taken out only after the handler has read it, as the handler works on the
    // snapshot's own packet.
    snapshot.TakePacket();
}

void LoadingScene::receive_eSUB_CMD_SYSTEM_SUB17(IRemoteSnapshot& snapshot)
{
    if (!SceneManager::GetInstance().IsCurrentScene(kName)) return;
    XPacket* packet = snapshot.GetPacket();
    STSystemTextInfo info;
    if (packet) ReadRecord(*packet, info);
}

// Stores the reason for quitting and does not quit by itself. A missing packet or an unreadable
// record leaves the stored reason untouched.
void LoadingScene::receive_eSUB_CMD_CHARACTER_KICK_OUT(IRemoteSnapshot& snapshot)
{
    if (!SceneManager::GetInstance().IsCurrentScene(kName)) return;
    XPacket* packet = snapshot.GetPacket();
    STKickOutInfo info;
    if (!packet || !ReadRecord(*packet, info)) return;
    for (const KickOutRow& row : kKickOutRows)
        if (row.kind == info.reason)
        {
            // Reason 1 stores text id 49233 with an empty string; reason 6 stores id 0 with the
            // server's message.
            const std::u16string text = row.usesMessage ? info.message : std::u16string();
            CGeneral::GetInstance()->SetQuitReason(row.textId, text.c_str());
            return;
        }
    // A reason without a row gets id 0 and a composed text: reason 9 with the message "Bye"
    // becomes "Bye-[9]", and with an empty message the unknown-reason text takes the place of
    // "Bye".
    std::u16string text = info.message.empty() ? GetUIString(kUnknownReasonText) : info.message;
    text += u"-[" + OS::Utf8ToUtf16(std::to_string(info.reason)) + u"]";
    CGeneral::GetInstance()->SetQuitReason(0, text.c_str());
}
