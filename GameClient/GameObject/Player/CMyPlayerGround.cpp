// The local player's own side of its motions and its ground: a motion change keeps the movement reports in
// step, arms the location snapshot for jumps, lands without sticking in others and tells the tutorial script of
// knock-downs; the ground state goes to the server only once it has settled.
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/GameScriptManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/Clock.h"

namespace
{
// Delayed actions that belong to the motion being left.
constexpr uint8_t kActionKindsOfMotion[] = {37, 38};
constexpr float kLandingReportDelay = 0.6f;
constexpr float kLandingCollisionOff = 0.05f;
constexpr uint32_t kJumpSnapshotHoldMs = 10000;
constexpr float kFloorSearch = 2000.0f;
constexpr int32_t kCrossHairKeepsValue = 28;
// The upper-body blend in which the legs run under the action (the blends below it keep them walking).
constexpr uint8_t kUpperBodyLegsRun = 3;
constexpr const char* kTutorialStateFunction = "OnTutorialActionState";
// The knock-down state last told to the tutorial script; one local player at a time.
int32_t g_lastTutorialActionState = 0;
} // namespace

void CMyPlayer::ClearMotion()
{
    if (m_sMotion == eMotion_Win || m_sMotion == eMotion_Win02) return;
    CMoverEx::ClearMotion();
}

bool CMyPlayer::IsCanTurn() const
{
    return !IsFlying() && !IsAirMotionType(m_sMotion) && !IsStatus(OBJ_STATUS_BIND_MASK) && !IsKnockDown();
}

void CMyPlayer::ChangeMotion(MotionType motion, int32_t reset, int32_t mode)
{
    if (motion < 0) return;
    for (uint8_t kind : kActionKindsOfMotion)
        GetActionBuffer().RemoveKind(kind);
    m_inputWindow.SetFlags(0);
    // Landing on the spot without a turn since the last report: the stop goes out at once.
    if (IsLandMotionType(m_sMotion) && motion == eMotion_Stand &&
        static_cast<int16_t>(GetOrientationYaw()) == m_moveReport.GetYaw() &&
        static_cast<int16_t>(Turn().GetDestPitch()) == m_moveReport.GetPitch())
        ForceSendMovePacket();
    CPlayer::ChangeMotion(motion, reset, mode);
    if (HasLocationState(LOCATION_PLACED) && IsPhysicsControlStanding() && m_sMotion == eMotion_Stand)
        m_snapshotArmed = 1;
    if (IsAirMotionType(motion) && m_snapshotArmed)
    {
        StartWait(kJumpSnapshotHoldMs);
        CDebugLog::GetInstance()->ShowLog(1, "SetLocationTime-MyJump : %d", static_cast<int32_t>(GetWaitStart()));
    }
    if (m_sMotion == eMotion_Stand) Cast().SetComboIndex(0);
    if (IsLandMotionType(motion))
    {
        if (!IsMovingInFly() && !GetMovePosition().IsSet())
            MoveingValueClear();
        else if (IsMovingInFly())
        {
            const hkvVec3 ahead = GetPosition() + CharacterTurn::GetFrontDirection(*this) * GetMoveSpeed();
            SetMovePosition(ahead.x, ahead.y);
            SetMoving(true);
        }
        m_moveReport.SetTimer(kLandingReportDelay);
        SetCollisionEnable(0);
        m_fCollisionOffTime = kLandingCollisionOff;
    }
    m_attackInput.SetChainDeadline(0.0f);
    if (IsStatus(OBJ_STATUS_ATTACK) && CurrentAction().GetStage() == 1 && Charge().HasTime() &&
        !m_skillStart.IsChargeGaugeShown())
        ShowChargeGauge();
    if (m_crossHairValue > 0) SetCrossHairState(0, 0);
    if (motion == eMotion_Stand) SnapToFloor();
    NotifyTutorialActionState();
}

// The charge time of the running skill on the cross-hair, once per charge.
void CMyPlayer::ShowChargeGauge()
{
    m_skillStart.MarkChargeGaugeShown();
    if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>()) hud->SetSkillKeepTime(Charge().GetTime());
}

// The end of an evade: with evading from the move keys, a remembered evade key dashes in the next think.
void CMyPlayer::OnEvadeEnd(MotionType motion)
{
    CPlayer::OnEvadeEnd(motion);
    if (COptionManager::GetInstance().IsEvadeFromMoveKey()) m_evadeInput.ArmDash();
}

// The end of a dash: the dash skill is no longer the current one.
void CMyPlayer::OnDashEnd(MotionType motion)
{
    CurrentAction().SetCurAction(nullptr);
    CPlayer::OnDashEnd(motion);
}

void CMyPlayer::StopMoving()
{
    // A stop that no direction key holds back is reported like the end of a run.
    if (IsMoving() && m_moveInput.GetKeyFlags() == 0) m_moveReport.RaiseStop();
    CPlayer::StopMoving();
    m_moveInput.SetSteppingBack(false);
}

// Outside mazes a change of pose is remembered for the frame.
void CMyPlayer::ChangeBattlePose(uint8_t pose, int32_t withMotion)
{
    if (pose != Stance().GetBattlePose() && !CPacketParser::GetInstance().IsInMaze()) m_poseChange.Mark();
    CPlayer::ChangeBattlePose(pose, withMotion);
}

// A plain landing keeps flying on only while a direction key still points the way the jump went.
void CMyPlayer::OnJumpLand(MotionType landing)
{
    if (landing == eMotion_JumpLand)
        SetMoveingInFly(m_moveInput.GetMoveKeyMask() != 0 && m_byMoveDirType == m_moveInput.GetLandingDirType() ? 1
                                                                                                                : 0);
    CPlayer::OnJumpLand(landing);
}

MotionType CMyPlayer::GetNextMotion()
{
    const MotionType next = CPlayer::GetNextMotion();
    if (next != eMotion_Stand || m_moveInput.GetMoveKeyMask() == 0) return next;
    m_keyInput.UpdateMoveDirType(0);
    if (m_bUpperBodyBlend != 0 && m_bUpperBodyBlend != kUpperBodyLegsRun) return eMotion_WalkLower;
    if (IsDashing() && m_byMoveDirType == 0) return eMotion_DashLoop;
    return MoveMotion().SelectMoveMotion();
}

void CMyPlayer::SetCrossHairState(int32_t value, int32_t extra)
{
    if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>()) hud->SetCrossHairType(value);
    if (value != kCrossHairKeepsValue) m_crossHairValue = extra;
}

// Outside mazes a standing player is put on the floor under it.
void CMyPlayer::SnapToFloor()
{
    if (CPacketParser::GetInstance().IsInMaze()) return;
    hkvVec3 floor(GetPosition().x, GetPosition().y, GetPosition().z - kFloorSearch);
    if (!GetHeight(floor, kFloorSearch, this, 0)) return;
    m_groundReport.PutOnFloor();
    SetPosition_ForLua(floor);
}

// The ground state goes to the server once it has settled, a new one after the character took it.
void CMyPlayer::OnChangeGroundState(int32_t groundState)
{
    const LocalPlayerGroundReport::Answer answer = m_groundReport.Settle(groundState, GetPosition().z);
    if (answer == LocalPlayerGroundReport::Answer::kNothing) return;
    if (answer == LocalPlayerGroundReport::Answer::kChange) CPlayer::OnChangeGroundState(groundState);
    CPacketParser::GetInstance().GetSocket().SendGroundState(*this);
}

void CMyPlayer::NotifyTutorialActionState()
{
    GameScriptManager& scripts = GameScriptManager::GetInstance();
    if (!scripts.HasSceneScript()) return;
    const int32_t state = IsHitDown() && m_sKnockDownPhase == eKnockDown_Down ? 1 : 0;
    if (state == g_lastTutorialActionState || !scripts.HasSceneFunction(kTutorialStateFunction)) return;
    scripts.ExecuteSceneFunction(kTutorialStateFunction, {state});
    g_lastTutorialActionState = state;
}
