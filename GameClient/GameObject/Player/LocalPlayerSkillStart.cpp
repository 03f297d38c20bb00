// The start of a skill and of its aim, kept for the skill's end.
// The local player's quick-slot skills and its break skill: the checks before a skill starts, the skill-action
// request and the local start.
// The skill navigation from the local player's side: after a quick-slot skill the slot's chain is offered for
// as long as the skill's action takes plus a grace time, and the player's skill key moves it on.
#include "GameClient/GameObject/Player/LocalPlayerSkillStart.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerQuickActions.h"
#include "GameClient/GameObject/Player/LocalPlayerTexts.h"
#include "GameClient/Manager/CKeyOption.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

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

constexpr uint8_t kBaseStage = 0;
// The skill row's animation names that make up its action: opening, middle (unless an extra duration stands
// for it) and closing.
constexpr size_t kOpeningAnimation = 0;
constexpr size_t kMiddleAnimation = 1;
constexpr size_t kClosingAnimation = 3;
constexpr float kSecondsPerMs = 0.001f;
} // namespace

bool LocalPlayerSkillStart::IsSkillKind18(int32_t slot)
{
    if (slot < 0 || slot >= CMySkillList::kSkillSlotCount) return false;
    for (const int32_t id : CMySkillList::GetInstance().QuickRow(slot))
        if (const tb_Skill* row = FindSkillBySignedId(id)) return row->skillKind == kSkillKindAnyTime;
    return false;
}

void LocalPlayerSkillStart::ActionSkill(int32_t slot)
{
    LocalPlayerKeyInput::LeaveInterfacePointerMode();
    if (slot < 0 || slot >= CMySkillList::kSkillSlotCount) return;
    // Outside mazes the skill keys play gestures.
    if (!CPacketParser::GetInstance().IsInMaze())
    {
        m_owner.QuickActions().ActionGesture(slot);
        return;
    }
    if (!IsSkillKind18(slot) && !m_owner.InputWindow().Has(LocalPlayerInputWindow::kInputSkill)) return;
    if (!m_owner.IsCanUseSkill() || m_owner.GetRideMonster() || m_owner.KeyInput().IsTutorialLocked() ||
        IsDashJumpMotionType(m_owner.GetMotionType()) || m_owner.AttackInput().IsJumpAttackBlocked())
        return;
    if (!m_owner.Stance().GetBattlePose() || LocalPlayerAttackInput::IsSkillRequestPending()) return;
    const int32_t slotSkillId = CMySkillList::GetInstance().GetUsableRowSkill(slot, 0);
    const tb_Skill* slotRow = FindSkillBySignedId(slotSkillId);
    if (!slotRow || (slotRow->slotKind == kSlotKindLearned && !m_owner.ScriptServices().IsSkillLearned(slotSkillId)))
        return;
    uint8_t replaced = 0;
    const auto skillId =
        static_cast<int32_t>(m_owner.AttackInput().UseAlternateSkill(static_cast<uint32_t>(slotSkillId), replaced));
    const COptionManager& options = COptionManager::GetInstance();
    if (options.GetCameraControlMode() == 0 || options.IsCameraLookAtToAttack())
    {
        m_owner.MoveInput().SetFacingLock(false);
        m_owner.MoveInput().RequestTurn();
        m_owner.AttackInput().UpdateFacing(1, nullptr, 0);
    }
    if (StartSkill(skillId, replaced, slot) != 0) return;
    m_owner.AttackInput().AfterAlternateSkill(replaced);
    LocalPlayerTexts::PostSkillName(static_cast<uint32_t>(skillId));
    const int32_t usedId =
        m_owner.GetCurSkillTableIdx() > 0 ? static_cast<int32_t>(m_owner.GetCurSkillTableIdx()) : skillId;
    NavigateSkill(slot, usedId);
    m_owner.AttackInput().SetComboStep(0);
    const tb_Skill* running = FindSkillBySignedId(usedId);
    const bool held = running && (running->actionType == 2 || running->actionType == 5);
    m_owner.AttackInput().SetHeldSkillKey(held ? COptionManager::GetInstance().GetKeyOption().GetUseSkillKey(slot) : 0);
    if (running && running->actionType == LocalPlayerMarking::kMarkingActionType) m_owner.StartTargetMarking(*running);
}

void LocalPlayerSkillStart::ActionBreakSkill()
{
    if (!m_owner.IsCanUseSkill() || m_owner.GetRideMonster() || !m_owner.Stance().GetBattlePose() ||
        LocalPlayerAttackInput::IsSkillRequestPending())
        return;
    const int32_t mazeKind = CPacketParser::GetInstance().GetCurrentMazeKind();
    if (mazeKind == kBreakSkillBlockedMazeKindA || mazeKind == kBreakSkillBlockedMazeKindB) return;
    const int32_t breakSkillId = GetBreakSkillId();
    if (breakSkillId == 0) return;
    m_owner.MoveInput().SetFacingLock(false);
    m_owner.MoveInput().RequestTurn();
    m_owner.AttackInput().UpdateFacing(1, nullptr, 0);
    uint8_t replaced = 0;
    const auto skillId =
        static_cast<int32_t>(m_owner.AttackInput().UseAlternateSkill(static_cast<uint32_t>(breakSkillId), replaced));
    if (StartSkill(skillId, replaced, -1) != 0) return;
    m_owner.AttackInput().SetComboStep(0);
    m_owner.AttackInput().AfterAlternateSkill(replaced);
}

// The break skill: its first variant when it can be used, else its second; 0 for none.
int32_t LocalPlayerSkillStart::GetBreakSkillId()
{
    const CMySkillList& skills = CMySkillList::GetInstance();
    const int32_t first = skills.SelectSkillVariant(0);
    return first != 0 ? first : skills.SelectSkillVariant(1);
}

// 0 started, -1 refused before the use check or used at once, else the refusal text of the use check.
int32_t LocalPlayerSkillStart::StartSkill(int32_t skillId, uint8_t replaced, int32_t slot)
{
    const tb_Skill* row = FindSkillBySignedId(skillId);
    if (!row || !m_owner.ScriptServices().IsTutorialActionAllowed(row->skillKind)) return -1;
    if (row->skillKind == 0 && row->upperBodyClass > 1 && !m_owner.IsCanUseSkill()) return -1;
    if (!m_owner.IsCanAttack() || !m_owner.IsEquip(0) ||
        m_owner.AttackInput().GetSkillMotionType(static_cast<uint32_t>(skillId)) ==
            LocalPlayerAttackInput::kNoSkillMotion)
        return -1;
    CMySkillList& skills = CMySkillList::GetInstance();
    if (const int32_t refusal = skills.CheckUseSkill(m_owner, *row, true, true); refusal != 0)
    {
        CDebugLog::GetInstance()->ShowLog(1, "StartSkill>> skill(%d) refused(%d)", skillId, refusal);
        LocalPlayerTexts::PostSystemMessage(static_cast<uint16_t>(refusal));
        return refusal;
    }
    const COptionManager& options = COptionManager::GetInstance();
    if (options.GetCameraControlMode() != 0 && options.IsCameraLookAtToAttack())
    {
        // The skill's own facing decides the wanted yaw (a skill that holds the yaw keeps it); the turn is at once.
        m_owner.MoveInput().RequestTurn();
        m_owner.AttackInput().UpdateFacing(0, row, 0);
        m_owner.SetYaw(m_owner.Turn().GetDestYaw());
    }
    else if (options.GetCameraControlMode() != 0)
    {
        m_owner.KeyInput().TurnToMoveKeys();
    }
    if (m_owner.IsStatus(OBJ_STATUS_ATTACK) && m_owner.CurrentAction().GetCurAction())
    {
        m_owner.EndSkillAction();
        m_owner.ClearMotion();
    }
    m_owner.AttackInput().SendOrStartSkillAction(static_cast<uint32_t>(skillId), replaced, NavigatedSlotByte(slot), 0,
                                                 true, 0);
    const uint8_t slotKind = row->slotKind;
    if (slotKind == CMySkillList::kSlotKindSpecialA || slotKind == CMySkillList::kSlotKindSpecialB)
        skills.NotifySpecialSkill(skillId);
    return 0;
}

// The length in seconds of the skill's action animation; 0 without a row or an animation.
float LocalPlayerSkillStart::GetSkillAnimLength(int32_t skillId)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Skill* row = skillId > 0 && tables ? tables->FindSkill(static_cast<uint32_t>(skillId)) : nullptr;
    if (!row) return 0.0f;
    const int32_t key = m_owner.GetAnimIndex(m_owner.Cast().GetAttackAnimName(*row, kBaseStage));
    return key < 0 ? 0.0f : m_owner.GetAnimLength(key);
}

// The seconds a skill's action takes: its opening and closing animations and its extra duration (or, without
// one, its middle animation); 0 without a row. The skill navigation waits this long.
float LocalPlayerSkillStart::GetSkillActionDuration(int32_t skillId)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Skill* row = skillId > 0 && tables ? tables->FindSkill(static_cast<uint32_t>(skillId)) : nullptr;
    if (!row) return 0.0f;
    const auto length = [&](size_t index)
    {
        const int32_t key = m_owner.GetAnimIndex(OS::Utf16ToUtf8(std::u16string(row->animationNames[index])));
        return key < 0 ? 0.0f : m_owner.GetAnimLength(key);
    };
    const float middle =
        row->extraDurationMs != 0 ? static_cast<float>(row->extraDurationMs) * kSecondsPerMs : length(kMiddleAnimation);
    return length(kOpeningAnimation) + length(kClosingAnimation) + middle;
}

// The skill navigation after a quick-slot skill: the slot's chain moves on when it is navigated, else it
// starts; while it offers a next skill the navigation time runs.
void LocalPlayerSkillStart::NavigateSkill(int32_t slot, int32_t usedSkillId)
{
    CMySkillList& skills = CMySkillList::GetInstance();
    const float window = GetSkillActionDuration(usedSkillId) + CMySkillList::kNaviGraceSeconds;
    const bool moved = skills.IsNaviRow(slot) ? skills.NextNaviStep() : skills.StartSkillNavi(slot, usedSkillId);
    if (moved && skills.GetNaviRow() >= 0) m_skillNaviTime = window;
}

// The navigation time runs down; at 0 the navigation ends.
void LocalPlayerSkillStart::UpdateSkillNaviTime(float dt)
{
    if (m_skillNaviTime <= 0.0f) return;
    m_skillNaviTime -= dt;
    if (m_skillNaviTime > 0.0f) return;
    m_skillNaviTime = 0.0f;
    CMySkillList::GetInstance().CancelSkillNavi();
}

bool LocalPlayerSkillStart::IsChargingSkill() const
{
    return m_owner.CurrentAction().GetCurAction() && m_owner.CurrentAction().GetCurAction()->chargeStepCount > 0;
}
