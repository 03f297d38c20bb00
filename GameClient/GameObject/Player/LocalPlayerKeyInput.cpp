// The local player's keys: the gate that refuses input, what each press, release and double press of a binding
// starts, and the direction-key questions the actions share.
// The local player's pre-input: an attack or skill key pressed while an action runs is recorded in the keyboard
// buffer's click and replayed once the running action's extra-input window lets a follow-up start.
// The attack keys while a skill runs: a charging skill takes "DefaultAttack" as its release, a skill that waits
// for "SpecialAttack" takes it, and a skill whose action offers linked animations plays the next one of the key's
// list, at once or, inside a linked animation, once the frame finds the window's execution point.
#include "GameClient/GameObject/Player/LocalPlayerKeyInput.h"

#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Action/VAnimationInfo.h"
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerQuickActions.h"
#include "GameClient/Manager/CKeyOption.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/CKeyboardBuffer.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
constexpr int32_t kNoModifier = 127;
constexpr int32_t kShowWeaponMazeType = 6;
constexpr int32_t kReplyKey = 209;
// The facing byte of a skill that lets the player take no side steps while it runs.
constexpr uint8_t kSkillFacingNoSideSteps = 2;
constexpr int32_t kLeftShift = 129;

int32_t ModifierState()
{
    return LocalPlayerKeyInput::IsKeyHeld(CKeyOption::kModifierKey) ? CKeyOption::kModifierKey : kNoModifier;
}

void ResetClick()
{
    if (CKeyboardBuffer* buffer = CKeyboardBuffer::Get()) buffer->ResetClick();
}

bool IsDirectionKey(int32_t keyCode)
{
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    return keys.IsKeyFor(CKeyOption::kUp, keyCode) || keys.IsKeyFor(CKeyOption::kDown, keyCode) ||
           keys.IsKeyFor(CKeyOption::kLeft, keyCode) || keys.IsKeyFor(CKeyOption::kRight, keyCode);
}

// While the navigation offers a next skill, its own key stands for the navigated row's skill key: the row, or -1
// when the key is not redirected.
int32_t NaviRedirectRow(int32_t keyCode, float naviTime)
{
    if (naviTime <= 0.0f || !COptionManager::GetInstance().GetKeyOption().IsKeyFor(CKeyOption::kNaviSkill, keyCode))
        return -1;
    const int32_t row = CMySkillList::GetInstance().GetNaviRow();
    return row < CKeyOption::kUseSkillCount ? row : -1;
}

// The keys a rider of a public transport may not use: they are taken and do nothing.
bool IsBlockedOnTransport(int32_t keyCode)
{
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    for (int32_t action : {CKeyOption::kSupporterQuick, CKeyOption::kJump, CKeyOption::kSetTarget,
                           CKeyOption::kPickupItem, CKeyOption::kShowWeapon})
        if (keys.IsKeyFor(action, keyCode)) return true;
    const int32_t modifier = ModifierState();
    return keys.IsAttackKey(keyCode) || keys.GetUseSkillIndex(keyCode, modifier) >= 0 ||
           keys.IsBreakSkillKey(keyCode, modifier) || keys.GetUseAkashicIndex(keyCode, modifier) >= 0;
}

int32_t OnDirectionKeyDoublePress(CMyPlayer& player, int32_t keyCode)
{
    if (CPacketParser::GetInstance().IsInMaze() && COptionManager::GetInstance().IsEvadeFromMoveKey() &&
        player.Stance().GetBattlePose() && player.CanStartEvadeSkill())
    {
        player.ActionEvade(0);
        player.EvadeInput().RememberKey(keyCode);
    }
    else
    {
        player.ActionDash(keyCode);
    }
    return 1;
}

int32_t OnKeyDoublePress(CMyPlayer& player, int32_t keyCode)
{
    if (player.GetPublicTransportPath()) return 0;
    if (COptionManager::GetInstance().GetKeyOption().IsKeyFor(CKeyOption::kDefaultAttack, keyCode))
    {
        player.AttackInput().TakePendingAttack(LocalPlayerAttackInput::kModeDoublePress);
        return 1;
    }
    if (IsDirectionKey(keyCode)) return OnDirectionKeyDoublePress(player, keyCode);
    return 1;
}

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
    uint8_t kind = player.AttackInput().GetAttackKind(keyCode);
    const bool air = player.AttackInput().IsAirAttackVariant(kind);
    uint8_t step = 0;
    const tb_Skill* row =
        LocalPlayerAttackInput::FindSkillRow(player.AttackInput().GetNextAttackSkillId(keyCode, step, kind, air));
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
    if (!dashAttackRuns && !airSpecialRuns) player.AttackInput().ActionAttack(keyCode, 0, 0);
    return true;
}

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
    if (!player.ExtraInput().PlayExtraInput(true, firstKey)) return false;
    player.AttackInput().ApplySkillFacing(player.CurrentAction().GetCurAction(), facing);
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_BATTLE_SUB74(player, player.ExtraInput().GetAnimation());
    return true;
}
} // namespace

// Whether the keyboard buffer holds the key down; false without a buffer.
bool LocalPlayerKeyInput::IsKeyHeld(int32_t keyCode)
{
    const CKeyboardBuffer* buffer = CKeyboardBuffer::Get();
    return buffer && buffer->IsKeyHeld(keyCode);
}

// A skill key takes the player out of the interface's pointer mode.
void LocalPlayerKeyInput::LeaveInterfacePointerMode()
{
    if (InGamePanel_cl* panel = GetInGamePanel(); panel && panel->IsUIMode()) panel->ToggleUIMode(false);
}

// A key event of the play scene's dispatcher (states 0 press, 1 release, 2 double press, 3 quick release):
// 1 when taken or needing nothing more, 0 when refused or unknown.
int32_t LocalPlayerKeyInput::InputProcess(int32_t keyCode, int32_t state)
{
    // The test client's Esc leaves the win pose once its motion and its camera have ended.
    if (CGeneral::IsTestClient() && keyCode == CKeyboardBuffer::kKeyCodeEsc && m_owner.WinPose().IsRunning() &&
        !m_owner.IsPlayingWinPose())
    {
        m_owner.EndWinPose();
        return 0;
    }
    const CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    if (!m_owner.InputLock().IsInputEnabled() || m_owner.GestureRequest().IsWaiting() ||
        m_owner.Status().WorldState().IsItemProcessLocked() ||
        m_owner.FurnitureUse().GetUsedRoomItemId() != PlayerFurnitureUse::kNoRoomItem ||
        (camera && camera->m_iCameraMode == CAMERA_MODE_DIRECTED))
        return 0;
    switch (state)
    {
    case CKeyboardBuffer::kKeyStatePress:
        return OnKeyPress(keyCode);
    case CKeyboardBuffer::kKeyStateRelease:
        return OnKeyRelease(keyCode);
    case CKeyboardBuffer::kKeyStateSecondPress:
        return OnKeyDoublePress(m_owner, keyCode);
    default:
        return 1;
    }
}

int32_t LocalPlayerKeyInput::OnKeyPress(int32_t keyCode)
{
    if (keyCode == VMouseButton::kKeyCodes[VMouseButton::kLeft] && m_owner.IsStatus(OBJ_STATUS_DEATH)) return 1;
    if (m_owner.Interaction().IsRunning()) return 0;
    // Shift+R answers the next whisper partner while the chat input is closed.
    if (keyCode == kReplyKey && IsKeyHeld(kLeftShift))
        if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
            chat && !chat->IsWriteMode() && chat->ReplyToWhisper())
            return 1;
    const int32_t naviRow = NaviRedirectRow(keyCode, m_owner.SkillStart().GetSkillNaviTime());
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    if (naviRow >= 0) keyCode = keys.GetUseSkillKey(naviRow);
    if (m_owner.GetPublicTransportPath() && (naviRow >= 0 || IsBlockedOnTransport(keyCode))) return 1;
    if (naviRow >= 0) return OnSkillKeyPress(keyCode, naviRow, false);
    const int32_t modifier = ModifierState();
    if (keys.IsKeyFor(CKeyOption::kJump, keyCode))
    {
        m_owner.ActionJump();
        return 1;
    }
    if (keys.IsKeyFor(CKeyOption::kPickupItem, keyCode))
    {
        m_owner.Nearby().ActionPickup(nullptr);
        return 1;
    }
    if (keys.IsKeyFor(CKeyOption::kShowWeapon, keyCode))
    {
        const bool mazeAllows = !CPacketParser::GetInstance().IsInMaze() || CGeneral::IsTestClient() ||
                                GameWorldManager::GetInstance().IsInMazeOfType(kShowWeaponMazeType);
        const bool drawing =
            m_owner.GetMotionType() == eMotion_BattleToNormal || m_owner.GetMotionType() == eMotion_NormalToBattle;
        if (mazeAllows && !drawing && !IsJumpMotionType(m_owner.GetMotionType()) && m_owner.IsEquip(0))
            m_owner.ChangeBattlePose(m_owner.Stance().GetBattlePose() ? 0 : 1, 1);
        return 1;
    }
    if (keys.IsKeyFor(CKeyOption::kSupporterQuick, keyCode))
    {
        if (InGamePanel_cl* panel = GetInGamePanel()) panel->SummonNextHelper();
        return 1;
    }
    if (keys.IsKeyFor(CKeyOption::kSupporterRelease, keyCode))
    {
        if (CGeneral::GetInstance()->GetFeatureSwitch(CGeneral::kHelperFeatureSwitch))
            m_owner.RequestReleaseAllHelpers();
        return 1;
    }
    if (keys.IsKeyFor(CKeyOption::kSetTarget, keyCode))
    {
        m_owner.LockOn().SetTargetLock(!m_owner.LockOn().IsOn());
        return 1;
    }
    if (keys.IsAttackKey(keyCode)) return OnAttackKeyPress(keyCode);
    if (const int32_t slot = keys.GetUseSkillIndex(keyCode, modifier); slot >= 0)
        return OnSkillKeyPress(keyCode, slot, false);
    if (keys.IsBreakSkillKey(keyCode, modifier)) return OnSkillKeyPress(keyCode, -1, true);
    if (const int32_t card = keys.GetUseAkashicIndex(keyCode, modifier); card >= 0)
    {
        m_owner.QuickActions().ActionAkashic(card);
        return 1;
    }
    if (const int32_t item = keys.GetUseItemIndex(keyCode, modifier); item >= 0)
    {
        LocalPlayerQuickActions::ActionUseQuickItem(item);
        return 1;
    }
    if (keys.IsKeyFor(CKeyOption::kAutoRun, keyCode))
    {
        m_owner.MoveInput().ToggleAutoRun();
        return 1;
    }
    if (IsDirectionKey(keyCode))
    {
        // A direction key walks out of a gesture's pose.
        m_owner.Gesture().ReleasePose();
        if (m_owner.InputWindow().Has(LocalPlayerInputWindow::kInputMove)) m_owner.ResumeMovementMotion();
        return 1;
    }
    return 0;
}

int32_t LocalPlayerKeyInput::OnAttackKeyPress(int32_t keyCode)
{
    if (!m_owner.AttackInput().IsEnabled())
    {
        CDebugLog::GetInstance()->ShowLog(0, "Can't attack>> GetEnableAttackInputProcess is false");
        return 0;
    }
    const InGamePanel_cl* panel = GetInGamePanel();
    if (panel && panel->Icons().IsDraggingIcon(false))
    {
        CDebugLog::GetInstance()->ShowLog(0, "Can't attack>> DraggingItem");
        return 0;
    }
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    const bool special = keys.IsKeyFor(CKeyOption::kSpecialAttack, keyCode);
    if (special) m_owner.AttackInput().TakePendingAttack(LocalPlayerAttackInput::kModeSpecialAttack);
    const bool chain = IsAttackChainOpen();
    if (m_owner.InputWindow().Has(LocalPlayerInputWindow::kInputAttack) &&
        m_owner.Divergence().GetActionType(m_owner.CurrentAction().GetCurAction()) != 10)
    {
        m_owner.AttackInput().ActionAttack(keyCode, chain, 0);
        ResetClick();
        return 1;
    }
    if (const int32_t taken = OnChargingSkillAttackKey(keyCode); taken >= 0) return taken;
    const bool linkKey = keys.IsKeyFor(CKeyOption::kDefaultAttack, keyCode) || special;
    if (m_owner.CurrentAction().GetCurAction() && linkKey && m_owner.ExtraInput().IsOpen())
        return OnLinkedAttackKey(keyCode);
    if (m_owner.IsStatus(OBJ_STATUS_ATTACK))
    {
        if (CanPreInput(keyCode)) StorePreInput(keyCode);
        return 1;
    }
    if (m_owner.IsStatus(OBJ_STATUS_EVADE) && !m_owner.InputWindow().Has(LocalPlayerInputWindow::kInputAttack))
        return 1;
    m_owner.AttackInput().ActionAttack(keyCode, chain, 0);
    ResetClick();
    return 1;
}

// While an action runs a skill key waits for the action's extra-input window: pressed before its execution
// point it is kept as pre-input, after it the skill starts.
int32_t LocalPlayerKeyInput::OnSkillKeyPress(int32_t keyCode, int32_t slot, bool breakSkill)
{
    const auto use = [&]
    { breakSkill ? m_owner.SkillStart().ActionBreakSkill() : m_owner.SkillStart().ActionSkill(slot); };
    if (!breakSkill && m_owner.InputWindow().Has(LocalPlayerInputWindow::kInputSkill))
    {
        use();
        return 1;
    }
    if (!m_owner.IsStatus(OBJ_STATUS_ATTACK) && !m_owner.IsStatus(OBJ_STATUS_EVADE))
    {
        use();
        return 1;
    }
    if (!breakSkill && LocalPlayerSkillStart::IsSkillKind18(slot))
    {
        if (CanPreInput(keyCode)) use();
        return 1;
    }
    if (!CanPreInput(keyCode) || !IsCurrentExtraInputOpen()) return 1;
    if (IsCurrentExtraInputExecutable())
        use();
    else
        StorePreInput(keyCode);
    return 1;
}

// The quick-slot index of a "UseSkill" binding under the held modifier; -1 for other keys.
int32_t LocalPlayerKeyInput::GetSkillSlotOfKey(int32_t keyCode)
{
    return COptionManager::GetInstance().GetKeyOption().GetUseSkillIndex(keyCode, ModifierState());
}

bool LocalPlayerKeyInput::IsBreakSkillKeyNow(int32_t keyCode)
{
    return COptionManager::GetInstance().GetKeyOption().IsBreakSkillKey(keyCode, ModifierState());
}

int32_t LocalPlayerKeyInput::OnKeyRelease(int32_t keyCode)
{
    if (m_owner.GetPublicTransportPath()) return 0;
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    if (keys.IsKeyFor(CKeyOption::kDefaultAttack, keyCode)) m_owner.AttackInput().CountDefaultAttackRelease();
    if (const int32_t taken = OnChargingSkillAttackRelease(keyCode); taken >= 0) return taken;
    if (m_owner.AttackInput().GetHeldSkillKey() != 0 && keyCode == m_owner.AttackInput().GetHeldSkillKey())
    {
        m_owner.EndSkillCharge(0);
        return 1;
    }
    if (keys.IsKeyFor(CKeyOption::kTurnAround, keyCode))
    {
        const bool turning = m_owner.GetMotionType() >= 12 && m_owner.GetMotionType() <= 14;
        if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
            camera && !turning && !m_owner.CurrentAction().GetCurAction())
            camera->ReturnCameraBehind();
        return 1;
    }
    if (keyCode == VMouseButton::kKeyCodes[VMouseButton::kLeft] || keys.IsKeyFor(CKeyOption::kPickupItem, keyCode))
        if (m_owner.Interaction().IsRunning()) m_owner.CancelInteraction();
    m_owner.EvadeInput().ReleaseKey(keyCode);
    return 1;
}

bool LocalPlayerKeyInput::IsAttackChainOpen() const
{
    const IVTimer* timer = Vision::GetTimer();
    return timer && timer->GetTime() <= m_owner.AttackInput().GetChainDeadline();
}

// ---- direction keys ----

bool LocalPlayerKeyInput::IsMoveKeyHeld()
{
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    for (int32_t action : {CKeyOption::kUp, CKeyOption::kDown, CKeyOption::kLeft, CKeyOption::kRight})
        if (IsKeyHeld(keys.GetKeyCode(action))) return true;
    return false;
}

// The key code of the held attack binding ("DefaultAttack", "SpecialAttack", "SubWeaponAttack"); 0 for none.
int32_t LocalPlayerKeyInput::GetHeldAttackKey()
{
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    for (int32_t action : {CKeyOption::kDefaultAttack, CKeyOption::kSpecialAttack, CKeyOption::kSubWeaponAttack})
        if (IsKeyHeld(keys.GetKeyCode(action))) return keys.GetKeyCode(action);
    return 0;
}

// The key code of the first held "UseSkill" binding with the modifier state; 0 for none.
int32_t LocalPlayerKeyInput::GetHeldSkillKey()
{
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    const int32_t modifier = ModifierState();
    for (int32_t slot = 0; slot < CKeyOption::kUseSkillCount; ++slot)
    {
        const int32_t action = CKeyOption::kFirstUseSkill + slot;
        if (IsKeyHeld(keys.GetKeyCode(action)) && keys.GetModifierCode(action) == modifier)
            return keys.GetKeyCode(action);
    }
    return 0;
}

void LocalPlayerKeyInput::UpdateMoveDirType(uint8_t force)
{
    const uint8_t mask = m_owner.MoveInput().GetMoveKeyMask();
    const COptionManager& options = COptionManager::GetInstance();
    const bool facesCamera = options.GetCameraControlMode() != 0 && !options.IsCameraLookAtToAttack();
    // A skill whose facing byte is 2 takes no side steps.
    const tb_Skill* action = m_owner.CurrentAction().GetCurAction();
    const bool noSideSteps = action && action->facingModeAlt == kSkillFacingNoSideSteps;
    uint8_t type = 0;
    if (force || !(facesCamera || !m_owner.IsStatus(OBJ_STATUS_ATTACK) || noSideSteps))
    {
        if (mask & LocalPlayerMoveInput::kKeyDown)
            type = 3;
        else if (mask & LocalPlayerMoveInput::kKeyLeft)
            type = 1;
        else if (mask & LocalPlayerMoveInput::kKeyRight)
            type = 2;
    }
    m_owner.m_byMoveDirType = type;
    // A rider's mount runs the way its rider's keys point.
    if (CMonster* mount = m_owner.GetRideMonster()) mount->SetMoveDirType(type);
}

void LocalPlayerKeyInput::TurnToMoveKeys()
{
    const uint8_t mask = m_owner.MoveInput().GetMoveKeyMask();
    if (mask == 0) return;
    const CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    const hkvVec3 view = camera ? camera->GetViewDirection() : m_owner.GetDirection();
    float yaw = m_owner.GetYawFromVector(hkvVec3(view.x, view.y, 0.0f));
    const bool down = mask & LocalPlayerMoveInput::kKeyDown;
    const bool up = (mask & LocalPlayerMoveInput::kKeyUp) && !down;
    const bool left = mask & LocalPlayerMoveInput::kKeyLeft;
    const bool right = (mask & LocalPlayerMoveInput::kKeyRight) && !left;
    if (down)
        yaw += left ? 135.0f : right ? 225.0f : 180.0f;
    else if (up)
        yaw += left ? 45.0f : right ? -45.0f : 0.0f;
    else
        yaw += left ? 90.0f : right ? -90.0f : 0.0f;
    m_owner.SetYaw(yaw);
    m_owner.Turn().SetDestYaw(yaw);
}

const VAnimationInfo* LocalPlayerKeyInput::GetCurrentActionDesc()
{
    return m_owner.CurrentAction().GetCurAction()
               ? m_owner.ActionData().GetActionDesc(
                     m_owner, m_owner.Cast().GetAttackAnimName(*m_owner.CurrentAction().GetCurAction(),
                                                               m_owner.CurrentAction().GetStage()))
               : nullptr;
}

bool LocalPlayerKeyInput::IsCurrentExtraInputOpen()
{
    return m_owner.ActionData().IsInExtraInputWindow(m_owner, GetCurrentActionDesc(), m_owner.m_fAnimTime);
}

bool LocalPlayerKeyInput::IsCurrentExtraInputExecutable()
{
    return m_owner.ActionData().IsInExtraInputResumeWindow(m_owner, GetCurrentActionDesc(), m_owner.m_fAnimTime);
}

// The skill a key would start: the attack combo's next entry for an attack key, the quick slot's skill for a
// skill key.
uint32_t LocalPlayerKeyInput::GetPreInputSkillId(int32_t keyCode)
{
    if (const int32_t slot = GetSkillSlotOfKey(keyCode); slot >= 0)
        return static_cast<uint32_t>(CMySkillList::GetInstance().GetUsableRowSkill(slot, 0));
    uint8_t kind = m_owner.AttackInput().GetAttackKind(keyCode);
    const bool air = m_owner.AttackInput().IsAirAttackVariant(kind);
    const bool sameAttack = COptionManager::GetInstance().GetKeyOption().IsAttackKey(keyCode) &&
                            kind == m_owner.AttackInput().GetLastAttackKind() &&
                            (air ? 1 : 0) == m_owner.AttackInput().GetLastAirVariant();
    uint8_t step = sameAttack ? m_owner.AttackInput().GetComboStep() : 0;
    return m_owner.AttackInput().GetNextAttackSkillId(keyCode, step, kind, air);
}

// Whether the key's skill may follow the running one: its skill category is not below the running skill's.
bool LocalPlayerKeyInput::CanPreInput(int32_t keyCode)
{
    if (!m_owner.CurrentAction().GetCurAction()) return false;
    const tb_Skill* next = LocalPlayerAttackInput::FindSkillRow(GetPreInputSkillId(keyCode));
    return next && next->upperBodyClass >= m_owner.CurrentAction().GetCurAction()->upperBodyClass;
}

// Pre-input: a key pressed while an action runs is kept in the keyboard buffer's click when the running
// action's extra-input window is open, and the frame replays it once the window's execution point is reached.
void LocalPlayerKeyInput::StorePreInput(int32_t keyCode)
{
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    if (keys.IsKeyFor(CKeyOption::kSpecialAttack, keyCode) && StartStanceAttack(m_owner, keyCode)) return;
    const bool attackKey = keys.IsAttackKey(keyCode);
    if (IsCurrentExtraInputOpen())
    {
        if (attackKey)
        {
            const uint8_t kind = m_owner.AttackInput().GetAttackKind(keyCode);
            const uint8_t air = m_owner.AttackInput().IsAirAttackVariant(kind) ? 1 : 0;
            if (kind != m_owner.AttackInput().GetLastAttackKind() &&
                (kind >= LocalPlayerAttackInput::kActionKindEvade || air != m_owner.AttackInput().GetLastAirVariant()))
                return;
            if (kind == m_owner.AttackInput().GetLastAttackKind() &&
                (kind == LocalPlayerAttackInput::kAttackKindSpecial ||
                 kind == LocalPlayerAttackInput::kAttackKindSubWeapon) &&
                air && m_owner.AttackInput().GetComboStep() == 0)
                return;
            RecordClick(keyCode, kClickAttack);
        }
        else if (GetSkillSlotOfKey(keyCode) >= 0 || IsBreakSkillKeyNow(keyCode))
        {
            RecordClick(keyCode, kClickSkill);
        }
        return;
    }
    if (attackKey && m_owner.AttackInput().GetAttackKind(keyCode) == LocalPlayerAttackInput::kAttackKindDefault &&
        m_owner.InputWindow().GetFlags() > 1)
    {
        m_owner.AttackInput().ActionAttack(keyCode, 0, 0);
        m_owner.InputWindow().SetFlags(0);
    }
}

// The key of the click runs the action it stands for: an attack key with its chain, a skill key its slot's skill,
// the break-skill key the break skill.
void LocalPlayerKeyInput::RunPreInputKey(int32_t keyCode, uint8_t chain)
{
    if (COptionManager::GetInstance().GetKeyOption().IsAttackKey(keyCode))
        m_owner.AttackInput().ActionAttack(keyCode, chain, 0);
    else if (const int32_t slot = GetSkillSlotOfKey(keyCode); slot >= 0)
        m_owner.SkillStart().ActionSkill(slot);
    else if (IsBreakSkillKeyNow(keyCode))
        m_owner.SkillStart().ActionBreakSkill();
}

void LocalPlayerKeyInput::CheckPreAttackKey()
{
    const CKeyboardBuffer* buffer = CKeyboardBuffer::Get();
    if (!buffer) return;
    const int32_t keyCode = buffer->GetClickKey();
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    if (keyCode == 0)
    {
        const int32_t defaultAttack = keys.GetKeyCode(CKeyOption::kDefaultAttack);
        if (m_owner.GetMotionType() == eMotion_Stand && !m_owner.CurrentAction().GetCurAction())
        {
            if (IsKeyHeld(defaultAttack)) InputProcess(defaultAttack, CKeyboardBuffer::kKeyStatePress);
        }
        else if (m_owner.Stance().GetBattlePose() && m_owner.CurrentAction().GetCurAction() &&
                 IsCurrentExtraInputOpen())
        {
            if (const int32_t held = GetHeldAttackKey(); held != 0) StorePreInput(held);
        }
        return;
    }
    if (keys.IsAttackKey(keyCode))
    {
        const uint8_t kind = m_owner.AttackInput().GetAttackKind(keyCode);
        const uint8_t air = m_owner.AttackInput().IsAirAttackVariant(kind) ? 1 : 0;
        if (kind != m_owner.AttackInput().GetLastAttackKind() && air != m_owner.AttackInput().GetLastAirVariant())
        {
            ForgetClick();
            return;
        }
    }
    if (m_owner.Stance().GetBattlePose() || m_owner.IsStatus(OBJ_STATUS_EVADE))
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

// The attack key while the running skill charges, steers or waits for its release; -1 when the key is not
// taken by the running skill.
int32_t LocalPlayerKeyInput::OnChargingSkillAttackKey(int32_t keyCode)
{
    if (!m_owner.CurrentAction().GetCurAction()) return -1;
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    const uint8_t type = m_owner.Divergence().GetActionType(m_owner.CurrentAction().GetCurAction());
    const bool chargeable = m_owner.CurrentAction().GetStageLayout() >= kLayoutWithHold;
    if (chargeable && keys.IsKeyFor(CKeyOption::kDefaultAttack, keyCode))
    {
        m_owner.Charge().SetHeld(1);
        if (m_owner.CurrentAction().GetStage() != CharacterAction::kStageRelease || IsReleaseChargeType(type))
            return -1;
        if (type == LocalPlayerMarking::kMarkingActionType)
        {
            m_owner.FinishTargetMarking();
            return 1;
        }
        ReportChargeState(m_owner, kChargeReleased);
        m_owner.ClearMotion();
        return 1;
    }
    if (type == kActionTypeSpecialRelease && keys.IsKeyFor(CKeyOption::kSpecialAttack, keyCode) &&
        m_owner.CurrentAction().GetStage() != CharacterAction::kStageEnd &&
        m_owner.InputWindow().Has(LocalPlayerInputWindow::kInputAttack))
    {
        m_owner.Charge().SetHeld(1);
        ReportChargeState(m_owner, kChargeReleased);
        m_owner.ClearMotion();
        return 1;
    }
    return -1;
}

// The attack key let go while the running skill charges: the charging input ends, and a hold that waits for
// the release ends too (the server hears of it); -1 when the release is not the running skill's.
int32_t LocalPlayerKeyInput::OnChargingSkillAttackRelease(int32_t keyCode)
{
    if (!m_owner.CurrentAction().GetCurAction()) return -1;
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    const uint8_t type = m_owner.Divergence().GetActionType(m_owner.CurrentAction().GetCurAction());
    const bool chargeable = m_owner.CurrentAction().GetStageLayout() >= kLayoutWithHold;
    if (chargeable && type != LocalPlayerMarking::kMarkingActionType &&
        keys.IsKeyFor(CKeyOption::kDefaultAttack, keyCode))
    {
        m_owner.Charge().SetHeld(0);
        if (!m_owner.CurrentAction().IsInStage(CharacterAction::kStageHold) ||
            m_owner.CurrentAction().GetStageLayout() != kLayoutHoldToRelease)
            return -1;
        ReportChargeState(m_owner, kChargeLetGo);
        m_owner.ClearMotion();
        return 1;
    }
    if (type == kActionTypeSpecialRelease && keys.IsKeyFor(CKeyOption::kSpecialAttack, keyCode) &&
        m_owner.CurrentAction().GetStage() == CharacterAction::kStageHold)
    {
        m_owner.Charge().SetHeld(0);
        ReportChargeState(m_owner, kChargeLetGo);
        m_owner.ClearMotion();
        return 1;
    }
    return -1;
}

// The attack key while the running skill offers linked attacks: it arms the key inside a linked animation,
// else starts the next linked animation at once.
int32_t LocalPlayerKeyInput::OnLinkedAttackKey(int32_t keyCode)
{
    const uint8_t layout = m_owner.CurrentAction().GetStageLayout();
    const bool chargeAllows =
        layout == kLayoutEndOnly ||
        (layout >= kLayoutWithHold && m_owner.CurrentAction().IsInStage(CharacterAction::kStageHold));
    if (!chargeAllows) return 1;
    if (m_owner.ExtraInput().IsExtraInputAnimation())
    {
        ArmLinkedAttackKey(keyCode);
        return 1;
    }
    const SubordinationComboTrigger* block = m_owner.ExtraInput().GetBlock();
    const uint8_t facing = block ? block->m_aByte[kSkipEndByte] : 0;
    const bool firstKey = COptionManager::GetInstance().GetKeyOption().IsKeyFor(CKeyOption::kDefaultAttack, keyCode);
    if (StartLinkedAttack(m_owner, firstKey, facing))
        if (CKeyboardBuffer* buffer = CKeyboardBuffer::Get()) buffer->ResetSecondClick();
    return 1;
}

// Linked attacks: an attack key pressed inside the running action's extra-input window is held in the
// keyboard buffer, and the frame plays the action's next linked animation for it and tells the server.
void LocalPlayerKeyInput::ArmLinkedAttackKey(int32_t keyCode)
{
    CKeyboardBuffer* buffer = CKeyboardBuffer::Get();
    if (buffer && COptionManager::GetInstance().GetKeyOption().IsAttackKey(keyCode) && IsCurrentExtraInputOpen())
        buffer->RecordSecondClick(keyCode);
}

// The armed key waits for the window's execution point while the action acts on the ground; once past that
// point it is spent whether or not a linked animation follows.
void LocalPlayerKeyInput::CheckLinkedAttackInput()
{
    CKeyboardBuffer* buffer = CKeyboardBuffer::Get();
    const IVTimer* timer = Vision::GetTimer();
    if (!buffer || !timer || m_owner.CurrentAction().GetEndTime() - timer->GetTime() <= 0.0f ||
        m_owner.CurrentAction().GetStageLayout() == kActionStateSkipsLinks)
        return;
    const int32_t keyCode = buffer->GetSecondClickValue();
    if (keyCode == 0) return;
    if (m_owner.IsStatus(OBJ_STATUS_ATTACK) && !IsCurrentExtraInputExecutable()) return;
    buffer->ResetSecondClick();
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    if (keys.IsAttackKey(keyCode)) StartLinkedAttack(m_owner, keys.IsKeyFor(CKeyOption::kDefaultAttack, keyCode), 0);
}

// The hold attack: while the running action's hold window is open the frame watches its attack key, and when
// the window ends the attack its hold chose plays next.
// The window's kind names the key it watches; when the window ends with a choice, the chosen attack is queued
// and the default attack plays it, as a press inside the combo's chain would.
void LocalPlayerKeyInput::UpdateHoldAttack()
{
    const IVTimer* timer = Vision::GetTimer();
    HoldAttackWindow& window = m_owner.AttackInput().HoldAttack();
    if (!window.IsOpen() || !timer) return;
    const float now = timer->GetTime();
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    const int32_t watched = window.GetKind() == HoldAttackWindow::kWatchSpecialAttack ? CKeyOption::kSpecialAttack
                                                                                      : CKeyOption::kDefaultAttack;
    const CKeyboardBuffer* buffer = CKeyboardBuffer::Get();
    window.Watch(buffer && buffer->IsKeyHeld(keys.GetKeyCode(watched)), now);
    if (!window.IsDue(now)) return;
    const int32_t chosen = window.Close();
    if (chosen <= 0) return;
    m_owner.AttackInput().QueueAttack(chosen);
    m_owner.AttackInput().ActionAttack(keys.GetKeyCode(CKeyOption::kDefaultAttack), 1, 0);
}
