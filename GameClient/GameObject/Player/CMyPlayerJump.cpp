// The local player's jump, evade, dash and target change: each starts here at once and is reported to the
// server.
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CameraLookAtInputModifier.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Manager/CKeyOption.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/CKeyboardBuffer.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Quest/NPCTalkDialog_cl.h"
#include "Platform/Engine/hkvMat3.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <cmath>

namespace
{
constexpr uint8_t kTutorialJump = 15;
constexpr uint8_t kTutorialEvade = 4;
constexpr uint8_t kTutorialDash = 10;
constexpr int32_t kNoJumpMazeType = 6;
constexpr int32_t kNoDashMazeType = 1;
constexpr int16_t kLying = 2;
constexpr int16_t kGettingUp = 5;
constexpr int16_t kEvading = 7;
constexpr float kKeyTargetDistance = 800.0f;
constexpr float kTargetChangeRange = 2000.0f;
constexpr uint8_t kSpeedCodeDash = 100;
constexpr uint8_t kSpeedCodeEvade = 2;
constexpr uint8_t kSpeedCodeCounterEvade = 22;
constexpr uint8_t kSpeedCodeRecovery = 10;

hkvVec3 TurnedAboutUp(const hkvVec3& v, float degrees)
{
    hkvMat3 rotation;
    rotation.setRotationMatrixZ(degrees);
    return rotation * v;
}

// An open conversation with an NPC keeps the player on the ground.
bool IsNpcTalkShown()
{
    const auto* talk = FindDialog<NPCTalkDialog_cl>();
    return talk && talk->GetVisible();
}

void ResetClicks()
{
    if (CKeyboardBuffer* buffer = CKeyboardBuffer::Get())
    {
        buffer->ResetClick();
        buffer->ResetSecondClick();
    }
}

// The camera's view direction in the ground plane (the player's front without a camera).
hkvVec3 FlatViewDirection(const CMyPlayer& player)
{
    const CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    hkvVec3 view = camera ? camera->GetViewDirection() : CharacterTurn::GetFrontDirection(player);
    view.z = 0.0f;
    view.normalizeIfNotZero();
    return view;
}

// A jump or a dash breaks off a charge in progress: its window closes and earns nothing (the animation keeps
// the speed it runs at, which is the character's normal one here).
void EndSlowMotionCharge(CMyPlayer& player)
{
    if (player.SlowTime().GetSlowMotionCharge() > 0.0f) player.SlowTime().InitSlowMotion();
}

// A maze hears of the jump at once; a district hears of it from the batched sender, once per pending report.
void ReportJump(CMyPlayer& player, uint8_t moving)
{
    if (CPacketParser::GetInstance().IsInMaze())
    {
        CPacketParser::ClientSocket().SendJump(player, moving, 0);
        return;
    }
    player.MoveReport().RaiseJump(moving);
}
} // namespace

hkvVec3 CMyPlayer::GetMoveKeyTarget(int32_t keyCode) const
{
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    const hkvVec3 view = FlatViewDirection(*this);
    hkvVec3 target = GetPosition();
    if (keys.IsKeyFor(CKeyOption::kUp, keyCode)) target += view * kKeyTargetDistance;
    if (keys.IsKeyFor(CKeyOption::kDown, keyCode)) target -= view * kKeyTargetDistance;
    if (keys.IsKeyFor(CKeyOption::kLeft, keyCode)) target += TurnedAboutUp(view, 90.0f) * kKeyTargetDistance;
    if (keys.IsKeyFor(CKeyOption::kRight, keyCode)) target += TurnedAboutUp(view, -90.0f) * kKeyTargetDistance;
    return target;
}

void CMyPlayer::ActionJump()
{
    if (LocalPlayerAttackInput::IsSkillRequestPending() || m_keyInput.IsTutorialLocked() ||
        !m_scriptServices.IsTutorialActionAllowed(kTutorialJump) || IsDashJumpMotionType(m_sMotion) ||
        m_attackInput.IsJumpAttackBlocked() || SocialItem().HasKind())
        return;
    if (CPacketParser::GetInstance().IsInMaze() && GameWorldManager::GetInstance().IsInMazeOfType(kNoJumpMazeType))
        return;
    if (IsNpcTalkShown()) return;
    if (IsHitDown() && m_sKnockDownPhase == kLying)
    {
        m_fDownTime = 0.0f;
        m_sKnockDownPhase = kGettingUp;
        ChangeMotion(m_sMotion, 1, 1);
        CPacketParser::ClientSocket().send_eSUB_CMD_CHARACTER_ACTION_STATE(m_sMotion, m_sKnockDownPhase);
        return;
    }
    if (CanAirAction())
    {
        CPacketParser::ClientSocket().send_eSUB_CMD_MOVE_SUB80(static_cast<int32_t>(GetID()));
        StartSpecialFall();
        return;
    }
    if (!IsCanJump()) return;
    m_keyInput.UpdateMoveDirType(0);
    m_moveInput.SetLandingDirType(m_byMoveDirType);
    if (const uint8_t mask = m_moveInput.GetMoveKeyMask(); mask != 0 && !IsDashing())
    {
        const hkvVec3 view = FlatViewDirection(*this);
        const float speed = GetMoveSpeed();
        hkvVec3 sum;
        if (mask & LocalPlayerMoveInput::kKeyUp) sum += view * speed;
        if (mask & LocalPlayerMoveInput::kKeyDown) sum -= view * speed;
        if (mask & LocalPlayerMoveInput::kKeyLeft) sum += TurnedAboutUp(view, 90.0f) * speed;
        if (mask & LocalPlayerMoveInput::kKeyRight) sum += TurnedAboutUp(view, -90.0f) * speed;
        if (sum.x != 0.0f || sum.y != 0.0f) SetYaw(GetYawFromVector(sum));
    }
    m_attackInput.SetComboStep(0);
    EndSlowMotionCharge(*this);
    const uint8_t moving = m_moveInput.GetMoveKeyMask() != 0 ? 1 : 0;
    JumpStart(moving);
    ReportJump(*this, moving);
    ResetClicks();
}

// The flying jump's check: in a maze, flying with the air-action input bit, free of knock-downs, vertical
// moves, binding states, death and skill holds.
bool CMyPlayer::CanAirAction() const
{
    if (!m_moveInput.HasInputState(LocalPlayerMoveInput::kInputStateAirAction) ||
        !CPacketParser::GetInstance().IsInMaze() || !IsFlying() || IsKnockDown())
        return false;
    if (Jump().GetVelocity() > 0.0f || IsStatus(OBJ_STATUS_BIND_MASK | OBJ_STATUS_DIE) ||
        (CurrentAction().GetCurAction() && ActionTriggers().IsHolding()))
        return false;
    return !g_Process.IsCutSceneUserLocked();
}

bool CMyPlayer::IsCanEvade() const
{
    if (!CPacketParser::GetInstance().IsInMaze() || LocalPlayerAttackInput::IsSkillRequestPending() ||
        m_keyInput.IsTutorialLocked() || !m_scriptServices.IsTutorialActionAllowed(kTutorialEvade))
        return false;
    return !m_evadeInput.BlocksAt(FrameClock::GameTime());
}

bool CMyPlayer::ActionEvade(uint8_t direction)
{
    if (!IsCanEvade()) return false;
    m_evadeInput.SetMark(0.0f);
    if (!Stance().GetBattlePose() || !CanStartEvadeSkill()) return false;
    CMySkillList& skills = CMySkillList::GetInstance();
    uint8_t kind = LocalPlayerAttackInput::kActionKindEvade;
    uint8_t speedCode = kSpeedCodeEvade;
    if (IsHitDown() && m_sKnockDownPhase == kLying)
    {
        kind = LocalPlayerAttackInput::kActionKindRecovery;
        speedCode = kSpeedCodeRecovery;
    }
    else if (IsCounterState())
    {
        kind = LocalPlayerAttackInput::kActionKindCounterEvade;
        speedCode = kSpeedCodeCounterEvade;
    }
    else if (IsFlying())
    {
        m_attackInput.ActionAttack(COptionManager::GetInstance().GetKeyOption().GetKeyCode(CKeyOption::kEvade), 1, 0);
        return true;
    }
    const uint32_t skillId =
        m_attackInput.GetClassActionSkillId(kind, kind == LocalPlayerAttackInput::kActionKindEvade && IsFlying(), 0);
    const tb_Skill* row = skillId ? GameTableManager::GetInstance()->FindSkill(skillId) : nullptr;
    if (skills.GetActionGrade(kind) == 0 || !row || skills.CheckUseSkill(*this, *row, true, true) != 0) return false;
    m_attackInput.UpdateFacing(1, nullptr, 0);
    CPacketParser::ClientSocket().send_eSUB_CMD_BATTLE_SUB6(*this, static_cast<int32_t>(skillId));
    const auto code = static_cast<uint8_t>(direction + speedCode);
    if (kind == LocalPlayerAttackInput::kActionKindRecovery)
        StartRoll(COptionManager::GetInstance().GetCameraControlMode() == 0 ? code : 0);
    else
        StartEvade(code, kind == LocalPlayerAttackInput::kActionKindCounterEvade);
    CurrentAction().SetCurAction(row);
    m_attackInput.SetComboStep(0);
    m_evadeInput.SetStartPosition(GetPosition());
    if (Interaction().IsRunning()) CancelInteraction();
    skills.StartSkillCoolTime(row, 0);
    m_sKnockDownPhase = kEvading;
    m_fDownTime = 0.0f;
    hkvVec3 target = GetPosition();
    const uint8_t mask = m_moveInput.GetMoveKeyMask();
    const hkvVec3 view = FlatViewDirection(*this);
    if (mask & LocalPlayerMoveInput::kKeyUp) target += view * kKeyTargetDistance;
    if (mask & LocalPlayerMoveInput::kKeyDown) target -= view * kKeyTargetDistance;
    if (mask & LocalPlayerMoveInput::kKeyLeft) target += TurnedAboutUp(view, 90.0f) * kKeyTargetDistance;
    if (mask & LocalPlayerMoveInput::kKeyRight) target += TurnedAboutUp(view, -90.0f) * kKeyTargetDistance;
    if (mask != 0) SetDirectionTo(target);
    SetYaw(Turn().GetDestYaw());
    CPacketParser::ClientSocket().SendMove(*this, target.x, target.y, code, 0, 0);
    ResetClicks();
    if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera()) camera->EnableCameraInput(true);
    return true;
}

void CMyPlayer::ActionDash(int32_t keyCode)
{
    CMySkillList& skills = CMySkillList::GetInstance();
    if (skills.GetActionGrade(LocalPlayerAttackInput::kActionKindDash) == 0 ||
        !m_scriptServices.IsTutorialActionAllowed(kTutorialDash) || IsDashJumpMotionType(m_sMotion) ||
        (CPacketParser::GetInstance().IsInMaze() && GameWorldManager::GetInstance().IsInMazeOfType(kNoDashMazeType)) ||
        !IsCanJump())
        return;
    const uint32_t skillId = m_attackInput.GetClassActionSkillId(LocalPlayerAttackInput::kActionKindDash, false, 0);
    const tb_Skill* row = skillId ? GameTableManager::GetInstance()->FindSkill(skillId) : nullptr;
    if (!row || skills.CheckUseSkill(*this, *row, true, false) != 0) return;
    if (Interaction().IsRunning()) CancelInteraction();
    const hkvVec3 toTarget = GetMoveKeyTarget(keyCode) - GetPosition();
    if (toTarget.x != 0.0f || toTarget.y != 0.0f)
    {
        Turn().SetDestYaw(GetYawFromVector(hkvVec3(toTarget.x, toTarget.y, 0.0f)));
        SetYaw(Turn().GetDestYaw());
    }
    CurrentAction().SetCurAction(row);
    m_attackInput.SetComboStep(0);
    m_evadeInput.SetDashKey(keyCode);
    CDebugLog::GetInstance()->ShowLog(1, "ActionDash>> skill(%u)", skillId);
    EndSlowMotionCharge(*this);
    StartDash();
    const hkvVec3 ahead = GetPosition() + CharacterTurn::GetFrontDirection(*this) * GetMoveSpeed();
    SetMovePosition(ahead.x, ahead.y);
    if (CPacketParser::GetInstance().IsInMaze())
        CPacketParser::ClientSocket().SendMove(*this, ahead.x, ahead.y, kSpeedCodeDash, 0, 0);
    else
        m_moveReport.ChangePendingStartSpeed(kSpeedCodeDash);
    ResetClicks();
}

void CMyPlayer::ActionTargetChange()
{
    const uint32_t previous = GetTargetID();
    SetTargetID(kNoObjectID);
    float nearest = kTargetChangeRange;
    CMonster* chosen = nullptr;
    if (const CObjectMng* objects = CObjectMng::GetInstance())
        for (const auto& [id, monster] : objects->GetMonsters())
        {
            if (!monster || IsAlly(monster.GetPtr())) continue;
            const float distance = GetDistanceTo(monster->GetPosition());
            if (distance < nearest)
            {
                nearest = distance;
                chosen = monster.GetPtr();
            }
        }
    if (chosen)
    {
        SetTargetID(chosen->GetID());
        m_picking.SetPickedMover(chosen);
    }
    if (CKeyboardBuffer* buffer = CKeyboardBuffer::Get()) buffer->ResetClick();
    if (GetTargetID() != previous) CPacketParser::ClientSocket().SendTargetChange(static_cast<int32_t>(GetTargetID()));
}

// After a warp: the camera turns to look along the given yaw from behind the player, and the player with it.
void CMyPlayer::ResetCameraBehind(float yaw)
{
    CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    auto* lookAt = camera ? camera->GetModifierAs<CameraLookAtInputModifier>(CAMERA_MODIFIER_LOOKAT_INPUT) : nullptr;
    if (!lookAt) return;
    float behind = yaw + 180.0f;
    if (behind > 180.0f) behind -= 360.0f;
    lookAt->SetYaw(behind);
    m_moveInput.RequestTurn();
    m_attackInput.UpdateFacing(0, nullptr, 0);
}
