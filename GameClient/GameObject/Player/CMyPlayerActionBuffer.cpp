// The delayed actions that concern only the player at the keyboard: the movement resumption after an action,
// the combo branching and input windows of the action data, the user data of moves and evades, and the attack
// event at the damage frame.
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Action/AttackJudgmentTrigger.h"
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Action/eActionBufferKind.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Character/DamageFrameSupport.h"
#include "GameClient/Manager/CKeyOption.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/CKeyboardBuffer.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/tagACTION_BUFFER.h"

#include <bit>
#include <cmath>

namespace
{
constexpr int32_t kUserDataMoveResume = 14;
constexpr int32_t kUserDataEvadeAfterMove = 20;
// The cross-hair look while the action offers its follow-up combo.
constexpr int32_t kCrossHairCombo = 2;

// The combo's branching: the next attack's row by mode, a hold attack's timed window, a pending attack that a double
// press or the special attack takes, or a branch by how often the default attack was let go.
void ApplyAttackJunction(CMyPlayer& player, const tagACTION_BUFFER& entry)
{
    const auto* trigger = static_cast<const AttackJunctionTrigger*>(entry.pTrigger);
    if (!trigger) return;
    const IVTimer* timer = Vision::GetTimer();
    player.AttackInput().ApplyJunction(*trigger, timer != nullptr, timer ? timer->GetTime() : 0.0f);
}

// The keys the running action lets interrupt it; a key already held (or clicked early) acts at once.
void ApplyInputFlags(CMyPlayer& player, const tagACTION_BUFFER& entry)
{
    const auto* trigger = static_cast<const InputFlagTrigger*>(entry.pTrigger);
    if (!trigger || player.GetPublicTransportPath()) return;
    const int32_t level = trigger->m_aValue[1];
    if (level >= 1 && player.CurrentAction().GetCurAction() && level > player.CurrentAction().GetCurAction()->rank)
        return;
    LocalPlayerInputWindow& window = player.InputWindow();
    window.SetFlags(static_cast<uint32_t>(trigger->m_aValue[0]));
    CKeyboardBuffer* buffer = CKeyboardBuffer::Get();
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    const int32_t clicked = buffer ? buffer->GetClickKey() : 0;
    if (window.Has(LocalPlayerInputWindow::kInputDiscardClick) && buffer) buffer->ResetClick();
    if (window.Has(LocalPlayerInputWindow::kInputAttack))
    {
        if (const int32_t held = LocalPlayerKeyInput::GetHeldAttackKey(); held != 0)
        {
            player.AttackInput().ActionAttack(held, 1, 1);
            return;
        }
        if (buffer && buffer->GetClickKey() != 0 && keys.IsAttackKey(clicked))
        {
            player.AttackInput().ActionAttack(clicked, 1, 1);
            buffer->ResetClick();
            return;
        }
    }
    if (window.Has(LocalPlayerInputWindow::kInputSkill))
    {
        const int32_t modifier = buffer && buffer->IsKeyHeld(CKeyOption::kModifierKey) ? CKeyOption::kModifierKey
                                                                                         : CKeyOption::kNoKey;
        if (const int32_t held = LocalPlayerKeyInput::GetHeldSkillKey(); held != 0)
        {
            player.SkillStart().ActionSkill(keys.GetUseSkillIndex(held, modifier));
            return;
        }
        if (const int32_t slot = keys.GetUseSkillIndex(clicked, modifier); buffer && clicked != 0 && slot >= 0)
        {
            player.SkillStart().ActionSkill(slot);
            buffer->ResetClick();
            return;
        }
    }
    if (window.Has(LocalPlayerInputWindow::kInputJump) && buffer &&
        buffer->IsKeyHeld(keys.GetKeyCode(CKeyOption::kJump)))
    {
        player.ActionJump();
        return;
    }
    // A player who uses a furniture object stays on it.
    if (window.Has(LocalPlayerInputWindow::kInputMove) &&
        player.FurnitureUse().GetUsedRoomItemId() == PlayerFurnitureUse::kNoRoomItem &&
        (LocalPlayerKeyInput::IsMoveKeyHeld() || player.MoveInput().IsAutoRunning()))
    {
        player.MoveInput().MoveKeyCheck();
        const MotionType previous = player.m_sMotion;
        const MotionType chosen = player.MoveMotion().SelectMoveMotion();
        if (previous == eMotion_Evade && chosen == eMotion_Run) return;
        player.ChangeMotion(chosen, 1, 1);
        player.SetMoveSpeed(player.CalcMoveSpeed());
        if (chosen != previous) CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_MOVE_SUB16(player, chosen, 0);
    }
}
} // namespace

int32_t CMyPlayer::ActionBufferProcess(tagACTION_BUFFER& entry)
{
    switch (entry.nKind)
    {
    case ACT_UI_INIT:
        if (IsStatus(OBJ_STATUS_ATTACK) && !IsFlying() && !IsMoveMotionType(m_sMotion))
        {
            if (!LocalPlayerKeyInput::IsMoveKeyHeld())
                m_inputWindow.SetFreeToAct();
            else
                ResumeMovementMotion();
        }
        return 1;
    case ACT_CAMERA_VIBRATE:
        if (COptionManager::GetInstance().IsCameraShakeOn()) StartOwnCameraShake(entry);
        return 1;
    case ACT_SCREEN_BLUR:
        StartOwnScreenBlur(entry);
        return 1;
    case ACT_MOVING_INPUT:
        ApplyOwnSkillMove(entry);
        return 1;
    case ACT_CAMERA_ZOOM:
        m_cameraOffset.StartCameraOffset(entry);
        return 1;
    case ACT_CAMERA_ANIM:
        PlayOwnCameraAnimation(entry, COptionManager::GetInstance().IsSkillDirectionCameraOn());
        return CPlayer::ActionBufferProcess(entry);
    case ACT_SUBORDINATION_COMBO:
        SetCrossHairState(kCrossHairCombo, m_crossHairValue);
        return CPlayer::ActionBufferProcess(entry);
    case ACT_ATTACK_JUNCTION:
        ApplyAttackJunction(*this, entry);
        return 1;
    case ACT_INPUT_FLAG:
        ApplyInputFlags(*this, entry);
        return 1;
    default:
        return CPlayer::ActionBufferProcess(entry);
    }
}

void CMyPlayer::ResumeMovementMotion()
{
    m_keyInput.UpdateMoveDirType(0);
    ChangeMotion(MoveMotion().SelectMoveMotion(), 1, 1);
    SetMoveSpeed(CalcMoveSpeed());
}

// The action data's user-data entries (the command, its value and the duration's bits) reach the local
// player's own sub-types after the character base's.
void CMyPlayer::ProcessUserCommand(int32_t command, int32_t a, int32_t b)
{
    CPlayer::ProcessUserCommand(command, a, b);
    OnActionUserData(command, a, std::bit_cast<float>(b));
}

void CMyPlayer::OnActionUserData(int32_t subType, int32_t value, float duration)
{
    (void)value;
    (void)duration;
    if (subType == kUserDataMoveResume && !IsFlying() && !IsMoveMotionType(m_sMotion) &&
        LocalPlayerKeyInput::IsMoveKeyHeld())
        ResumeMovementMotion();
    else if (subType == kUserDataEvadeAfterMove && COptionManager::GetInstance().IsEvadeFromMoveKey())
        m_evadeInput.ArmDash();
}

// The damage frame of the player's attack: outside the offline mode an event without hits reports the turn
// and an event with hits goes to the skill list's judgment, which asks the server for the hits. Offline the
// character's own attack scope judges them.
bool CMyPlayer::ProcessAttackEvent(int16_t eventIndex)
{
    const uint32_t skillId = GetCurSkillTableIdx();
    const tb_Skill* row = skillId > 0 ? GameTableManager::GetInstance()->FindSkill(skillId) : nullptr;
    if (!row || IsStatus(OBJ_STATUS_DIE)) return false;
    if (row->actionType == LocalPlayerMarking::kMarkingActionType && m_marking.GetMarked().empty()) return false;
    // The damage frame names the judgment by its number in the player's action data, as it does for every
    // character: the number is no place among the events of the animation that plays.
    const AttackJudgmentTrigger* event = DamageFrame::FindOwnAttackJudgment(*this, eventIndex);
    if (!event) return false;
    // Offline the damage frame's attack scope, built right after this step, judges and applies the hits.
    if (CGeneral::IsTestClient()) return true;
    if (event->m_nHitLevel <= 0)
    {
        // The server already knows a facing that the last attack turn or the last movement report told it.
        if (m_moveReport.TakeAttackYaw(static_cast<int16_t>(GetYaw())))
            CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_BATTLE_SUB71(*this, GetPosition());
        return true;
    }
    uint8_t hits = 0;
    CMySkillList::GetInstance().ProcessSkillTargets(*this, event, row, hits);
    return true;
}
