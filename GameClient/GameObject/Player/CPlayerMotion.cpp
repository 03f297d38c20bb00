// A player's motions: the motion change with its jump speeds and run timing, the next motion after the special
// motion and after a run, the special motion's sub-index, the jump start, the battle pose and the move speed of
// the class row.
#include "GameClient/GameObject/Player/CPlayer.h"

#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/GameObject/IObjectPresentationHost.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"

namespace
{
constexpr float kDashJumpSpeed = 500.0f;
constexpr float kRowlessDashJumpSpeed = 700.0f;
constexpr float kRowlessBattleJumpSpeed = 400.0f;
constexpr float kRowlessJumpSpeed = 300.0f;
constexpr float kJumpPower = 250.0f;
constexpr float kRunEndAfter = 0.5f;
constexpr int32_t kMovementKindBattle = 3;
constexpr int32_t kSpecialMotionNone = -1;

float RowJumpSpeed(const CPlayer& player)
{
    const tb_Character_Info* row = player.GetCharacterInfo();
    if (!row) return 0.0f;
    return player.Stance().GetBattlePose() ? row->battleJumpSpeed : row->jumpSpeed;
}

// Another player on its way dashes and walks at the speed its last move message gave.
bool HasReceivedMoveSpeed(const CPlayer& player)
{
    return player.Identity().IsLocalControl() == 0 && player.GetMovePosition().IsSet() && player.m_fMsgMoveSpeed > 0.0f;
}
} // namespace

void CPlayer::ChangeMotion(MotionType motion, int32_t reset, int32_t mode)
{
    if (m_sMotion == eMotion_BattleToNormal && motion != eMotion_BattleToNormal)
        EquipmentModels().UpdateWeaponVisibility();
    if (IsJumpMotionType(motion) && m_pCharacterInfo)
        SetJumpSpeed(IsDashJumpMotionType(motion) ? kDashJumpSpeed : RowJumpSpeed(*this));
    CMoverEx::ChangeMotion(motion, reset, mode);
    m_motionState.UpdateRunStart(m_sMotion == eMotion_Run, FrameClock::GameTime());
}

MotionType CPlayer::GetNextMotion()
{
    if (m_sMotion == eMotion_LoginClass)
        return m_motionState.AdvanceSpecialMotion() ? MotionType{eMotion_LoginClass} : MotionType{eMotion_None};
    if (m_sMotion == eMotion_Win || m_sMotion == eMotion_Win02) return eMotion_None;
    const MotionType next = CMoverEx::GetNextMotion();
    const bool afterRun = m_sMotion == eMotion_Run && next == eMotion_Stand && m_motionState.GetRunStartTime() > 0.0f &&
                          FrameClock::GameTime() - m_motionState.GetRunStartTime() > kRunEndAfter;
    if (!afterRun) return next;
    const int32_t runKey = GetAnimIndex(eMotion_Run, 0, Stance().GetBattlePose());
    const int32_t runEndKey = GetAnimIndex(eMotion_RunEnd, 0, Stance().GetBattlePose());
    const bool running = GetCurrentAnimKey() == runKey;
    return running && !GetAnimName(runEndKey).empty() ? MotionType{eMotion_RunEnd} : next;
}

// The special motion (lobby poses and their transitions) at a sub-index.
void CPlayer::StartSpecialMotion(int32_t subIndex)
{
    m_motionState.SetSpecialMotionIndex(static_cast<uint8_t>(subIndex));
    ChangeMotion(eMotion_LoginClass, 1, 1);
}

int32_t CPlayer::GetMotionAnimKey(MotionType motion)
{
    if (motion == eMotion_LoginClass) return GetAnimIndex(eMotion_LoginClass, m_motionState.GetSpecialMotionIndex(), 1);
    return CMoverEx::GetMotionAnimKey(motion);
}

void CPlayer::JumpStart(int32_t fly)
{
    SetMoveingInFly(fly);
    Jump().SetStartHeight(GetPosition().z);
    const bool dashing = IsDashing();
    // A jump out of a dash rises no higher than its own power.
    const float riseLimit = Jump().GetRiseLimit();
    if (dashing) Jump().SetRiseLimit(kJumpPower);
    Jump().StartVerticalMove(kJumpPower, 0, IsFlying());
    Jump().SetRiseLimit(riseLimit);
    float speed;
    if (m_pCharacterInfo)
        speed = dashing ? kDashJumpSpeed : RowJumpSpeed(*this);
    else
        speed =
            dashing ? kRowlessDashJumpSpeed : (Stance().GetBattlePose() ? kRowlessBattleJumpSpeed : kRowlessJumpSpeed);
    // A jump rises at the normal rate, whatever a special fall left.
    m_fRiseFactor = 1.0f;
    m_riseValues.fill(0.0f);
    // The dash ends into its own jump, so that the jump no longer counts as a dash.
    if (dashing)
        OnDashEnd(eMotion_DashJumpStart);
    else
        ChangeMotion(eMotion_JumpStart, 1, 1);
    BlendOutUpperBodyAnimation();
    // The rise takes half the jump speed; set after the motion change, which sets the whole speed of the pose.
    SetJumpSpeed(speed * 0.5f);
}

void CPlayer::ChangeBattlePose(uint8_t pose, int32_t withMotion)
{
    if (Stance().GetBattlePose() == pose) return;
    // A locked pose keeps the request for when the lock lets go.
    if (m_bPoseLock)
    {
        m_motionState.SetPendingBattlePose(pose);
        return;
    }
    Stance().SetBattlePose(pose);
    if (pose == 1)
    {
        if (withMotion)
        {
            ChangeMotion(eMotion_NormalToBattle, 1, 1);
            StopMoving();
        }
        if (!IsStatus(OBJ_STATUS_INVISIBLE)) EquipmentModels().UpdateWeaponVisibility();
    }
    else if (withMotion)
    {
        ChangeMotion(eMotion_BattleToNormal, 1, 1);
        StopMoving();
    }
    // The server learns the local player's pose; other players' poses come from it.
    if (!Identity().IsLocalControl()) return;
    CPacketParser::GetInstance().GetSocket().SendBattlePose(*this, pose, withMotion);
    if (IObjectPresentationHost* host = IObjectPresentationHost::Get()) host->RefreshQuickSlotBattleMode();
}

float CPlayer::CalcMoveSpeed()
{
    if (!m_pCharacterInfo) return CMoverEx::CalcMoveSpeed();
    if (CMonster* mount = GetRideMonster()) return mount->CalcMoveSpeed();
    const tb_Character_Info& row = *m_pCharacterInfo;
    float speed;
    if (IsStatus(OBJ_STATUS_FAST_MOVE))
        speed = CharacterMovement::kFastMoveSpeed;
    else if (IsDashing())
        speed = HasReceivedMoveSpeed(*this)                   ? m_fMsgMoveSpeed
                : m_motionState.GetDashSpeedOverride() > 0.0f ? m_motionState.GetDashSpeedOverride()
                                                              : row.dashSpeed;
    else if (IsFlying())
        speed = GetJumpSpeed();
    else if (IsStatus(OBJ_STATUS_RUN))
        speed = HasReceivedMoveSpeed(*this) ? m_fMsgMoveSpeed
                : Stance().GetBattlePose()  ? row.battleWalkSpeed
                                            : row.walkSpeed;
    else
        speed = row.baseSpeed;
    if (CPacketParser::GetInstance().IsInMaze() && Stance().GetBattlePose() &&
        Movement().GetType() == kMovementKindBattle)
        speed *= row.mazeBattleSpeedFactor;
    speed *= Stats().GetMoveSpeedRate();
    const bool field = !CPacketParser::GetInstance().IsInMaze() || CharacterMovement::IsInOpenWorldMaze();
    return speed + speed *
                       GetAbilityValue(field ? CharacterMovement::kAbilityMoveSpeedField
                                             : CharacterMovement::kAbilityMoveSpeedMaze) /
                       100.0f;
}

void CPlayer::SetLobbyPose(int32_t pose)
{
    m_motionState.SetLobbyPose(pose);
    StartSpecialMotion(pose);
}

// Plays the named animation (and remembers the name).
void CPlayer::PlayAnimationByName(const std::string& name, int32_t reset, int32_t)
{
    m_motionState.AddPlayedAnimation(name);
    PlaySequenceByName(name, reset);
}
