// The local player's pre-input: an attack or skill key pressed while an action runs is recorded in the keyboard
// buffer's click and replayed once the running action's extra-input window lets a follow-up start.
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Action/VAnimationInfo.h"
#include "GameClient/Manager/CKeyOption.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/CGeneral.h"
#include "GameClient/System/CKeyboardBuffer.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/Engine/VisTimer.h"

namespace
{
constexpr uint8_t kStanceActionType = 9;
constexpr uint8_t kStanceSkillKind = 1;
constexpr uint8_t kClickAttack = 1;
constexpr uint8_t kClickSkill = 0;

void RecordClick(int32_t keyCode, uint8_t flag)
{
    if (CKeyboardBuffer* buffer = CKeyboardBuffer::Get()) buffer->RecordClick(keyCode, flag);
}

void ForgetClick()
{
    if (CKeyboardBuffer* buffer = CKeyboardBuffer::Get()) buffer->ResetClick();
}

// A special attack whose skill changes the stance: the stance changes (here in the offline mode, else through
// the evade-skill request), or the stance attack starts; false when the key's skill is no stance action.
bool StartStanceAttack(CMyPlayer& player, int32_t keyCode)
{
    uint8_t kind = player.GetAttackKind(keyCode);
    const bool air = player.IsAirAttackVariant(kind);
    uint8_t step = 0;
    const tb_Skill* row = CMyPlayer::FindSkillRow(player.GetNextAttackSkillId(keyCode, step, kind, air));
    if (!row || player.Divergence().GetActionType(row) != kStanceActionType) return false;
    if (CMySkillList::GetInstance().CheckUseSkill(player, *row, false, true) != 0) return true;
    if (row->skillKind == kStanceSkillKind)
    {
        if (CGeneral::GetInstance()->m_iTestClient != 0)
            player.ToggleStance();
        else
            CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_BATTLE_SUB6(player, static_cast<int32_t>(row->id));
        return true;
    }
    const LocalPlayerAttackInput& input = player.AttackInput();
    const bool dashAttackRuns = player.CurrentAction().GetCurAction() &&
                                input.GetLastAttackKind() == LocalPlayerAttackInput::kAttackKindDashOther;
    const bool airSpecialRuns = input.GetLastAttackKind() == LocalPlayerAttackInput::kAttackKindSpecial && air;
    if (!dashAttackRuns && !airSpecialRuns) player.ActionAttack(keyCode, 0, 0);
    return true;
}
} // namespace

const VAnimationInfo* CMyPlayer::GetCurrentActionDesc()
{
    return CurrentAction().GetCurAction()
               ? ActionData().GetActionDesc(*this, Cast().GetAttackAnimName(*this, *CurrentAction().GetCurAction(),
                                                                            CurrentAction().GetStage()))
               : nullptr;
}

bool CMyPlayer::IsCurrentExtraInputOpen()
{
    return ActionData().IsInExtraInputWindow(*this, GetCurrentActionDesc(), m_fAnimTime);
}

bool CMyPlayer::IsCurrentExtraInputExecutable()
{
    return ActionData().IsInExtraInputResumeWindow(*this, GetCurrentActionDesc(), m_fAnimTime);
}

// The skill a key would start: the attack combo's next entry for an attack key, the quick slot's skill for a
// skill key.
uint32_t CMyPlayer::GetPreInputSkillId(int32_t keyCode)
{
    if (const int32_t slot = GetSkillSlotOfKey(keyCode); slot >= 0)
        return static_cast<uint32_t>(CMySkillList::GetInstance().GetUsableRowSkill(slot, 0));
    uint8_t kind = GetAttackKind(keyCode);
    const bool air = IsAirAttackVariant(kind);
    const bool sameAttack = COptionManager::GetInstance().GetKeyOption().IsAttackKey(keyCode) &&
                            kind == m_attackInput.GetLastAttackKind() &&
                            (air ? 1 : 0) == m_attackInput.GetLastAirVariant();
    uint8_t step = sameAttack ? m_attackInput.GetComboStep() : 0;
    return GetNextAttackSkillId(keyCode, step, kind, air);
}

// Whether the key's skill may follow the running one: its skill category is not below the running skill's.
bool CMyPlayer::CanPreInput(int32_t keyCode)
{
    if (!CurrentAction().GetCurAction()) return false;
    const tb_Skill* next = FindSkillRow(GetPreInputSkillId(keyCode));
    return next && next->upperBodyClass >= CurrentAction().GetCurAction()->upperBodyClass;
}

// Pre-input: a key pressed while an action runs is kept in the keyboard buffer's click when the running
// action's extra-input window is open, and the frame replays it once the window's execution point is reached.
void CMyPlayer::StorePreInput(int32_t keyCode)
{
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    if (keys.IsKeyFor(CKeyOption::kSpecialAttack, keyCode) && StartStanceAttack(*this, keyCode)) return;
    const bool attackKey = keys.IsAttackKey(keyCode);
    if (IsCurrentExtraInputOpen())
    {
        if (attackKey)
        {
            const uint8_t kind = GetAttackKind(keyCode);
            const uint8_t air = IsAirAttackVariant(kind) ? 1 : 0;
            if (kind != m_attackInput.GetLastAttackKind() &&
                (kind >= LocalPlayerAttackInput::kActionKindEvade || air != m_attackInput.GetLastAirVariant()))
                return;
            if (kind == m_attackInput.GetLastAttackKind() &&
                (kind == LocalPlayerAttackInput::kAttackKindSpecial ||
                 kind == LocalPlayerAttackInput::kAttackKindSubWeapon) &&
                air && m_attackInput.GetComboStep() == 0)
                return;
            RecordClick(keyCode, kClickAttack);
        }
        else if (GetSkillSlotOfKey(keyCode) >= 0 || IsBreakSkillKeyNow(keyCode))
        {
            RecordClick(keyCode, kClickSkill);
        }
        return;
    }
    if (attackKey && GetAttackKind(keyCode) == LocalPlayerAttackInput::kAttackKindDefault &&
        m_inputWindow.GetFlags() > 1)
    {
        ActionAttack(keyCode, 0, 0);
        m_inputWindow.SetFlags(0);
    }
}

// The key of the click runs the action it stands for: an attack key with its chain, a skill key its slot's skill,
// the break-skill key the break skill.
void CMyPlayer::RunPreInputKey(int32_t keyCode, uint8_t chain)
{
    if (COptionManager::GetInstance().GetKeyOption().IsAttackKey(keyCode))
        ActionAttack(keyCode, chain, 0);
    else if (const int32_t slot = GetSkillSlotOfKey(keyCode); slot >= 0)
        ActionSkill(slot);
    else if (IsBreakSkillKeyNow(keyCode))
        ActionBreakSkill();
}

void CMyPlayer::CheckPreAttackKey()
{
    const CKeyboardBuffer* buffer = CKeyboardBuffer::Get();
    if (!buffer) return;
    const int32_t keyCode = buffer->GetClickKey();
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    if (keyCode == 0)
    {
        const int32_t defaultAttack = keys.GetKeyCode(CKeyOption::kDefaultAttack);
        if (m_sMotion == eMotion_Stand && !CurrentAction().GetCurAction())
        {
            if (IsKeyHeld(defaultAttack)) InputProcess(defaultAttack, CKeyboardBuffer::kKeyStatePress);
        }
        else if (Stance().GetBattlePose() && CurrentAction().GetCurAction() && IsCurrentExtraInputOpen())
        {
            if (const int32_t held = GetHeldAttackKey(); held != 0) StorePreInput(held);
        }
        return;
    }
    if (keys.IsAttackKey(keyCode))
    {
        const uint8_t kind = GetAttackKind(keyCode);
        const uint8_t air = IsAirAttackVariant(kind) ? 1 : 0;
        if (kind != m_attackInput.GetLastAttackKind() && air != m_attackInput.GetLastAirVariant())
        {
            ForgetClick();
            return;
        }
    }
    if (Stance().GetBattlePose() || IsStatus(OBJ_STATUS_EVADE))
    {
        if (!CanPreInput(keyCode))
        {
            ForgetClick();
            return;
        }
        if (!IsCurrentExtraInputExecutable()) return;
        RunPreInputKey(keyCode, 1);
        ForgetClick();
        return;
    }
    RunPreInputKey(keyCode, IsAttackChainOpen() ? 1 : 0);
    ForgetClick();
}
