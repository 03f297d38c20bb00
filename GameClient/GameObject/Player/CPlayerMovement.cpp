// A player's evade, roll and dash, the special fall, the stop and the turn towards a point, gestures and the
// reset of its motion state, and whether another player may pick it.
#include "GameClient/GameObject/Player/CPlayer.h"

#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/GameObject/Character/MeshAttachmentManager.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/Text/UIText.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"

#include <algorithm>

namespace
{
constexpr int32_t kMazeKindGuildArena = 11;
constexpr uint32_t kGestureSingle = 1;
constexpr float kDashStartTime = 0.167f;
// Turn modes: 1 at once, 3 only the yaw to turn to.
constexpr uint8_t kYawModeAtOnce = 1;
constexpr uint8_t kYawModeTargetOnly = 3;
// The special fall starts on the falling side of the curve and falls five times as steeply.
constexpr float kSpecialFallCurveTime = 0.5f;
constexpr float kSpecialFallRiseFactor = 5.0f;
} // namespace

void CPlayer::StartEvade(int32_t direction, bool special)
{
    Jump().StartVerticalMove(0.0f, 0, IsFlying());
    CancelPendingActions();
    SetStatus(OBJ_STATUS_EVADE);
    MoveingValueClear();
    ClearExtraMoving();
    BlendOutUpperBodyAnimation();
    m_motionState.SetEvadeDirection(direction);
    ChangeMotion(special ? eMotion_SpecialEvade : eMotion_Evade, 1, 1);
    SetCollisionEnable(0);
    Summons().FadeOutSummons(false);
    // An evade shakes off the slow-down of the hit it escapes, and no hold carries through it.
    SlowTime().ResetHitSlow();
    Charge().EndTime();
}

void CPlayer::StartRoll(int32_t direction)
{
    CancelPendingActions();
    SetStatus(OBJ_STATUS_EVADE);
    m_motionState.SetEvadeDirection(direction);
    ChangeMotion(eMotion_Roll, 1, 1);
    SetCollisionEnable(0);
    Charge().EndTime();
}

void CPlayer::StartDash()
{
    SetStatus(OBJ_STATUS_DASH);
    SetDashing(true);
    m_fDashBaseSpeed = CalcMoveSpeed();
    ChangeMotion(eMotion_DashStart, 1, 1);
    m_fDashTimer = kDashStartTime;
}

// A fall that lands with dust.
// The fall goes on along the curve from past its top at least, five times as steep, with nothing left of the
// rise; its landing raises dust.
void CPlayer::StartSpecialFall()
{
    CharacterJump& jump = Jump();
    jump.SetVelocity(0.0f);
    jump.SetCurveTime(std::max(jump.GetCurveTime(), kSpecialFallCurveTime));
    jump.SetCurveHeight(GetJumpCurveHeight(jump.GetStartHeight(), jump.GetCurveTime()));
    m_fRiseFactor = kSpecialFallRiseFactor;
    m_riseValues.fill(0.0f);
    m_timedEffects.ArmSpecialLanding();
    SetMoveingInFly(0);
}

// The evade is over: the player collides again.
void CPlayer::OnEvadeEnd(MotionType)
{
    ClearStatus(OBJ_STATUS_EVADE | OBJ_STATUS_SKILL);
    SetCollisionEnable(1);
}

// The dash is over: its speed override goes with it, and the motion asked for follows.
void CPlayer::OnDashEnd(MotionType motion)
{
    if (motion == m_sMotion) m_motionState.SetDashSpeedOverride(0.0f);
    ClearStatus(OBJ_STATUS_DASH | OBJ_STATUS_SKILL);
    SetDashing(false);
    if (motion != eMotion_None) ChangeMotion(motion, 1, 1);
    BlendOutUpperBodyAnimation();
}

void CPlayer::StopMoving()
{
    MoveingValueClear();
    if (IsDashing()) OnDashEnd(eMotion_DashEnd);
    if (IsLocalSimulation()) m_fMoveCountdown = 0.0f;
    // What the action data hung on the player stays with the place in a maze only.
    if (!CPacketParser::GetInstance().IsInMaze()) MeshAttachmentManager::GetInstance().DetachAllMeshes(this, false);
}

// A rider turns its mount, not itself; an action's hold keeps the facing as it is.
void CPlayer::SetDirectionTo(const hkvVec3& point)
{
    if (ActionTriggers().IsHolding()) return;
    if (CMonster* mount = GetRideMonster())
    {
        mount->SetDirectionTo(point);
        return;
    }
    const hkvVec3 toPoint(point.x - GetPosition().x, point.y - GetPosition().y, 0.0f);
    if (toPoint.isZero()) return;
    Turn().SetDestYaw(GetYawFromVector(toPoint));
}

// Mode 1 turns at once; otherwise, unless an action's hold fixes the facing, a rider turns its mount and
// anyone else keeps the yaw and, for modes other than 3, turns to it at once.
void CPlayer::SetDestYawMode(float yaw, uint8_t mode)
{
    if (mode == kYawModeAtOnce)
    {
        Turn().SetDestYaw(yaw);
        SetOrientationYaw(yaw);
        return;
    }
    if (ActionTriggers().IsHolding()) return;
    if (CMonster* mount = GetRideMonster())
    {
        mount->SetDirection(yaw, mode);
        return;
    }
    Turn().SetDestYaw(yaw);
    if (mode != kYawModeTargetOnly) SetYaw(yaw);
}

// Kind 1 rows play one animation as the gesture's motion; other rows loop their start, loop and end.
void CPlayer::PlayGesture(uint16_t gestureId)
{
    const tb_Gesture* row = GameTableManager::GetInstance()->FindGesture(gestureId);
    if (!row) return;
    const std::string first = WideToStdString(row->animationNames[0].c_str());
    if (row->playMode != kGestureSingle)
    {
        m_gesture.StartLoop(gestureId);
        SetLoopMotion(first, WideToStdString(row->animationNames[1].c_str()),
                      WideToStdString(row->animationNames[2].c_str()), std::string());
        return;
    }
    const int32_t key = GetAnimIndex(first);
    if (key < 0) return;
    m_gesture.StartSingle(gestureId, static_cast<MotionType>(AnimKeyToMotion(key)));
    ChangeMotion(m_gesture.GetMotion(), 1, 1);
}

// The end of a social item or gesture: the item is forgotten, a loop motion ends, otherwise the player stands.
void CPlayer::ResetMotionState()
{
    m_socialItem.Forget();
    if (m_loopMotion.IsActive())
    {
        m_loopMotion.MarkEnding();
        AdvanceLoopMotion();
        return;
    }
    ChangeMotion(eMotion_Stand, 1, 1);
}

// The player uses the placed social item `objectId` of kind `socialItemId`; once its appearance is applied the
// use starts.
void CPlayer::SetSocialItem(uint16_t socialItemId, uint32_t objectId)
{
    m_socialItem.Set(socialItemId, objectId);
    if (m_appearanceApplied) StartSocialItem();
}

// Starts the item set (or, without one, the one queued for this player at the object manager) once per item,
// with the gesture its kind has for the player's class.
void CPlayer::StartSocialItem()
{
    if (m_socialItem.IsStarted()) return;
    if (!m_socialItem.HasKind())
    {
        CObjectMng* objects = CObjectMng::GetInstance();
        m_socialItem.SetKind(objects ? objects->TakeQueuedSocialAction(GetID()) : 0);
    }
    if (!m_socialItem.HasKind()) return;
    for (const tb_Social_Motion& motion : GameTableManager::GetInstance()->GetTable<tb_Social_Motion>())
        if (motion.socialItemId == m_socialItem.GetKind() && motion.classId == GetClassId())
        {
            PlayGesture(motion.gestureId);
            break;
        }
    m_socialItem.Start();
}

// An event takes the player over: no flight and no movement left.
void CPlayer::EventStartedClearValue()
{
    SetMoveingInFly(0);
    MoveingValueClear();
}

// Players can be picked outside mazes and in mazes of kind 6; in arenas (5, 11) inside an event box of type 18.
bool CPlayer::CanBePicked() const
{
    if (GameWorldManager::s_currentWorldKind != GameWorldManager::kMaze) return true;
    const int32_t kind = WorldResourceHandler::GetInstance().m_mazeKind;
    if (kind == CPacketParser::kMazeKindOpenWorld) return true;
    if (kind == kArenaMazeKind || kind == kMazeKindGuildArena) return IsInsideEventBox18();
    return false;
}

bool CPlayer::IsInsideEventBox18() const
{
    return VGamePlugInSceneManager::GetInstance().IsInsideEventBox(VEventBox::kSafeArea, GetPosition());
}
