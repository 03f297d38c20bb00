// The local player's frame: the pre-think (sound listener, capture, movement keys, the position lock, the nearby
// markers, the cultivation alarm and the fall from a ledge) and the think (movement-sync arming, countdowns, the
// skill list, the movement reports, the fading objects, the heartbeat, the ids to destroy and the developer
// overlays), in that fixed order.
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/GameObject/Player/LocalPlayerWorldInteractions.h"
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/GameObject/Character/MeshAttachmentManager.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/CKeyboardBuffer.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/UI/Help/TutorialDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisObject3D_cl.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/hkvEulerUtil.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"

#include <cmath>

namespace
{
constexpr float kFallDelay = 0.6f;
constexpr float kFallProbeDepth = 2200.0f;
constexpr float kFallHeight = 100.0f;
constexpr float kAirborneHeight = 5.0f;

// The camera the sound listener follows: the main render context's.
const VisContextCamera_cl* ListenerCamera()
{
    const VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
    return context ? context->GetCamera() : nullptr;
}

// The camera's yaw in degrees; 0 without a camera.
float CameraYaw(const VisContextCamera_cl* camera)
{
    if (!camera) return 0.0f;
    float roll = 0.0f, pitch = 0.0f, yaw = 0.0f;
    hkvEulerUtil::ConvertMat3ToEuler_Rad(camera->GetRotationMatrix(), roll, pitch, yaw);
    return yaw * 180.0f / 3.14159265f;
}

// In a maze the target is let go once it is gone or dead.
void ReleaseDeadTargetInMaze(CMyPlayer& player)
{
    if (!CPacketParser::GetInstance().IsInMaze() || player.GetTargetID() == kNoObjectID) return;
    const CObjectMng* objects = CObjectMng::GetInstance();
    const CMover* target = objects ? objects->GetMoverObject(player.GetTargetID()) : nullptr;
    if (!target || target->IsStatus(OBJ_STATUS_DIE | OBJ_STATUS_DEATH)) player.SetTargetID(kNoObjectID);
}

// An evade that ended while its direction key is still held goes on as a dash.
void DashAfterEvade(CMyPlayer& player)
{
    if (!player.EvadeInput().IsDashArmed()) return;
    const CKeyboardBuffer* buffer = CKeyboardBuffer::Get();
    const int32_t key = player.EvadeInput().GetKey();
    if (key != 0 && buffer && buffer->IsKeyHeld(key)) player.ActionDash(key);
    player.EvadeInput().Forget();
}

void StartQueuedSkill(CMyPlayer& player)
{
    if (const int32_t skillId = player.AttackInput().TakeQueuedSkill(); skillId > 0)
        player.SkillStart().StartSkill(skillId, 0, -1);
}

// A player that left the ground more than 0.6 s ago and is more than 100 units above the ground below starts
// to fall, and the server hears of it as a jump.
void DetectFall(CMyPlayer& player)
{
    LocalPlayerPositionWatch& watch = player.PositionWatch();
    if (player.GetPublicTransportPath() ||
        player.FurnitureUse().GetUsedRoomItemId() != PlayerFurnitureUse::kNoRoomItem ||
        watch.GetFallStartTime() <= 0.0f || FrameClock::GameTime() - watch.GetFallStartTime() <= kFallDelay)
        return;
    const hkvVec3 position = player.GetPosition();
    hkvVec3 ground(position.x, position.y, position.z - kFallProbeDepth);
    const bool found = CMover::GetHeight(ground, kFallProbeDepth, &player, 0);
    const float height = found ? position.z - ground.z : kFallProbeDepth;
    const bool falling = height >= kFallHeight;
    const bool airborne = height > kAirborneHeight;
    const MotionType motion = player.m_sMotion;
    if (falling && airborne && !player.IsKnockDown() && motion != eMotion_Evade && motion != eMotion_JumpAirHit &&
        !IsAirMotionType(motion) && player.Grab().IsAttachFree())
    {
        player.Jump().StartVerticalMove(0.0f, 0, player.IsFlying());
        watch.EndFallClock();
        player.ChangeMotion(eMotion_JumpLoop, 1, 1);
        CPacketParser::GetInstance().GetSocket().SendJump(player, player.IsMovingInFly() ? 1 : 0, 1);
        return;
    }
    if (!player.IsFlying()) watch.EndFallClock();
}

void DestroyZombies(CMyPlayer& player)
{
    if (player.OutOfView().ZombieList().empty()) return;
    CObjectMng* objects = CObjectMng::GetInstance();
    const std::vector<uint32_t> ids = player.OutOfView().TakeZombies();
    if (!objects) return;
    for (uint32_t id : ids)
    {
        objects->DestroyMonster(id);
        objects->DestroyPlayer(id);
    }
}
} // namespace

// The engine's frame, pre-think first; neither does anything while no world is loaded, and the think
// nothing while the battle arena's matching state is 2.
void CMyPlayer::PreThinkFunction()
{
    if (!GameWorldManager::GetInstance().IsSceneLoaded()) return;
    if (VisObject3D_cl* listener = m_listenerObject.GetPtr())
    {
        listener->SetPosition(GetPosition());
        // The listener faces where the main camera looks; a camera at rest leaves its facing as it is.
        const VisContextCamera_cl* camera = ListenerCamera();
        if (m_listenerCameraWatch.Turned(camera)) listener->SetOrientation(CameraYaw(camera) + 90.0f, 0.0f, 0.0f);
    }
    m_capture.StepAnimationCapture();
    if (!GameWorldManager::GetInstance().IsLoading() && !GetPublicTransportPath() &&
        FurnitureUse().GetUsedRoomItemId() == PlayerFurnitureUse::kNoRoomItem)
        m_moveInput.MoveKeyCheck();
    // A player held by the lock goes back to its place; one that moved and left the ground starts its fall clock.
    if (m_positionWatch.WatchPosition(GetPosition(), IsPhysicsControlStanding(), FrameClock::GameTime()))
    {
        SetPosition_ForLua(m_positionWatch.GetLockedPosition());
        SetOrientationYaw(m_positionWatch.GetLockedYaw());
    }
    if (m_positionWatch.IsPositionLocked() && GetOrientationYaw() != m_positionWatch.GetLockedYaw())
        SetOrientationYaw(m_positionWatch.GetLockedYaw());
    m_markerPlates.StepNearbyTargetMarkers(FrameClock::FrameTime());
    Nearby().CloseFarCultivation();
    LocalPlayerNearby::ReportReadyPollens();
    DetectFall(*this);
    CPlayer::PreThinkFunction();
}

void CMyPlayer::ThinkFunction()
{
    if (BattleArenaMatchState::GetInstance().GetMatchState() == BattleArenaMatchState::kMatchWaitingStart ||
        !GameWorldManager::GetInstance().IsSceneLoaded())
        return;
    const float dt = FrameClock::FrameTime();
    m_moveInput.ClearTurnRequest();
    if (m_moveReport.IsAllowancePending() && PlayScene::FindCurrent() && IsInLoadedZone(GetPosition()))
        m_moveReport.TakePendingAllowance();
    RunTimers(dt);
    DashAfterEvade(*this);
    if (m_status.Fp().IsChanged()) UpdateFPGauge();
    const bool loading = GameWorldManager::GetInstance().IsLoading();
    WorldInteractions().CheckFurnitureRelease();
    CPlayer::ThinkFunction();
    m_positionWatch.Remember(GetPosition(), GetOrientationYaw());
    m_lockOn.UpdateLockOn();
    m_lockOn.UpdateCameraFollow(dt);
    CMySkillList::GetInstance().Update(dt);
    m_skillStart.UpdateSkillNaviTime(dt);
    StartQueuedSkill(*this);
    if (!CheckMoveTick(1) && IsMoveMotionType(m_sMotion))
    {
        ClearMotion();
        StopMoving();
    }
    if (!loading)
    {
        CheckSendMovePacket(0);
        m_alphaObjects.UpdateAlphaObjects();
    }
    UpdateTargetMarking(dt);
    m_keyInput.CheckPreAttackKey();
    m_keyInput.CheckLinkedAttackInput();
    m_keyInput.UpdateHoldAttack();
    ReleaseDeadTargetInMaze(*this);
    UpdateSkillTargetPoint();
    if (m_cameraOffset.RunDown(dt)) m_cameraOffset.EndCameraOffset();
    if (!m_overlap.PushOutOfOverlap(dt)) return;
    CPacketParser::GetInstance().GetSocket().SendHeartbeat();
    DestroyZombies(*this);
    if (m_developerDisplays.GetRevision()) DrawServerInfoOverlay();
    if (m_developerDisplays.GetMemory()) DrawMemoryOverlay();
    MeshAttachmentManager::GetInstance().Update();
}

void CMyPlayer::RunTimers(float dt)
{
    m_status.CombatTimer().Run(dt);
    if (RunDown(m_fCriticalBlurTime, dt)) VGamePlugInSceneManager::GetInstance().ShowCriticalShotedBlur(false, 0);
    if (RunDown(m_fControlTutorialTime, dt))
        if (TutorialDialog_cl* tutorial = FindDialog<TutorialDialog_cl>()) tutorial->HideControlTutorial();
    if (m_fCollisionOffTime > 0.0f && RunDown(m_fCollisionOffTime, dt)) SetCollisionEnable(1);
}
