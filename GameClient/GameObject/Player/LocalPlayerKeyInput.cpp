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
int32_t LocalPlayerKeyInput::InputProcess(CMyPlayer& player, int32_t keyCode, int32_t state)
{
    // The test client's Esc leaves the win pose once its motion and its camera have ended.
    if (CGeneral::IsTestClient() && keyCode == CKeyboardBuffer::kKeyCodeEsc && player.WinPose().IsRunning() &&
        !player.IsPlayingWinPose())
    {
        player.EndWinPose();
        return 0;
    }
    const CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    if (!player.InputLock().IsInputEnabled() || player.GestureRequest().IsWaiting() ||
        player.Status().WorldState().IsItemProcessLocked() ||
        player.FurnitureUse().GetUsedRoomItemId() != PlayerFurnitureUse::kNoRoomItem ||
        (camera && camera->m_iCameraMode == CAMERA_MODE_DIRECTED))
        return 0;
    switch (state)
    {
    case CKeyboardBuffer::kKeyStatePress:
        return OnKeyPress(player, keyCode);
    case CKeyboardBuffer::kKeyStateRelease:
        return OnKeyRelease(player, keyCode);
    case CKeyboardBuffer::kKeyStateSecondPress:
        return OnKeyDoublePress(player, keyCode);
    default:
        return 1;
    }
}

int32_t LocalPlayerKeyInput::OnKeyPress(CMyPlayer& player, int32_t keyCode)
{
    if (keyCode == VMouseButton::kKeyCodes[VMouseButton::kLeft] && player.IsStatus(OBJ_STATUS_DEATH)) return 1;
    if (player.Interaction().IsRunning()) return 0;
    // Shift+R answers the next whisper partner while the chat input is closed.
    if (keyCode == kReplyKey && IsKeyHeld(kLeftShift))
        if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
            chat && !chat->IsWriteMode() && chat->ReplyToWhisper())
            return 1;
    const int32_t naviRow = NaviRedirectRow(keyCode, player.SkillStart().GetSkillNaviTime());
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    if (naviRow >= 0) keyCode = keys.GetUseSkillKey(naviRow);
    if (player.GetPublicTransportPath() && (naviRow >= 0 || IsBlockedOnTransport(keyCode))) return 1;
    if (naviRow >= 0) return OnSkillKeyPress(player, keyCode, naviRow, false);
    const int32_t modifier = ModifierState();
    if (keys.IsKeyFor(CKeyOption::kJump, keyCode))
    {
        player.ActionJump();
        return 1;
    }
    if (keys.IsKeyFor(CKeyOption::kPickupItem, keyCode))
    {
        player.Nearby().ActionPickup(nullptr);
        return 1;
    }
    if (keys.IsKeyFor(CKeyOption::kShowWeapon, keyCode))
    {
        const bool mazeAllows = !CPacketParser::GetInstance().IsInMaze() || CGeneral::IsTestClient() ||
                                GameWorldManager::GetInstance().IsInMazeOfType(kShowWeaponMazeType);
        const bool drawing =
            player.GetMotionType() == eMotion_BattleToNormal || player.GetMotionType() == eMotion_NormalToBattle;
        if (mazeAllows && !drawing && !IsJumpMotionType(player.GetMotionType()) && player.IsEquip(0))
            player.ChangeBattlePose(player.Stance().GetBattlePose() ? 0 : 1, 1);
        return 1;
    }
    if (keys.IsKeyFor(CKeyOption::kSupporterQuick, keyCode)) return 1;
    if (keys.IsKeyFor(CKeyOption::kSupporterRelease, keyCode))
    {
        if (CGeneral::GetInstance()->GetFeatureSwitch(CGeneral::kHelperFeatureSwitch))
            player.RequestReleaseAllHelpers();
        return 1;
    }
    if (keys.IsKeyFor(CKeyOption::kSetTarget, keyCode))
    {
        player.LockOn().SetTargetLock(player, !player.LockOn().IsOn());
        return 1;
    }
    if (keys.IsAttackKey(keyCode)) return OnAttackKeyPress(player, keyCode);
    if (const int32_t slot = keys.GetUseSkillIndex(keyCode, modifier); slot >= 0)
        return OnSkillKeyPress(player, keyCode, slot, false);
    if (keys.IsBreakSkillKey(keyCode, modifier)) return OnSkillKeyPress(player, keyCode, -1, true);
    if (const int32_t card = keys.GetUseAkashicIndex(keyCode, modifier); card >= 0)
    {
        LocalPlayerQuickActions::ActionAkashic(player, card);
        return 1;
    }
    if (const int32_t item = keys.GetUseItemIndex(keyCode, modifier); item >= 0)
    {
        LocalPlayerQuickActions::ActionUseQuickItem(item);
        return 1;
    }
    if (keys.IsKeyFor(CKeyOption::kAutoRun, keyCode))
    {
        player.MoveInput().ToggleAutoRun();
        return 1;
    }
    if (IsDirectionKey(keyCode))
    {
        // A direction key walks out of a gesture's pose.
        player.Gesture().ReleasePose();
        if (player.InputWindow().Has(LocalPlayerInputWindow::kInputMove)) player.ResumeMovementMotion();
        return 1;
    }
    return 0;
}

int32_t LocalPlayerKeyInput::OnAttackKeyPress(CMyPlayer& player, int32_t keyCode)
{
    if (!player.AttackInput().IsEnabled())
    {
        CDebugLog::GetInstance()->ShowLog(0, "Can't attack>> GetEnableAttackInputProcess is false");
        return 0;
    }
    const InGamePanel_cl* panel = GetInGamePanel();
    if (panel && panel->IsDraggingIcon(false))
    {
        CDebugLog::GetInstance()->ShowLog(0, "Can't attack>> DraggingItem");
        return 0;
    }
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    const bool special = keys.IsKeyFor(CKeyOption::kSpecialAttack, keyCode);
    if (special) player.AttackInput().TakePendingAttack(LocalPlayerAttackInput::kModeSpecialAttack);
    const bool chain = IsAttackChainOpen(player);
    if (player.InputWindow().Has(LocalPlayerInputWindow::kInputAttack) &&
        player.Divergence().GetActionType(player.CurrentAction().GetCurAction()) != 10)
    {
        player.AttackInput().ActionAttack(keyCode, chain, 0);
        ResetClick();
        return 1;
    }
    if (const int32_t taken = OnChargingSkillAttackKey(player, keyCode); taken >= 0) return taken;
    const bool linkKey = keys.IsKeyFor(CKeyOption::kDefaultAttack, keyCode) || special;
    if (player.CurrentAction().GetCurAction() && linkKey && player.ExtraInput().IsOpen())
        return OnLinkedAttackKey(player, keyCode);
    if (player.IsStatus(OBJ_STATUS_ATTACK))
    {
        if (CanPreInput(player, keyCode)) StorePreInput(player, keyCode);
        return 1;
    }
    if (player.IsStatus(OBJ_STATUS_EVADE) && !player.InputWindow().Has(LocalPlayerInputWindow::kInputAttack)) return 1;
    player.AttackInput().ActionAttack(keyCode, chain, 0);
    ResetClick();
    return 1;
}

// While an action runs a skill key waits for the action's extra-input window: pressed before its execution
// point it is kept as pre-input, after it the skill starts.
int32_t LocalPlayerKeyInput::OnSkillKeyPress(CMyPlayer& player, int32_t keyCode, int32_t slot, bool breakSkill)
{
    const auto use = [&]
    { breakSkill ? player.SkillStart().ActionBreakSkill(player) : player.SkillStart().ActionSkill(player, slot); };
    if (!breakSkill && player.InputWindow().Has(LocalPlayerInputWindow::kInputSkill))
    {
        use();
        return 1;
    }
    if (!player.IsStatus(OBJ_STATUS_ATTACK) && !player.IsStatus(OBJ_STATUS_EVADE))
    {
        use();
        return 1;
    }
    if (!breakSkill && LocalPlayerSkillStart::IsSkillKind18(slot))
    {
        if (CanPreInput(player, keyCode)) use();
        return 1;
    }
    if (!CanPreInput(player, keyCode) || !IsCurrentExtraInputOpen(player)) return 1;
    if (IsCurrentExtraInputExecutable(player))
        use();
    else
        StorePreInput(player, keyCode);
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

int32_t LocalPlayerKeyInput::OnKeyRelease(CMyPlayer& player, int32_t keyCode)
{
    if (player.GetPublicTransportPath()) return 0;
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    if (keys.IsKeyFor(CKeyOption::kDefaultAttack, keyCode)) player.AttackInput().CountDefaultAttackRelease();
    if (const int32_t taken = OnChargingSkillAttackRelease(player, keyCode); taken >= 0) return taken;
    if (player.AttackInput().GetHeldSkillKey() != 0 && keyCode == player.AttackInput().GetHeldSkillKey())
    {
        player.EndSkillCharge(0);
        return 1;
    }
    if (keys.IsKeyFor(CKeyOption::kTurnAround, keyCode))
    {
        const bool turning = player.GetMotionType() >= 12 && player.GetMotionType() <= 14;
        if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
            camera && !turning && !player.CurrentAction().GetCurAction())
            camera->ReturnCameraBehind();
        return 1;
    }
    if (keyCode == VMouseButton::kKeyCodes[VMouseButton::kLeft] || keys.IsKeyFor(CKeyOption::kPickupItem, keyCode))
        if (player.Interaction().IsRunning()) player.CancelInteraction();
    player.EvadeInput().ReleaseKey(keyCode);
    return 1;
}

bool LocalPlayerKeyInput::IsAttackChainOpen(const CMyPlayer& player) const
{
    const IVTimer* timer = Vision::GetTimer();
    return timer && timer->GetTime() <= player.AttackInput().GetChainDeadline();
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

void LocalPlayerKeyInput::UpdateMoveDirType(CMyPlayer& player, uint8_t force)
{
    const uint8_t mask = player.MoveInput().GetMoveKeyMask(player);
    const COptionManager& options = COptionManager::GetInstance();
    const bool facesCamera = options.GetCameraControlMode() != 0 && !options.IsCameraLookAtToAttack();
    // A skill whose facing byte is 2 takes no side steps.
    const tb_Skill* action = player.CurrentAction().GetCurAction();
    const bool noSideSteps = action && action->facingModeAlt == kSkillFacingNoSideSteps;
    uint8_t type = 0;
    if (force || !(facesCamera || !player.IsStatus(OBJ_STATUS_ATTACK) || noSideSteps))
    {
        if (mask & LocalPlayerMoveInput::kKeyDown)
            type = 3;
        else if (mask & LocalPlayerMoveInput::kKeyLeft)
            type = 1;
        else if (mask & LocalPlayerMoveInput::kKeyRight)
            type = 2;
    }
    player.m_byMoveDirType = type;
    // A rider's mount runs the way its rider's keys point.
    if (CMonster* mount = player.GetRideMonster()) mount->SetMoveDirType(type);
}

void LocalPlayerKeyInput::TurnToMoveKeys(CMyPlayer& player)
{
    const uint8_t mask = player.MoveInput().GetMoveKeyMask(player);
    if (mask == 0) return;
    const CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    const hkvVec3 view = camera ? camera->GetViewDirection() : player.GetDirection();
    float yaw = player.GetYawFromVector(hkvVec3(view.x, view.y, 0.0f));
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
    player.SetYaw(yaw);
    player.Turn().SetDestYaw(yaw);
}

const VAnimationInfo* LocalPlayerKeyInput::GetCurrentActionDesc(CMyPlayer& player)
{
    return player.CurrentAction().GetCurAction()
               ? player.ActionData().GetActionDesc(
                     player, player.Cast().GetAttackAnimName(*player.CurrentAction().GetCurAction(),
                                                             player.CurrentAction().GetStage()))
               : nullptr;
}

bool LocalPlayerKeyInput::IsCurrentExtraInputOpen(CMyPlayer& player)
{
    return player.ActionData().IsInExtraInputWindow(player, GetCurrentActionDesc(player), player.m_fAnimTime);
}

bool LocalPlayerKeyInput::IsCurrentExtraInputExecutable(CMyPlayer& player)
{
    return player.ActionData().IsInExtraInputResumeWindow(player, GetCurrentActionDesc(player), player.m_fAnimTime);
}

// The skill a key would start: the attack combo's next entry for an attack key, the quick slot's skill for a
// skill key.
uint32_t LocalPlayerKeyInput::GetPreInputSkillId(CMyPlayer& player, int32_t keyCode)
{
    if (const int32_t slot = GetSkillSlotOfKey(keyCode); slot >= 0)
        return static_cast<uint32_t>(CMySkillList::GetInstance().GetUsableRowSkill(slot, 0));
    uint8_t kind = player.AttackInput().GetAttackKind(keyCode);
    const bool air = player.AttackInput().IsAirAttackVariant(kind);
    const bool sameAttack = COptionManager::GetInstance().GetKeyOption().IsAttackKey(keyCode) &&
                            kind == player.AttackInput().GetLastAttackKind() &&
                            (air ? 1 : 0) == player.AttackInput().GetLastAirVariant();
    uint8_t step = sameAttack ? player.AttackInput().GetComboStep() : 0;
    return player.AttackInput().GetNextAttackSkillId(keyCode, step, kind, air);
}

// Whether the key's skill may follow the running one: its skill category is not below the running skill's.
bool LocalPlayerKeyInput::CanPreInput(CMyPlayer& player, int32_t keyCode)
{
    if (!player.CurrentAction().GetCurAction()) return false;
    const tb_Skill* next = LocalPlayerAttackInput::FindSkillRow(GetPreInputSkillId(player, keyCode));
    return next && next->upperBodyClass >= player.CurrentAction().GetCurAction()->upperBodyClass;
}

// Pre-input: a key pressed while an action runs is kept in the keyboard buffer's click when the running
// action's extra-input window is open, and the frame replays it once the window's execution point is reached.
void LocalPlayerKeyInput::StorePreInput(CMyPlayer& player, int32_t keyCode)
{
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    if (keys.IsKeyFor(CKeyOption::kSpecialAttack, keyCode) && StartStanceAttack(player, keyCode)) return;
    const bool attackKey = keys.IsAttackKey(keyCode);
    if (IsCurrentExtraInputOpen(player))
    {
        if (attackKey)
        {
            const uint8_t kind = player.AttackInput().GetAttackKind(keyCode);
            const uint8_t air = player.AttackInput().IsAirAttackVariant(kind) ? 1 : 0;
            if (kind != player.AttackInput().GetLastAttackKind() &&
                (kind >= LocalPlayerAttackInput::kActionKindEvade || air != player.AttackInput().GetLastAirVariant()))
                return;
            if (kind == player.AttackInput().GetLastAttackKind() &&
                (kind == LocalPlayerAttackInput::kAttackKindSpecial ||
                 kind == LocalPlayerAttackInput::kAttackKindSubWeapon) &&
                air && player.AttackInput().GetComboStep() == 0)
                return;
            RecordClick(keyCode, kClickAttack);
        }
        else if (GetSkillSlotOfKey(keyCode) >= 0 || IsBreakSkillKeyNow(keyCode))
        {
            RecordClick(keyCode, kClickSkill);
        }
        return;
    }
    if (attackKey && player.AttackInput().GetAttackKind(keyCode) == LocalPlayerAttackInput::kAttackKindDefault &&
        player.InputWindow().GetFlags() > 1)
    {
        player.AttackInput().ActionAttack(keyCode, 0, 0);
        player.InputWindow().SetFlags(0);
    }
}

// The key of the click runs the action it stands for: an attack key with its chain, a skill key its slot's skill,
// the break-skill key the break skill.
void LocalPlayerKeyInput::RunPreInputKey(CMyPlayer& player, int32_t keyCode, uint8_t chain)
{
    if (COptionManager::GetInstance().GetKeyOption().IsAttackKey(keyCode))
        player.AttackInput().ActionAttack(keyCode, chain, 0);
    else if (const int32_t slot = GetSkillSlotOfKey(keyCode); slot >= 0)
        player.SkillStart().ActionSkill(player, slot);
    else if (IsBreakSkillKeyNow(keyCode))
        player.SkillStart().ActionBreakSkill(player);
}

void LocalPlayerKeyInput::CheckPreAttackKey(CMyPlayer& player)
{
    const CKeyboardBuffer* buffer = CKeyboardBuffer::Get();
    if (!buffer) return;
    const int32_t keyCode = buffer->GetClickKey();
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    if (keyCode == 0)
    {
        const int32_t defaultAttack = keys.GetKeyCode(CKeyOption::kDefaultAttack);
        if (player.GetMotionType() == eMotion_Stand && !player.CurrentAction().GetCurAction())
        {
            if (IsKeyHeld(defaultAttack)) InputProcess(player, defaultAttack, CKeyboardBuffer::kKeyStatePress);
        }
        else if (player.Stance().GetBattlePose() && player.CurrentAction().GetCurAction() &&
                 IsCurrentExtraInputOpen(player))
        {
            if (const int32_t held = GetHeldAttackKey(); held != 0) StorePreInput(player, held);
        }
        return;
    }
    if (keys.IsAttackKey(keyCode))
    {
        const uint8_t kind = player.AttackInput().GetAttackKind(keyCode);
        const uint8_t air = player.AttackInput().IsAirAttackVariant(kind) ? 1 : 0;
        if (kind != player.AttackInput().GetLastAttackKind() && air != player.AttackInput().GetLastAirVariant())
        {
            ForgetClick();
            return;
        }
    }
    if (player.Stance().GetBattlePose() || player.IsStatus(OBJ_STATUS_EVADE))
    {
        if (!CanPreInput(player, keyCode))
        {
            ForgetClick();
            return;
        }
        if (!IsCurrentExtraInputExecutable(player)) return;
        RunPreInputKey(player, keyCode, 1);
        ForgetClick();
        return;
    }
    RunPreInputKey(player, keyCode, IsAttackChainOpen(player) ? 1 : 0);
    ForgetClick();
}

// The attack key while the running skill charges, steers or waits for its release; -1 when the key is not
// taken by the running skill.
int32_t LocalPlayerKeyInput::OnChargingSkillAttackKey(CMyPlayer& player, int32_t keyCode)
{
    if (!player.CurrentAction().GetCurAction()) return -1;
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    const uint8_t type = player.Divergence().GetActionType(player.CurrentAction().GetCurAction());
    const bool chargeable = player.CurrentAction().GetStageLayout() >= kLayoutWithHold;
    if (chargeable && keys.IsKeyFor(CKeyOption::kDefaultAttack, keyCode))
    {
        player.Charge().SetHeld(1);
        if (player.CurrentAction().GetStage() != CharacterAction::kStageRelease || IsReleaseChargeType(type)) return -1;
        if (type == LocalPlayerMarking::kMarkingActionType)
        {
            player.FinishTargetMarking();
            return 1;
        }
        ReportChargeState(player, kChargeReleased);
        player.ClearMotion();
        return 1;
    }
    if (type == kActionTypeSpecialRelease && keys.IsKeyFor(CKeyOption::kSpecialAttack, keyCode) &&
        player.CurrentAction().GetStage() != CharacterAction::kStageEnd &&
        player.InputWindow().Has(LocalPlayerInputWindow::kInputAttack))
    {
        player.Charge().SetHeld(1);
        ReportChargeState(player, kChargeReleased);
        player.ClearMotion();
        return 1;
    }
    return -1;
}

// The attack key let go while the running skill charges: the charging input ends, and a hold that waits for
// the release ends too (the server hears of it); -1 when the release is not the running skill's.
int32_t LocalPlayerKeyInput::OnChargingSkillAttackRelease(CMyPlayer& player, int32_t keyCode)
{
    if (!player.CurrentAction().GetCurAction()) return -1;
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    const uint8_t type = player.Divergence().GetActionType(player.CurrentAction().GetCurAction());
    const bool chargeable = player.CurrentAction().GetStageLayout() >= kLayoutWithHold;
    if (chargeable && type != LocalPlayerMarking::kMarkingActionType &&
        keys.IsKeyFor(CKeyOption::kDefaultAttack, keyCode))
    {
        player.Charge().SetHeld(0);
        if (!player.CurrentAction().IsInStage(CharacterAction::kStageHold) ||
            player.CurrentAction().GetStageLayout() != kLayoutHoldToRelease)
            return -1;
        ReportChargeState(player, kChargeLetGo);
        player.ClearMotion();
        return 1;
    }
    if (type == kActionTypeSpecialRelease && keys.IsKeyFor(CKeyOption::kSpecialAttack, keyCode) &&
        player.CurrentAction().GetStage() == CharacterAction::kStageHold)
    {
        player.Charge().SetHeld(0);
        ReportChargeState(player, kChargeLetGo);
        player.ClearMotion();
        return 1;
    }
    return -1;
}

// The attack key while the running skill offers linked attacks: it arms the key inside a linked animation,
// else starts the next linked animation at once.
int32_t LocalPlayerKeyInput::OnLinkedAttackKey(CMyPlayer& player, int32_t keyCode)
{
    const uint8_t layout = player.CurrentAction().GetStageLayout();
    const bool chargeAllows =
        layout == kLayoutEndOnly ||
        (layout >= kLayoutWithHold && player.CurrentAction().IsInStage(CharacterAction::kStageHold));
    if (!chargeAllows) return 1;
    if (player.ExtraInput().IsExtraInputAnimation())
    {
        ArmLinkedAttackKey(player, keyCode);
        return 1;
    }
    const SubordinationComboTrigger* block = player.ExtraInput().GetBlock();
    const uint8_t facing = block ? block->m_aByte[kSkipEndByte] : 0;
    const bool firstKey = COptionManager::GetInstance().GetKeyOption().IsKeyFor(CKeyOption::kDefaultAttack, keyCode);
    if (StartLinkedAttack(player, firstKey, facing))
        if (CKeyboardBuffer* buffer = CKeyboardBuffer::Get()) buffer->ResetSecondClick();
    return 1;
}

// Linked attacks: an attack key pressed inside the running action's extra-input window is held in the
// keyboard buffer, and the frame plays the action's next linked animation for it and tells the server.
void LocalPlayerKeyInput::ArmLinkedAttackKey(CMyPlayer& player, int32_t keyCode)
{
    CKeyboardBuffer* buffer = CKeyboardBuffer::Get();
    if (buffer && COptionManager::GetInstance().GetKeyOption().IsAttackKey(keyCode) && IsCurrentExtraInputOpen(player))
        buffer->RecordSecondClick(keyCode);
}

// The armed key waits for the window's execution point while the action acts on the ground; once past that
// point it is spent whether or not a linked animation follows.
void LocalPlayerKeyInput::CheckLinkedAttackInput(CMyPlayer& player)
{
    CKeyboardBuffer* buffer = CKeyboardBuffer::Get();
    const IVTimer* timer = Vision::GetTimer();
    if (!buffer || !timer || player.CurrentAction().GetEndTime() - timer->GetTime() <= 0.0f ||
        player.CurrentAction().GetStageLayout() == kActionStateSkipsLinks)
        return;
    const int32_t keyCode = buffer->GetSecondClickValue();
    if (keyCode == 0) return;
    if (player.IsStatus(OBJ_STATUS_ATTACK) && !IsCurrentExtraInputExecutable(player)) return;
    buffer->ResetSecondClick();
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    if (keys.IsAttackKey(keyCode)) StartLinkedAttack(player, keys.IsKeyFor(CKeyOption::kDefaultAttack, keyCode), 0);
}

// The hold attack: while the running action's hold window is open the frame watches its attack key, and when
// the window ends the attack its hold chose plays next.
// The window's kind names the key it watches; when the window ends with a choice, the chosen attack is queued
// and the default attack plays it, as a press inside the combo's chain would.
void LocalPlayerKeyInput::UpdateHoldAttack(CMyPlayer& player)
{
    const IVTimer* timer = Vision::GetTimer();
    HoldAttackWindow& window = player.AttackInput().HoldAttack();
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
    player.AttackInput().QueueAttack(chosen);
    player.AttackInput().ActionAttack(keys.GetKeyCode(CKeyOption::kDefaultAttack), 1, 0);
}
