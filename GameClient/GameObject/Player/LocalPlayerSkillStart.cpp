// The local player's quick-slot skills and its break skill: the checks before a skill starts, the skill-action
// request and the local start.
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/Player/LocalPlayerSkillStart.h"
#include "GameClient/GameObject/Player/LocalPlayerTexts.h"
#include "GameClient/Manager/CKeyOption.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
constexpr uint8_t kSkillKindAnyTime = 18;
constexpr uint8_t kSlotKindLearned = 2;
constexpr uint8_t kNoSlot = 255;
constexpr int32_t kBreakSkillBlockedMazeKindA = 5;
constexpr int32_t kBreakSkillBlockedMazeKindB = 11;

// The skill ids of the quick slots and of the running skill name no skill at 0 or below.
const tb_Skill* FindSkillBySignedId(int32_t skillId)
{
    return skillId > 0 ? GameTableManager::GetInstance()->FindSkill(static_cast<uint32_t>(skillId)) : nullptr;
}

// The request names the quick slot only while the skill navigation proposes that very slot.
uint8_t NavigatedSlotByte(int32_t slot)
{
    const int32_t proposed = CMySkillList::GetInstance().GetNaviRow();
    return slot >= 0 && proposed >= 0 && proposed == slot ? static_cast<uint8_t>(slot) : kNoSlot;
}
} // namespace

bool CMyPlayer::IsSkillKind18(int32_t slot) const
{
    if (slot < 0 || slot >= CMySkillList::kSkillSlotCount) return false;
    for (const int32_t id : CMySkillList::GetInstance().QuickRow(slot))
        if (const tb_Skill* row = FindSkillBySignedId(id)) return row->skillKind == kSkillKindAnyTime;
    return false;
}

void CMyPlayer::ActionSkill(int32_t slot)
{
    LeaveInterfacePointerMode();
    if (slot < 0 || slot >= CMySkillList::kSkillSlotCount) return;
    // Outside mazes the skill keys play gestures.
    if (!CPacketParser::GetInstance().IsInMaze())
    {
        ActionGesture(slot);
        return;
    }
    if (!IsSkillKind18(slot) && !m_inputWindow.Has(LocalPlayerInputWindow::kInputSkill)) return;
    if (!IsCanUseSkill() || GetRideMonster() || m_tutorialLock || IsDashJumpMotionType(m_sMotion) ||
        m_attackInput.IsJumpAttackBlocked())
        return;
    if (!Stance().GetBattlePose() || IsSkillRequestPending()) return;
    const int32_t slotSkillId = CMySkillList::GetInstance().GetUsableRowSkill(slot, 0);
    const tb_Skill* slotRow = FindSkillBySignedId(slotSkillId);
    if (!slotRow || (slotRow->slotKind == kSlotKindLearned && !m_scriptServices.IsSkillLearned(slotSkillId))) return;
    uint8_t replaced = 0;
    const auto skillId = static_cast<int32_t>(UseAlternateSkill(static_cast<uint32_t>(slotSkillId), replaced));
    const COptionManager& options = COptionManager::GetInstance();
    if (options.GetCameraControlMode() == 0 || options.IsCameraLookAtToAttack())
    {
        m_moveInput.SetFacingLock(false);
        m_moveInput.RequestTurn();
        UpdateFacing(1, nullptr, 0);
    }
    if (StartSkill(skillId, replaced, slot) != 0) return;
    AfterAlternateSkill(replaced);
    LocalPlayerTexts::PostSkillName(static_cast<uint32_t>(skillId));
    const int32_t usedId = GetCurSkillTableIdx() > 0 ? static_cast<int32_t>(GetCurSkillTableIdx()) : skillId;
    NavigateSkill(slot, usedId);
    m_attackInput.SetComboStep(0);
    const tb_Skill* running = FindSkillBySignedId(usedId);
    const bool held = running && (running->actionType == 2 || running->actionType == 5);
    m_attackInput.SetHeldSkillKey(held ? COptionManager::GetInstance().GetKeyOption().GetUseSkillKey(slot) : 0);
    if (running && running->actionType == LocalPlayerMarking::kMarkingActionType) StartTargetMarking(*running);
}

void CMyPlayer::ActionBreakSkill()
{
    if (!IsCanUseSkill() || GetRideMonster() || !Stance().GetBattlePose() || IsSkillRequestPending()) return;
    const int32_t mazeKind = CPacketParser::GetInstance().GetCurrentMazeKind();
    if (mazeKind == kBreakSkillBlockedMazeKindA || mazeKind == kBreakSkillBlockedMazeKindB) return;
    const int32_t breakSkillId = GetBreakSkillId();
    if (breakSkillId == 0) return;
    m_moveInput.SetFacingLock(false);
    m_moveInput.RequestTurn();
    UpdateFacing(1, nullptr, 0);
    uint8_t replaced = 0;
    const auto skillId = static_cast<int32_t>(UseAlternateSkill(static_cast<uint32_t>(breakSkillId), replaced));
    if (StartSkill(skillId, replaced, -1) != 0) return;
    m_attackInput.SetComboStep(0);
    AfterAlternateSkill(replaced);
}

// The break skill: its first variant when it can be used, else its second; 0 for none.
int32_t CMyPlayer::GetBreakSkillId() const
{
    const CMySkillList& skills = CMySkillList::GetInstance();
    const int32_t first = skills.SelectSkillVariant(0);
    return first != 0 ? first : skills.SelectSkillVariant(1);
}

// 0 started, -1 refused before the use check or used at once, else the refusal text of the use check.
int32_t CMyPlayer::StartSkill(int32_t skillId, uint8_t replaced, int32_t slot)
{
    const tb_Skill* row = FindSkillBySignedId(skillId);
    if (!row || !m_scriptServices.IsTutorialActionAllowed(row->skillKind)) return -1;
    if (row->skillKind == 0 && row->upperBodyClass > 1 && !IsCanUseSkill()) return -1;
    if (!IsCanAttack() || !IsEquip(0) || GetSkillMotionType(static_cast<uint32_t>(skillId)) == kNoSkillMotion)
        return -1;
    CMySkillList& skills = CMySkillList::GetInstance();
    if (const int32_t refusal = skills.CheckUseSkill(*this, *row, true, true); refusal != 0)
    {
        CDebugLog::GetInstance()->ShowLog(1, "StartSkill>> skill(%d) refused(%d)", skillId, refusal);
        LocalPlayerTexts::PostSystemMessage(static_cast<uint16_t>(refusal));
        return refusal;
    }
    const COptionManager& options = COptionManager::GetInstance();
    if (options.GetCameraControlMode() != 0 && options.IsCameraLookAtToAttack())
    {
        // The skill's own facing decides the wanted yaw (a skill that holds the yaw keeps it); the turn is at once.
        m_moveInput.RequestTurn();
        UpdateFacing(0, row, 0);
        SetYaw(Turn().GetDestYaw());
    }
    else if (options.GetCameraControlMode() != 0)
    {
        TurnToMoveKeys();
    }
    if (IsStatus(OBJ_STATUS_ATTACK) && CurrentAction().GetCurAction())
    {
        EndSkillAction();
        ClearMotion();
    }
    SendOrStartSkillAction(static_cast<uint32_t>(skillId), replaced, NavigatedSlotByte(slot), 0, true, 0);
    const uint8_t slotKind = row->slotKind;
    if (slotKind == CMySkillList::kSlotKindSpecialA || slotKind == CMySkillList::kSlotKindSpecialB)
        skills.NotifySpecialSkill(skillId);
    return 0;
}

// The start of a skill and of its aim, kept for the skill's end.

void LocalPlayerSkillStart::Start(const hkvVec3& position, float cameraDistance)
{
    m_cameraDistance = cameraDistance;
    m_position = position;
    m_chargeGaugeShown = 0;
}

void LocalPlayerSkillStart::StartAim(int32_t mouseSpeed)
{
    m_aimMode = 1;
    m_savedMouseSpeed = mouseSpeed;
}
