// Whether the local player may move, attack, jump or evade now, and whether it stands in a counter state.
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/Manager/CKeyOption.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/CKeyboardBuffer.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/TableRecords.h"

namespace
{
constexpr int32_t kCounterMazeType = 5;
constexpr uint16_t kStatusMoveLocked = 0x200;
constexpr uint32_t kStatusNoJump = 0x20;
// The hit-down state of a player lying after a knock-down, who may still evade (the recovery roll).
constexpr int16_t kHitDownLying = 2;

// The legs walk on under an upper-body action.
bool LowerBodyWalks(const tb_Skill* skill)
{
    return skill && skill->upperBodyClass > 1;
}

// While a slow-motion window is open, holding the default attack slows the action and charges its bonus; letting
// go tells the server how long it was held and takes the bonus.
void HoldSlowMotion(CMyPlayer& player, float dt)
{
    const CKeyboardBuffer* buffer = CKeyboardBuffer::Get();
    const int32_t key = COptionManager::GetInstance().GetKeyOption().GetKeyCode(CKeyOption::kDefaultAttack);
    CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
    if (buffer && buffer->IsKeyHeld(key))
    {
        // The window's rate is the slow time's factor of the clock; the pace a time scale gives stays out of it.
        if (player.SlowTime().GetSlowMotionRate() != player.GetSlowRate())
        {
            player.SlowTime().UpdateSlowMotion();
            socket.send_eSUB_CMD_BATTLE_SUB76();
        }
        player.SlowTime().AddSlowMotionCharge(dt * player.GetTimeScale());
        return;
    }
    if (player.SlowTime().GetSlowMotionCharge() <= 0.0f) return;
    socket.send_eSUB_CMD_BATTLE_SUB76(player.SlowTime().GetSlowMotionCharge());
    player.SlowTime().FinishSlowMotionCharge();
    player.SlowTime().ResetSlowMotion();
}
} // namespace

bool CMyPlayer::IsCanMove()
{
    if (!CPlayer::IsCanMove()) return false;
    // A rider moves as its mount may.
    if (const CMonster* mount = GetRideMonster())
    {
        if (mount->IsStatus(OBJ_STATUS_ATTACK) && !LowerBodyWalks(mount->CurrentAction().GetCurAction())) return false;
    }
    else
    {
        if (m_inputWindow.IsFreeToAct() || m_inputWindow.Has(LocalPlayerInputWindow::kInputMove)) return true;
        if (IsStatus(OBJ_STATUS_ATTACK) && m_sMotion != eMotion_WalkLower &&
            !LowerBodyWalks(CurrentAction().GetCurAction()))
            return false;
    }
    return !IsStatus(kStatusMoveLocked);
}

bool CMyPlayer::IsCanAttack()
{
    if (!Stance().GetBattlePose()) return false;
    return CPlayer::IsCanAttack();
}

bool CMyPlayer::IsCanJump()
{
    if (GetRideMonster() || IsFlying() || IsKnockDown()) return false;
    if (IsJumpMotionType(m_sMotion) && m_sMotion != eMotion_JumpLand) return false;
    if (IsStatus(OBJ_STATUS_BIND_MASK | OBJ_STATUS_DIE | kStatusNoJump | OBJ_STATUS_MOVE_LOCK)) return false;
    if (m_attackInput.BlocksJumpAt(FrameClock::GameTime()) || m_moveInput.IsJumpBlocked()) return false;
    if (m_inputWindow.Has(LocalPlayerInputWindow::kInputJump)) return true;
    if (IsStatus(OBJ_STATUS_EVADE) && !m_evadeInput.IsDashArmed()) return false;
    if (GameWorldManager::GetInstance().IsLoading()) return false;
    const tb_Skill* skill = CurrentAction().GetCurAction();
    if (IsStatus(OBJ_STATUS_ATTACK) && skill && skill->upperBodyClass > 1) return false;
    return m_sMotion != eMotion_NormalToBattle;
}

bool CMyPlayer::CanStartEvadeSkill()
{
    if (GetRideMonster()) return false;
    if ((IsKnockDown() && m_sKnockDownPhase != kHitDownLying && !IsCounterState()) || IsStatus(OBJ_STATUS_DEATH) ||
        Stats().GetHP() <= 0.0f)
        return false;
    if (IsStatus(OBJ_STATUS_EVADE | OBJ_STATUS_BIND_MASK | OBJ_STATUS_DIE | kStatusNoJump)) return false;
    if (GameWorldManager::GetInstance().IsLoading() || IsStatus(OBJ_STATUS_MOVE_LOCK)) return false;
    const bool counter = IsCounterState();
    const uint8_t kind =
        counter ? LocalPlayerAttackInput::kActionKindCounterEvade : LocalPlayerAttackInput::kActionKindEvade;
    const uint32_t skillId = m_attackInput.GetClassActionSkillId(kind, !counter && IsFlying(), 0);
    if (CMySkillList::GetInstance().GetActionGrade(kind) == 0 || skillId == 0) return false;
    const tb_Skill* row = GameTableManager::GetInstance()->FindSkill(skillId);
    if (!row || CMySkillList::GetInstance().CheckUseSkill(*this, *row, true, true) != 0) return false;
    if (IsStatus(OBJ_STATUS_ATTACK) && CurrentAction().GetCurAction() &&
        row->upperBodyClass < CurrentAction().GetCurAction()->upperBodyClass)
        return false;
    return true;
}

bool CMyPlayer::IsCounterState()
{
    // While the own counter stance runs, only a hit by a counter attack puts the player in the counter state.
    if (CounterStance().HasTime()) return IsCounterAttackHit();
    if (IsHitDown()) return false;
    const bool counterMaze = GameWorldManager::GetInstance().IsInMazeOfType(kCounterMazeType);
    const int16_t first = counterMaze ? 15 : 17;
    return m_sMotion >= first && m_sMotion <= 23 && m_sMotion != 22;
}

bool CMyPlayer::IsCanAttackInAction()
{
    return m_inputWindow.Has(LocalPlayerInputWindow::kInputAttack) && CPlayer::IsCanAttack();
}

// A held charge skill whose key has been let go without its release reaching the player ends its charge once.
void CMyPlayer::UpdateActionTime(float dt)
{
    const uint8_t type =
        CurrentAction().GetCurAction() ? Divergence().GetActionType(CurrentAction().GetCurAction()) : 0;
    if ((type == 2 || type == 5) && Charge().HasTime() && m_attackInput.GetHeldSkillKey() != 0)
    {
        const CKeyboardBuffer* buffer = CKeyboardBuffer::Get();
        const int32_t naviKey = COptionManager::GetInstance().GetKeyOption().GetKeyCode(CKeyOption::kNaviSkill);
        if (!buffer || (!buffer->IsKeyHeld(m_attackInput.GetHeldSkillKey()) && !buffer->IsKeyHeld(naviKey)))
            EndSkillCharge(0);
    }
    if (SlowTime().IsSlowMotionOpen()) HoldSlowMotion(*this, dt);
    CPlayer::UpdateActionTime(dt);
}

