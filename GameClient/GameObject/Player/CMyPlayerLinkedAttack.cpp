// The attack keys while a skill runs: a charging skill takes "DefaultAttack" as its release, a skill that waits
// for "SpecialAttack" takes it, and a skill whose action offers linked animations plays the next one of the key's
// list, at once or, inside a linked animation, once the frame finds the window's execution point.
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Manager/CKeyOption.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/CKeyboardBuffer.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/Engine/VisTimer.h"

namespace
{
constexpr uint8_t kActionTypeSpecialRelease = 10;
// The stage layouts of a skill row: 1 the end stage alone, 3 and 4 with a hold stage.
constexpr uint8_t kLayoutEndOnly = 1;
constexpr uint8_t kLayoutWithHold = 3;
constexpr uint8_t kChargeReleased = 1;
constexpr uint8_t kChargeLetGo = 0;
// The stage layout whose hold stage waits for the attack key's release.
constexpr uint8_t kLayoutHoldToRelease = 4;
// The action state (the byte the state-change report carries) in which an armed linked attack is not played.
constexpr uint8_t kActionStateSkipsLinks = 3;
// The byte of the extra-input data that the linked attack's facing takes.
constexpr size_t kSkipEndByte = 3;

bool IsReleaseChargeType(uint8_t type)
{
    return type == 2 || type == 5 || type == 8;
}

void ReportChargeState(const CMoverEx& player, uint8_t state)
{
    CPacketParser::GetInstance().GetSocket().SendMoverStateChange(player, state);
}

// Plays the running action's next linked animation of list A (the first attack key) or B and sends it.
bool StartLinkedAttack(CMyPlayer& player, bool firstKey, uint8_t facing)
{
    if (!player.ExtraInput().PlayExtraInput(player, true, firstKey)) return false;
    player.ApplySkillFacing(player.CurrentAction().GetCurAction(), facing);
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_BATTLE_SUB74(player, player.ExtraInput().GetAnimation());
    return true;
}
} // namespace

// The attack key while the running skill charges, steers or waits for its release; -1 when the key is not
// taken by the running skill.
int32_t CMyPlayer::OnChargingSkillAttackKey(int32_t keyCode)
{
    if (!CurrentAction().GetCurAction()) return -1;
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    const uint8_t type = Divergence().GetActionType(CurrentAction().GetCurAction());
    const bool chargeable = CurrentAction().GetStageLayout() >= kLayoutWithHold;
    if (chargeable && keys.IsKeyFor(CKeyOption::kDefaultAttack, keyCode))
    {
        Charge().SetHeld(1);
        if (CurrentAction().GetStage() != CharacterAction::kStageRelease || IsReleaseChargeType(type)) return -1;
        if (type == LocalPlayerMarking::kMarkingActionType)
        {
            FinishTargetMarking();
            return 1;
        }
        ReportChargeState(*this, kChargeReleased);
        ClearMotion();
        return 1;
    }
    if (type == kActionTypeSpecialRelease && keys.IsKeyFor(CKeyOption::kSpecialAttack, keyCode) &&
        CurrentAction().GetStage() != CharacterAction::kStageEnd &&
        m_inputWindow.Has(LocalPlayerInputWindow::kInputAttack))
    {
        Charge().SetHeld(1);
        ReportChargeState(*this, kChargeReleased);
        ClearMotion();
        return 1;
    }
    return -1;
}

// The attack key let go while the running skill charges: the charging input ends, and a hold that waits for
// the release ends too (the server hears of it); -1 when the release is not the running skill's.
int32_t CMyPlayer::OnChargingSkillAttackRelease(int32_t keyCode)
{
    if (!CurrentAction().GetCurAction()) return -1;
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    const uint8_t type = Divergence().GetActionType(CurrentAction().GetCurAction());
    const bool chargeable = CurrentAction().GetStageLayout() >= kLayoutWithHold;
    if (chargeable && type != LocalPlayerMarking::kMarkingActionType &&
        keys.IsKeyFor(CKeyOption::kDefaultAttack, keyCode))
    {
        Charge().SetHeld(0);
        if (!CurrentAction().IsInStage(CharacterAction::kStageHold) ||
            CurrentAction().GetStageLayout() != kLayoutHoldToRelease)
            return -1;
        ReportChargeState(*this, kChargeLetGo);
        ClearMotion();
        return 1;
    }
    if (type == kActionTypeSpecialRelease && keys.IsKeyFor(CKeyOption::kSpecialAttack, keyCode) &&
        CurrentAction().GetStage() == CharacterAction::kStageHold)
    {
        Charge().SetHeld(0);
        ReportChargeState(*this, kChargeLetGo);
        ClearMotion();
        return 1;
    }
    return -1;
}

// The attack key while the running skill offers linked attacks: it arms the key inside a linked animation,
// else starts the next linked animation at once.
int32_t CMyPlayer::OnLinkedAttackKey(int32_t keyCode)
{
    const uint8_t layout = CurrentAction().GetStageLayout();
    const bool chargeAllows = layout == kLayoutEndOnly ||
                              (layout >= kLayoutWithHold && CurrentAction().IsInStage(CharacterAction::kStageHold));
    if (!chargeAllows) return 1;
    if (ExtraInput().IsExtraInputAnimation(*this))
    {
        ArmLinkedAttackKey(keyCode);
        return 1;
    }
    const SubordinationComboTrigger* block = ExtraInput().GetBlock();
    const uint8_t facing = block ? block->m_aByte[kSkipEndByte] : 0;
    const bool firstKey = COptionManager::GetInstance().GetKeyOption().IsKeyFor(CKeyOption::kDefaultAttack, keyCode);
    if (StartLinkedAttack(*this, firstKey, facing))
        if (CKeyboardBuffer* buffer = CKeyboardBuffer::Get()) buffer->ResetSecondClick();
    return 1;
}

// Linked attacks: an attack key pressed inside the running action's extra-input window is held in the
// keyboard buffer, and the frame plays the action's next linked animation for it and tells the server.
void CMyPlayer::ArmLinkedAttackKey(int32_t keyCode)
{
    CKeyboardBuffer* buffer = CKeyboardBuffer::Get();
    if (buffer && COptionManager::GetInstance().GetKeyOption().IsAttackKey(keyCode) && IsCurrentExtraInputOpen())
        buffer->RecordSecondClick(keyCode);
}

// The armed key waits for the window's execution point while the action acts on the ground; once past that
// point it is spent whether or not a linked animation follows.
void CMyPlayer::CheckLinkedAttackInput()
{
    CKeyboardBuffer* buffer = CKeyboardBuffer::Get();
    const IVTimer* timer = Vision::GetTimer();
    if (!buffer || !timer || CurrentAction().GetEndTime() - timer->GetTime() <= 0.0f ||
        CurrentAction().GetStageLayout() == kActionStateSkipsLinks)
        return;
    const int32_t keyCode = buffer->GetSecondClickValue();
    if (keyCode == 0) return;
    if (IsStatus(OBJ_STATUS_ATTACK) && !IsCurrentExtraInputExecutable()) return;
    buffer->ResetSecondClick();
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    if (keys.IsAttackKey(keyCode)) StartLinkedAttack(*this, keys.IsKeyFor(CKeyOption::kDefaultAttack, keyCode), 0);
}

// The hold attack: while the running action's hold window is open the frame watches its attack key, and when
// the window ends the attack its hold chose plays next.
// The window's kind names the key it watches; when the window ends with a choice, the chosen attack is queued
// and the default attack plays it, as a press inside the combo's chain would.
void CMyPlayer::UpdateHoldAttack()
{
    const IVTimer* timer = Vision::GetTimer();
    HoldAttackWindow& window = m_attackInput.HoldAttack();
    if (!window.IsOpen() || !timer) return;
    const float now = timer->GetTime();
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    const int32_t watched = window.GetKind() == HoldAttackWindow::kWatchSpecialAttack
                                ? CKeyOption::kSpecialAttack
                                : CKeyOption::kDefaultAttack;
    const CKeyboardBuffer* buffer = CKeyboardBuffer::Get();
    window.Watch(buffer && buffer->IsKeyHeld(keys.GetKeyCode(watched)), now);
    if (!window.IsDue(now)) return;
    const int32_t chosen = window.Close();
    if (chosen <= 0) return;
    m_attackInput.QueueAttack(chosen);
    ActionAttack(keys.GetKeyCode(CKeyOption::kDefaultAttack), 1, 0);
}
