// The combo's branching as the action data's junction entries give it, and the attacks and skill it keeps for
// the next key or think.
// The local player's normal attacks: the attack kind of a key, the combo's skill from the default-attack table,
// the chain window and the combo step, and the skill-action request that starts each attack.
#include "GameClient/GameObject/Player/LocalPlayerAttackInput.h"

#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Action/VAnimationInfo.h"
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerTexts.h"
#include "GameClient/Manager/CKeyOption.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/GamePlugin/CDebugLog.h"

void LocalPlayerAttackInput::ApplyJunction(const AttackJunctionTrigger& junction, bool hasClock, float now)
{
    m_mode = junction.m_aValue[0];
    switch (m_mode)
    {
    case 0:
        m_nextAttackId = junction.m_aValue[1];
        break;
    case HoldAttackWindow::kWatchDefaultAttack:
    case HoldAttackWindow::kWatchSpecialAttack:
        if (hasClock) m_holdAttack.Open(m_mode, junction, now, junction.m_fEnd - junction.m_fStart);
        break;
    case kModeDoublePress:
    case kModeSpecialAttack:
        m_pendingAttackId = junction.m_aValue[1];
        break;
    case 3:
    {
        const int32_t releases = m_defaultAttackReleases;
        if (releases >= static_cast<int32_t>(junction.m_fValue[1]) && junction.m_aValue[2] >= 1)
            m_nextAttackId = junction.m_aValue[2];
        else if (releases >= static_cast<int32_t>(junction.m_fValue[0]) && junction.m_aValue[1] > 0)
            m_nextAttackId = junction.m_aValue[1];
        break;
    }
    default:
        break;
    }
}

bool LocalPlayerAttackInput::TakePendingAttack(int32_t mode)
{
    if (m_mode != mode || m_pendingAttackId == 0) return false;
    m_nextAttackId = m_pendingAttackId;
    m_pendingAttackId = 0;
    return true;
}

bool LocalPlayerAttackInput::TakeQueuedAttack()
{
    if (m_queuedAttackId <= 0) return false;
    m_nextAttackId = m_queuedAttackId;
    m_queuedAttackId = 0;
    return true;
}

void LocalPlayerAttackInput::OnAttackStarted()
{
    m_pendingAttackId = 0;
    m_mode = 0;
}

void LocalPlayerAttackInput::QueueSkill(int32_t skillId, int32_t value)
{
    m_queuedSkillId = skillId;
    m_queuedSkillValue = value;
}

int32_t LocalPlayerAttackInput::TakeQueuedSkill()
{
    if (m_queuedSkillId <= 0) return 0;
    const int32_t skillId = m_queuedSkillId;
    m_queuedSkillId = 0;
    m_queuedSkillValue = 0;
    return skillId;
}

void LocalPlayerAttackInput::SetLastAttack(uint8_t kind, bool air)
{
    m_lastAttackKind = kind;
    m_lastAirVariant = air ? 1 : 0;
}

namespace
{
constexpr int32_t kComboSteps = 8;
constexpr int32_t kPromotionRowStep = 1000;
constexpr uint8_t kNoAttackMazeType = 6;
constexpr uint8_t kDashJumpAttackKind = 19;
constexpr uint8_t kBasicMotionSkillKind = 14;
constexpr float kLandingMargin = 75.0f;
// A skill row's two facing bytes: the facing mode 1 turns the player to the direction keys; the other byte turns
// it at once to the camera's view with 1 and to the direction keys with 2.
constexpr uint8_t kFacingModeToMoveKeys = 1;
constexpr uint8_t kFacingToCamera = 1;
constexpr uint8_t kFacingToMoveKeys = 2;
// A skill with this facing bit keeps the player's yaw while the camera turns.
constexpr uint8_t kSkillHoldsFacing = 0x10;
// The aim pitch has faded out completely when this much of the animation has played.
constexpr float kAimFadeEnd = 0.99f;
// The ridden monster's turn modes (CMonster::SetDirection): 3 only sets where it heads, 2 turns it now.
constexpr int32_t kMountTurnWhileMoving = 3;
constexpr int32_t kMountTurnStanding = 2;

// The entry of a combo step in the ground column (the first eight ids) or the air column (the next eight).
uint32_t ComboEntry(const tb_Def_Attack& row, uint8_t step, bool air)
{
    return row.values[static_cast<size_t>((air ? kComboSteps : 0) + step % kComboSteps)];
}

// A rider's attack keys are its mount's: "DefaultAttack" asks for the mount's first attack, any other key for its
// second. Online the server is asked; offline the mount attacks here with that skill of its record.
void AttackWithMount(CMonster& mount, int32_t keyCode)
{
    const bool first = COptionManager::GetInstance().GetKeyOption().IsKeyFor(CKeyOption::kDefaultAttack, keyCode);
    if (!CGeneral::IsTestClient())
    {
        CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_MOVER_SYNC_SUB82(static_cast<int32_t>(mount.GetID()),
                                                                                first ? 0 : 1);
        return;
    }
    const tb_Monster* row = mount.GetRow();
    if (!row) return;
    mount.SetCurSkillTableIdx(row->skillIds[first ? 0 : 1]);
    mount.ActionAttack();
}

// A following press continues the combo until the attack's extra-input window has passed, played at the
// player's attack speed.
void SetAttackChainDeadline(CMyPlayer& player, const tb_Skill& skill)
{
    const VAnimationInfo* description = player.ActionData().GetActionDesc(
        player, player.Cast().GetAttackAnimName(skill, player.CurrentAction().GetStage()));
    if (!description) return;
    for (const VSmartPtr<ActionTrigger>& trigger : description->m_aTriggers)
    {
        if (!trigger) break;
        if (trigger->m_eKind != eTRIGGER_EXTRA_INPUT) continue;
        const float rate = player.Stats().GetAttackSpeedRate() > 0.0f ? player.Stats().GetAttackSpeedRate() : 1.0f;
        player.AttackInput().SetChainDeadline(FrameClock::GameTime() + (trigger->m_fEnd - trigger->m_fStart) +
                                              trigger->m_fStart / rate);
        return;
    }
}
} // namespace

bool LocalPlayerAttackInput::IsSkillRequestPending()
{
    return CPacketParser::GetInstance().GetLastSkillSent() > 0 && !CGeneral::IsTestClient();
}

uint8_t LocalPlayerAttackInput::GetAttackKind(int32_t keyCode) const
{
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    if (!keys.IsAttackKey(keyCode))
        return keys.IsKeyFor(CKeyOption::kEvade, keyCode) ? LocalPlayerAttackInput::kActionKindEvade : 0;
    const bool isDefault = keys.IsKeyFor(CKeyOption::kDefaultAttack, keyCode);
    const bool isSpecial = keys.IsKeyFor(CKeyOption::kSpecialAttack, keyCode);
    uint8_t kind = isDefault ? LocalPlayerAttackInput::kAttackKindDefault : LocalPlayerAttackInput::kAttackKindSpecial;
    if (isSpecial && GetMode() == LocalPlayerAttackInput::kModeSpecialAttack && GetNextAttackId() != 0)
        kind = LocalPlayerAttackInput::kAttackKindDefault;
    if (m_owner.IsDashing())
        kind =
            isDefault ? LocalPlayerAttackInput::kAttackKindDashDefault : LocalPlayerAttackInput::kAttackKindDashOther;
    else if (IsDashJumpMotionType(m_owner.GetMotionType()) && isSpecial)
        kind = kDashJumpAttackKind;
    else if (m_owner.IsHitDown() && m_owner.m_sKnockDownPhase == 2 && !m_owner.IsFlying())
        kind = LocalPlayerAttackInput::kAttackKindGround;
    if (keys.IsKeyFor(CKeyOption::kSubWeaponAttack, keyCode))
    {
        const bool subWeapon =
            m_owner.IsEquip(1) && kind == LocalPlayerAttackInput::kAttackKindSpecial &&
            CMySkillList::GetInstance().GetActionGrade(LocalPlayerAttackInput::kAttackKindSubWeapon) > 0;
        kind = subWeapon ? LocalPlayerAttackInput::kAttackKindSubWeapon : 0;
    }
    return kind;
}

bool LocalPlayerAttackInput::IsAirAttackVariant(uint8_t kind) const
{
    if (!m_owner.IsFlying() || kind < 1 || kind > 4) return false;
    const bool airborne = m_owner.GetMotionType() == 9 || m_owner.GetMotionType() == 10 ||
                          m_owner.GetMotionType() == 34 || m_owner.GetMotionType() == 35;
    return airborne || m_owner.m_iAirAttack == 1;
}

uint32_t LocalPlayerAttackInput::GetClassActionSkillId(uint8_t kind, bool variant, uint8_t step) const
{
    const uint8_t grade = CMySkillList::GetInstance().GetActionGrade(kind);
    if (grade == 0) return 0;
    const GameTableManager& tables = *GameTableManager::GetInstance();
    const uint8_t classId = m_owner.GetClassId();
    if (kind > LocalPlayerAttackInput::kAttackKindSubWeapon)
    {
        const auto key = static_cast<uint16_t>(100 * kind + grade);
        const tb_Skill_Action* row = variant ? tables.FindSkillAction(static_cast<uint16_t>(key + 50)) : nullptr;
        if (!row) row = tables.FindSkillAction(key);
        if (!row || classId < 1 || classId > row->f2_10.size())
        {
            CDebugLog::GetInstance()->ShowLog(0, "TB_SKILL_ACTION Not found!! (%d)", key);
            return 0;
        }
        return row->f2_10[classId - 1u];
    }
    const int32_t hundreds = GetNextAttackId() != 0 ? GetNextAttackId() : kind - 1;
    const auto key = static_cast<uint16_t>(classId + 10 * grade + 100 * hundreds);
    const tb_Def_Attack* row = nullptr;
    // A promoted class looks for its own default-attack rows first.
    if (const uint8_t promotion = m_owner.GetPromotionLevel(); promotion > 0)
        row = tables.FindDefAttack(static_cast<uint16_t>(key + kPromotionRowStep * promotion));
    if (!row) row = tables.FindDefAttack(key);
    if (!row)
    {
        CDebugLog::GetInstance()->ShowLog(0, "TB_DEF_ATTACK Not found!! (%d)", key);
        return 0;
    }
    return ComboEntry(*row, step, variant);
}

uint32_t LocalPlayerAttackInput::GetNextAttackSkillId(int32_t keyCode, uint8_t& step, uint8_t& kind, bool air)
{
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    if (!keys.IsAttackKey(keyCode))
    {
        if (keys.IsKeyFor(CKeyOption::kEvade, keyCode)) return GetClassActionSkillId(kind, air, 0);
        if (LocalPlayerKeyInput::IsBreakSkillKeyNow(keyCode))
            return static_cast<uint32_t>(LocalPlayerSkillStart::GetBreakSkillId());
        return 0;
    }
    CMySkillList& skills = CMySkillList::GetInstance();
    if (skills.GetActionGrade(kind) == 0) return 0;
    if (kind > LocalPlayerAttackInput::kAttackKindSubWeapon)
    {
        const uint32_t skillId = GetClassActionSkillId(kind, false, 0);
        const tb_Skill* row = FindSkillRow(skillId);
        const bool dashAttack = kind == LocalPlayerAttackInput::kAttackKindDashDefault ||
                                kind == LocalPlayerAttackInput::kAttackKindDashOther;
        if (!dashAttack || !row || skills.GetRemainSkillCoolTime(static_cast<int32_t>(row->cooldownId)) <= 0.0f)
            return skillId;
        kind = keys.IsKeyFor(CKeyOption::kDefaultAttack, keyCode) ? LocalPlayerAttackInput::kAttackKindDefault
                                                                  : LocalPlayerAttackInput::kAttackKindSpecial;
        step = 0;
        return GetClassActionSkillId(kind, air, 0);
    }
    if (step != 0 && GetClassActionSkillId(kind, air, step) == 0) step = 0;
    return GetClassActionSkillId(kind, air, step);
}

// The skill row of the id; null for 0 (no skill) and for an id the table lacks.
const tb_Skill* LocalPlayerAttackInput::FindSkillRow(uint32_t skillId)
{
    return skillId ? GameTableManager::GetInstance()->FindSkill(skillId) : nullptr;
}

uint16_t LocalPlayerAttackInput::GetSkillMotionType(uint32_t skillId)
{
    const tb_Skill* row = FindSkillRow(skillId);
    if (!row) return kNoSkillMotion;
    const int32_t key =
        m_owner.GetAnimIndex(m_owner.Cast().GetAttackAnimName(*row, m_owner.CurrentAction().GetStage()));
    return key < 0 ? kNoSkillMotion : static_cast<uint16_t>(m_owner.AnimKeyToMotion(key));
}

void LocalPlayerAttackInput::ActionAttack(int32_t keyCode, uint8_t chain, uint8_t forced)
{
    if (!CPacketParser::GetInstance().IsInMaze() || GameWorldManager::GetInstance().IsInMazeOfType(kNoAttackMazeType) ||
        IsSkillRequestPending() || !m_owner.InputLock().IsInputEnabled())
        return;
    // A flying m_owner waits for the top of a vertical move's rise before it attacks.
    if (m_owner.IsFlying() && m_owner.Jump().GetVelocity() > 0.0f) return;
    if (IsJumpMotionType(m_owner.GetMotionType()))
    {
        hkvVec3 ground = m_owner.GetPosition();
        if (m_owner.GetMotionType() == eMotion_JumpLand) return;
        if (m_owner.CheckLandZPos(ground, 2000.0f, 200.0f) && ground.z + kLandingMargin > m_owner.GetPosition().z)
            return;
    }
    if (IsJumpAttackBlocked()) return;
    if (CMonster* mount = m_owner.GetRideMonster())
    {
        AttackWithMount(*mount, keyCode);
        return;
    }
    if (!m_owner.IsCanAttack() || !m_owner.IsEquip(0)) return;
    uint8_t kind = GetAttackKind(keyCode);
    const bool air = IsAirAttackVariant(kind);
    if (kind == LocalPlayerAttackInput::kAttackKindSpecial && !air && !HasQueuedAttack() &&
        m_owner.IsStatus(OBJ_STATUS_ATTACK) && m_owner.CurrentAction().GetCurAction() &&
        m_owner.CurrentAction().GetCurAction()->upperBodyClass == 1 &&
        !m_owner.InputWindow().Has(LocalPlayerInputWindow::kInputAttack))
        return;
    // The trap class's special attack lays a trap: not while both of its own traps stand.
    if (m_owner.GetClassId() == LocalPlayerOwnTraps::kTrapClass && kind == LocalPlayerAttackInput::kAttackKindSpecial &&
        !m_owner.OwnTraps().CanAddOwnTrap())
        return;
    uint8_t step = GetComboStep();
    if (!chain || kind != GetLastAttackKind() || (air ? 1 : 0) != GetLastAirVariant()) step = 0;
    if (step == 0) SetNextAttackId(0);
    if (TakeQueuedAttack()) step = GetComboStep();
    uint8_t replaced = 0;
    const uint32_t skillId = UseAlternateSkill(GetNextAttackSkillId(keyCode, step, kind, air), replaced);
    const tb_Skill* row = FindSkillRow(skillId);
    if (!row) return;
    const uint8_t skillKind = row->skillKind;
    if (skillKind == kBasicMotionSkillKind && (m_owner.GetMotionType() < 1 || m_owner.GetMotionType() > 6)) return;
    if (skillKind != kDashJumpAttackKind && skillKind != LocalPlayerAttackInput::kActionKindEvade &&
        IsDashJumpMotionType(m_owner.GetMotionType()))
        return;
    if (!m_owner.ScriptServices().IsTutorialActionAllowed(skillKind)) return;
    if (const int32_t refusal = CMySkillList::GetInstance().CheckUseSkill(m_owner, *row, true, true); refusal != 0)
    {
        CDebugLog::GetInstance()->ShowLog(1, "ActionAttack>> skill(%u) refused(%d)", skillId, refusal);
        LocalPlayerTexts::PostSystemMessage(static_cast<uint16_t>(refusal));
        return;
    }
    SetLastAttack(kind, air);
    m_owner.MoveInput().SetFacingLock(false);
    OnAttackStarted();
    // The attack takes over from a dash or an evade: that one ends first.
    if (m_owner.IsDashing()) m_owner.OnDashEnd(eMotion_None);
    if (m_owner.IsStatus(OBJ_STATUS_EVADE)) m_owner.OnEvadeEnd(eMotion_None);
    ApplySkillFacing(row, 1);
    if (m_owner.IsStatus(OBJ_STATUS_ATTACK) && m_owner.CurrentAction().GetCurAction())
    {
        m_owner.EndSkillAction();
        if (step == 0) m_owner.ClearMotion();
    }
    CDebugLog::GetInstance()->ShowLog(1, "ActionAttack>> skill(%u) kind(%d) step(%d)", skillId, kind, step);
    SendOrStartSkillAction(skillId, replaced, 0, forced, kind != LocalPlayerAttackInput::kAttackKindGround, 1);
    AfterAlternateSkill(replaced);
    if (row->actionType == 2 || row->actionType == 5) SetHeldSkillKey(keyCode);
    SetAttackChainDeadline(m_owner, *row);
    if (kind < LocalPlayerAttackInput::kActionKindEvade)
    {
        step = static_cast<uint8_t>((step + 1) % kComboSteps);
        uint8_t normalisedKind = kind;
        GetNextAttackSkillId(keyCode, step, normalisedKind, air);
    }
    else
    {
        step = 0;
    }
    SetComboStep(step);
    SetLastAttackTime(FrameClock::GameTime());
    m_owner.MoveInput().SetAutoRun(false);
}

// Classes 4 and 5 in their second stance use a skill's alternate id where it has one; `replaced` notes it.
uint32_t LocalPlayerAttackInput::UseAlternateSkill(uint32_t skillId, uint8_t& replaced) const
{
    replaced = 0;
    const tb_Skill* row = FindSkillRow(skillId);
    if (!row || !m_owner.ClassStance().IsInClassStance(m_owner.GetClassId()) || row->alternativeSkillId == 0)
        return skillId;
    replaced = 1;
    return row->alternativeSkillId;
}

// Offline, an alternate skill played while the test countdown runs takes the player back to its first stance.
void LocalPlayerAttackInput::AfterAlternateSkill(uint8_t replaced)
{
    if (replaced && CGeneral::IsTestClient() && m_owner.ClassStance().GetTestCountdown() > 0.0f)
        m_owner.ChangeStanceForAction(0, PlayerClassStance::kNoStance);
}

// Outside the offline mode the server hears of the skill and the action starts here at once; offline the
// cool-down starts here too.
void LocalPlayerAttackInput::SendOrStartSkillAction(uint32_t skillId, uint8_t replaced, uint8_t slotByte,
                                                    uint8_t forced, bool startLocally, int32_t startValue)
{
    const auto id = static_cast<int32_t>(skillId);
    if (CGeneral::IsTestClient())
    {
        CMySkillList::GetInstance().StartSkillCoolTime(FindSkillRow(skillId), 0);
        m_owner.StartSkillAction(id, startValue);
        return;
    }
    const auto running = static_cast<int32_t>(m_owner.GetCurSkillTableIdx());
    const uint16_t motion = GetSkillMotionType(skillId);
    CPacketParser::GetInstance().GetSocket().SendSkillAction(m_owner, id, running, slotByte,
                                                             static_cast<int16_t>(motion), replaced, forced);
    if (startLocally) m_owner.StartSkillAction(id, startValue);
}

void LocalPlayerAttackInput::UpdateFacing(uint8_t turnNow, const tb_Skill* action, uint8_t force)
{
    const CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    const hkvVec3 view = camera ? camera->GetViewDirection() : hkvVec3();
    const float viewYaw = m_owner.GetYawFromVector(hkvVec3(view.x, view.y, 0.0f));
    if (turnNow == 1)
    {
        m_owner.Turn().SetDestYaw(viewYaw);
        m_owner.SetYaw(viewYaw);
    }
    else
    {
        const tb_Skill* skill = action ? action : m_owner.CurrentAction().GetCurAction();
        const bool skillHoldsFacing =
            skill && !force && (m_owner.Divergence().GetActionFlags(skill) & kSkillHoldsFacing);
        const bool keepsYaw =
            skillHoldsFacing || m_owner.IsStatus(OBJ_STATUS_EVADE) || m_owner.MoveInput().IsFacingLocked();
        m_owner.Turn().SetDestYaw(keepsYaw ? m_owner.GetYaw() : viewYaw);
        if (force) m_owner.SetYaw(m_owner.Turn().GetDestYaw());
    }
    m_owner.Turn().SetDestPitch(AimPitchOfCurrentAnimation());
    // A ridden monster carries the rider: it takes the wanted yaw, turning on its way while it runs.
    if (CMonster* mount = m_owner.GetRideMonster())
        mount->SetDirection(m_owner.Turn().GetDestYaw(),
                            m_owner.IsMoving() ? kMountTurnWhileMoving : kMountTurnStanding);
}

// The upper body follows the camera's pitch as far as the animation's aim factor allows, and lets go of it over
// the rest of the animation once the played part passes the fade start.
float LocalPlayerAttackInput::AimPitchOfCurrentAnimation()
{
    const VAnimationInfo* description = m_owner.KeyInput().GetCurrentActionDesc();
    if (!description || description->m_fParam <= 0.0f) return 0.0f;
    const float pitch = LocalPlayerLockOn::GetCameraPitch() * description->m_fParam;
    const float fadeStart = m_owner.Movement().GetRampStart();
    const float played = m_owner.GetCurrentSequencePosition();
    if (fadeStart <= 0.0f || fadeStart >= 1.0f || played <= fadeStart) return pitch;
    const float left = kAimFadeEnd - played;
    return left > 0.0f ? pitch * left / (1.0f - fadeStart) : 0.0f;
}

// Turns the player for a skill as its row asks: to the held direction keys, at once to the camera's view, or
// toward the view at the player's turn speed.
void LocalPlayerAttackInput::ApplySkillFacing(const tb_Skill* skill, uint8_t force)
{
    if (!skill) return;
    if (skill->facingMode == kFacingModeToMoveKeys)
    {
        m_owner.KeyInput().TurnToMoveKeys();
        return;
    }
    const COptionManager& options = COptionManager::GetInstance();
    const bool cameraMode = options.GetCameraControlMode() != 0;
    const bool faceAttack = options.IsCameraLookAtToAttack();
    if ((cameraMode && faceAttack) || skill->facingModeAlt == kFacingToCamera)
    {
        m_owner.MoveInput().RequestTurn();
        UpdateFacing(0, skill, force);
        m_owner.SetYaw(m_owner.Turn().GetDestYaw());
        return;
    }
    if (skill->facingModeAlt == kFacingToMoveKeys || (cameraMode && !faceAttack))
        m_owner.KeyInput().TurnToMoveKeys();
    else
        UpdateFacing(0, skill, force);
}
