#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/GameMessage.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/GameObject/Player/LocalPlayerWorldInteractions.h"
#include "GameClient/Manager/InterActionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "Platform/Engine/VisObject3D_cl.h"
#include "Platform/Engine/VisParticle.h"
#include "Platform/Engine/VActionManager.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/GamePlugin/FlareHole_cl.h"
#include "Platform/GamePlugin/VEventObject.h"
#include "Platform/Sound/VFmodManager.h"

V_IMPLEMENT_DYNCREATE(CMyPlayer, CPlayer, &Vision::GetEngineModule())

namespace
{
constexpr int32_t kGaugeExtraMs = 100;
// The fade of an invisible character's body.
constexpr int32_t kInvisibleFadeKind = 4;
// A loop motion from this stage on ends with the report of its end.
constexpr int32_t kLoopStageEnd = 2;
// Set from the start of a scene load to its end; one local player at a time.
bool g_messageSuspended = false;
} // namespace

// This client drives the local player, which runs unless something makes it walk.
CMyPlayer::CMyPlayer()
{
    Identity().SetLocalControl(1);
    SetStatus(OBJ_STATUS_RUN);
    Vision::Callbacks.OnBeforeSceneLoaded += this;
    Vision::Callbacks.OnAfterSceneLoaded += this;
}

// The engine's scene loading brackets a scene change: messages wait from its start to its end.
void CMyPlayer::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    if (data->m_pSender == &Vision::Callbacks.OnBeforeSceneLoaded)
        g_messageSuspended = true;
    else if (data->m_pSender == &Vision::Callbacks.OnAfterSceneLoaded)
        g_messageSuspended = false;
}

bool CMyPlayer::IsMessageSuspended()
{
    return g_messageSuspended;
}

// A timed interaction with a world object: nothing for a time at or below 0 or without an object.
// Otherwise the character's interaction starts and the HUD's cross-hair shows it with a progress circle of
// the time plus 100 ms.
void CMyPlayer::StartInteraction(float seconds, VEventObject* object, int32_t playMotion)
{
    if (seconds <= 0.0f || !object) return;
    CPlayer::StartInteraction(seconds, object, playMotion);
    HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>();
    if (!hud) return;
    hud->SetCrossHairType(HeadUpDisplay_cl::kCrossHairInteracting);
    hud->StartInteractionGauge(static_cast<uint32_t>(static_cast<int32_t>(seconds * 1000.0f) + kGaugeExtraMs));
}

// Entering the engine's game makes the sound listener object; leaving lets the sound system go of it first.
void CMyPlayer::InitFunction()
{
    CPlayer::InitFunction();
    m_listenerObject = new VisObject3D_cl();
    m_listenerCameraWatch.Forget();
}

// The sound system must not go on listening from a player that has left: the listener is let go there
// before it is deleted.
void CMyPlayer::DeInitFunction()
{
    VFmodManager& sound = VFmodManager::GlobalManager();
    if (m_listenerObject && sound.GetListenerObject() == m_listenerObject.GetPtr()) sound.SetListenerObject(nullptr);
    m_listenerObject = nullptr;
    CPlayer::DeInitFunction();
}

// The player goes with what it showed and held in the world: the aim marker, its traps, its see-through
// objects, its out-of-view list and its FP values.
void CMyPlayer::Destroy()
{
    m_alphaObjects.Clear();
    m_outOfView.ClearZombies();
    CPlayer::Destroy();
    m_skillTargetPoint.Finish();
    m_ownTraps.Clear();
    m_evadeInput.Forget();
    m_status.Fp().Forget();
    Permission().SetLevel(0);
}

CMyPlayer::~CMyPlayer()
{
    Vision::Callbacks.OnBeforeSceneLoaded -= this;
    Vision::Callbacks.OnAfterSceneLoaded -= this;
}

// Up again: the character's revival, then the local player's (LocalPlayerDeath::Revive).
void CMyPlayer::Revive()
{
    CPlayer::Revive();
    LocalDeath().Revive();
}

// Messages wait while a scene loads; the revive-directing message plays the revival's directing and asks the
// server to leave the maze, the others are every character's.
void CMyPlayer::MessageFunction(int32_t id, intptr_t paramA, intptr_t paramB)
{
    if (IsMessageSuspended()) return;
    if (id != GAME_MSG_REVIVE_DIRECTING)
    {
        CPlayer::MessageFunction(id, paramA, paramB);
        return;
    }
    LocalDeath().OnReviveDirectingMessage();
}

// Back from a directing that paused the player: the cross-hair shows again, charging input is on again and
// the server hears of the charge state.
void CMyPlayer::ResumeAfterDirecting()
{
    if (!m_directing.IsPausedByDirecting()) return;
    if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>()) hud->SetCrossHairVisible(true);
    m_directing.SetPausedByDirecting(0);
    Charge().SetCharging(1);
    CPacketParser::GetInstance().GetSocket().SendMoverStateChange(*this, CurrentAction().GetStageLayout());
}

// Placed for the new zone with its input enabled again.
void CMyPlayer::OnActivateScene()
{
    ++m_sceneActivations;
    CDebugLog::GetInstance()->ShowLog(
        1, "GetMyPlayer()->SetEnableInputProcess(TRUE) => from 'PlayScene::ActivateScene()' ");
    m_inputLock.SetEnableInputProcess(true);
    // A world entered: its reports start afresh.
    m_moveReport.SetAllowed(true);
    m_moveReport.ResetMoveReport();
    // A new world: an escape asked for in the last one does not hold back the first escape here.
    Status().WorldState().SetLastWorldRequestTime(0.0f);
    LocalDeath().ResetDamageDisplay();
    // An invisible player comes in half seen; any other is shown whole.
    if (IsStatus(OBJ_STATUS_INVISIBLE))
        Fade().SetAlphaFade(1.0f, 0.5f, 0.1f, kInvisibleFadeKind);
    else
        SetVisiblePlayer(1);
    if (Grab().IsInGrab()) Grab().ReleaseAttachToAttacker();
    ApplyWorldActionDataSet();
    ChangeMotion(eMotion_Stand, 1, 1);
    RefreshTutorialUI();
}

// A maze has its own action data, a district and a personal room the district's; the set goes to the character
// before it becomes the one in force, so the character is made again only for a set it does not have. A maze of
// type 12 needs every animation list loaded.
// The action-data set of the world entered, given to the character and kept process-wide.
void CMyPlayer::ApplyWorldActionDataSet()
{
    constexpr int32_t kAllAnimationsMazeType = 12;
    const GameWorldManager& world = GameWorldManager::GetInstance();
    const int32_t mazeType = world.GetCurrentMazeType();
    const bool maze = GameWorldManager::s_currentWorldKind == GameWorldManager::kMaze;
    const int32_t set =
        maze && mazeType != GameWorldManager::kMyRoomMazeType ? kMazeActionDataSet : kDistrictActionDataSet;
    m_bLoadAllAnimXML = mazeType == kAllAnimationsMazeType;
    ActionData().ChangeActionMode(set, true);
    g_nActionDataSet = set;
}

// The end of a loop motion is reported and stands the player up.
bool CMyPlayer::AdvanceLoopMotion()
{
    const bool wasRunning = LoopMotion().IsActive();
    const uint8_t stage = LoopMotion().GetStage();
    const bool advanced = CPlayer::AdvanceLoopMotion();
    if (!wasRunning || stage < kLoopStageEnd) return advanced;
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_MOVE_LOOP_MOTION_END(*this);
    SetCollisionEnable(1);
    SendMoverMessage(0, 1.0f);
    if (!advanced)
    {
        ResetLoopMotionState();
        ChangeMotion(eMotion_Stand, 1, 1);
        SetOrientation(Turn().GetDestYaw(), 0.0f, 0.0f);
    }
    return advanced;
}

// A world change: the nearby event boxes are those of the new scene.
void CMyPlayer::ResetWorldState()
{
    CPlayer::ResetWorldState();
    m_moveReport.ResetMoveReport();
    // What was near the player, a capture under way and a gesture the server was asked for belong to the old world.
    m_nearby.ClearRoomPlaces();
    m_capture.Stop();
    m_gestureRequest.Settle();
    LocalPlayerWorldInteractions::CloseNpcTalk();
    // The old scene's boxes are gone with it.
    m_localEventBoxes.ClearNearby();
    WorldInteractions().CollectNearbyEventBoxes();
}

// Placed elsewhere, the local player drops its skill with the skill's camera and marks, and its movement
// reports start afresh from where it stands.
void CMyPlayer::ResetActionState()
{
    CancelSkillAction();
    m_moveReport.ResetMoveReport();
}

// The player's transparency (clamped to [0, 1]) on its model, equipment and shadows; an invisible player
// keeps the transparency its invisibility gave it.
void CMyPlayer::SetTransparency(float alpha)
{
    if (!IsStatus(OBJ_STATUS_INVISIBLE)) Fade().ApplyAlpha(alpha);
}
