// The local player's keys: the gate that refuses input, what each press, release and double press of a binding
// starts, and the direction-key questions the actions share.
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/Manager/CKeyOption.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/System/CGeneral.h"
#include "GameClient/System/CKeyboardBuffer.h"
#include "GameClient/System/GameWorldManager.h"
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
    return CMyPlayer::IsKeyHeld(CKeyOption::kModifierKey) ? CKeyOption::kModifierKey : kNoModifier;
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
} // namespace

// Whether the keyboard buffer holds the key down; false without a buffer.
bool CMyPlayer::IsKeyHeld(int32_t keyCode)
{
    const CKeyboardBuffer* buffer = CKeyboardBuffer::Get();
    return buffer && buffer->IsKeyHeld(keyCode);
}

// A skill key takes the player out of the interface's pointer mode.
void CMyPlayer::LeaveInterfacePointerMode()
{
    if (InGamePanel_cl* panel = GetInGamePanel(); panel && panel->IsUIMode()) panel->ToggleUIMode(false);
}

// A key event of the play scene's dispatcher (states 0 press, 1 release, 2 double press, 3 quick release):
// 1 when taken or needing nothing more, 0 when refused or unknown.
int32_t CMyPlayer::InputProcess(int32_t keyCode, int32_t state)
{
    // The test client's Esc leaves the win pose once its motion and its camera have ended.
    if (CGeneral::IsTestClient() && keyCode == CKeyboardBuffer::kKeyCodeEsc && m_winPose.IsRunning() &&
        !IsPlayingWinPose())
    {
        EndWinPose();
        return 0;
    }
    const CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    if (!m_inputLock.IsInputEnabled() || m_gestureRequest.IsWaiting() || m_worldState.IsItemProcessLocked() ||
        FurnitureUse().GetUsedRoomItemId() != PlayerFurnitureUse::kNoRoomItem ||
        (camera && camera->m_iCameraMode == CAMERA_MODE_DIRECTED))
        return 0;
    switch (state)
    {
    case CKeyboardBuffer::kKeyStatePress:
        return OnKeyPress(keyCode);
    case CKeyboardBuffer::kKeyStateRelease:
        return OnKeyRelease(keyCode);
    case CKeyboardBuffer::kKeyStateSecondPress:
        return OnKeyDoublePress(*this, keyCode);
    default:
        return 1;
    }
}

int32_t CMyPlayer::OnKeyPress(int32_t keyCode)
{
    if (keyCode == VMouseButton::kKeyCodes[VMouseButton::kLeft] && IsStatus(OBJ_STATUS_DEATH)) return 1;
    if (Interaction().IsRunning()) return 0;
    // Shift+R answers the next whisper partner while the chat input is closed.
    if (keyCode == kReplyKey && IsKeyHeld(kLeftShift))
        if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
            chat && !chat->IsWriteMode() && chat->CycleWhisperReply())
            return 1;
    const int32_t naviRow = NaviRedirectRow(keyCode, m_skillNaviTime);
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    if (naviRow >= 0) keyCode = keys.GetUseSkillKey(naviRow);
    if (GetPublicTransportPath() && (naviRow >= 0 || IsBlockedOnTransport(keyCode))) return 1;
    if (naviRow >= 0) return OnSkillKeyPress(keyCode, naviRow, false);
    const int32_t modifier = ModifierState();
    if (keys.IsKeyFor(CKeyOption::kJump, keyCode))
    {
        ActionJump();
        return 1;
    }
    if (keys.IsKeyFor(CKeyOption::kPickupItem, keyCode))
    {
        m_nearby.ActionPickup(*this, nullptr);
        return 1;
    }
    if (keys.IsKeyFor(CKeyOption::kShowWeapon, keyCode))
    {
        const bool mazeAllows = !CPacketParser::GetInstance().IsInMaze() || CGeneral::IsTestClient() ||
                                GameWorldManager::GetInstance().IsInMazeOfType(kShowWeaponMazeType);
        const bool drawing = m_sMotion == eMotion_BattleToNormal || m_sMotion == eMotion_NormalToBattle;
        if (mazeAllows && !drawing && !IsJumpMotionType(m_sMotion) && IsEquip(0))
            ChangeBattlePose(Stance().GetBattlePose() ? 0 : 1, 1);
        return 1;
    }
    if (keys.IsKeyFor(CKeyOption::kSupporterQuick, keyCode)) return 1;
    if (keys.IsKeyFor(CKeyOption::kSupporterRelease, keyCode))
    {
        if (CGeneral::GetInstance()->GetFeatureSwitch(CGeneral::kHelperFeatureSwitch)) RequestReleaseAllHelpers();
        return 1;
    }
    if (keys.IsKeyFor(CKeyOption::kSetTarget, keyCode))
    {
        m_lockOn.SetTargetLock(*this, !m_lockOn.IsOn());
        return 1;
    }
    if (keys.IsAttackKey(keyCode)) return OnAttackKeyPress(keyCode);
    if (const int32_t slot = keys.GetUseSkillIndex(keyCode, modifier); slot >= 0)
        return OnSkillKeyPress(keyCode, slot, false);
    if (keys.IsBreakSkillKey(keyCode, modifier)) return OnSkillKeyPress(keyCode, -1, true);
    if (const int32_t card = keys.GetUseAkashicIndex(keyCode, modifier); card >= 0)
    {
        ActionAkashic(card);
        return 1;
    }
    if (const int32_t item = keys.GetUseItemIndex(keyCode, modifier); item >= 0)
    {
        ActionUseQuickItem(item);
        return 1;
    }
    if (keys.IsKeyFor(CKeyOption::kAutoRun, keyCode))
    {
        m_moveInput.ToggleAutoRun();
        return 1;
    }
    if (IsDirectionKey(keyCode))
    {
        // A direction key walks out of a gesture's pose.
        Gesture().ReleasePose();
        if (m_inputWindow.Has(LocalPlayerInputWindow::kInputMove)) ResumeMovementMotion();
        return 1;
    }
    return 0;
}

int32_t CMyPlayer::OnAttackKeyPress(int32_t keyCode)
{
    if (!m_attackInput.IsEnabled())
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
    if (special) m_attackInput.TakePendingAttack(LocalPlayerAttackInput::kModeSpecialAttack);
    const bool chain = IsAttackChainOpen();
    if (m_inputWindow.Has(LocalPlayerInputWindow::kInputAttack) &&
        Divergence().GetActionType(CurrentAction().GetCurAction()) != 10)
    {
        ActionAttack(keyCode, chain, 0);
        ResetClick();
        return 1;
    }
    if (const int32_t taken = OnChargingSkillAttackKey(keyCode); taken >= 0) return taken;
    const bool linkKey = keys.IsKeyFor(CKeyOption::kDefaultAttack, keyCode) || special;
    if (CurrentAction().GetCurAction() && linkKey && ExtraInput().IsOpen()) return OnLinkedAttackKey(keyCode);
    if (IsStatus(OBJ_STATUS_ATTACK))
    {
        if (CanPreInput(keyCode)) StorePreInput(keyCode);
        return 1;
    }
    if (IsStatus(OBJ_STATUS_EVADE) && !m_inputWindow.Has(LocalPlayerInputWindow::kInputAttack)) return 1;
    ActionAttack(keyCode, chain, 0);
    ResetClick();
    return 1;
}

// While an action runs a skill key waits for the action's extra-input window: pressed before its execution
// point it is kept as pre-input, after it the skill starts.
int32_t CMyPlayer::OnSkillKeyPress(int32_t keyCode, int32_t slot, bool breakSkill)
{
    const auto use = [&] { breakSkill ? ActionBreakSkill() : ActionSkill(slot); };
    if (!breakSkill && m_inputWindow.Has(LocalPlayerInputWindow::kInputSkill))
    {
        use();
        return 1;
    }
    if (!IsStatus(OBJ_STATUS_ATTACK) && !IsStatus(OBJ_STATUS_EVADE))
    {
        use();
        return 1;
    }
    if (!breakSkill && IsSkillKind18(slot))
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
int32_t CMyPlayer::GetSkillSlotOfKey(int32_t keyCode) const
{
    return COptionManager::GetInstance().GetKeyOption().GetUseSkillIndex(keyCode, ModifierState());
}

bool CMyPlayer::IsBreakSkillKeyNow(int32_t keyCode) const
{
    return COptionManager::GetInstance().GetKeyOption().IsBreakSkillKey(keyCode, ModifierState());
}

int32_t CMyPlayer::OnKeyRelease(int32_t keyCode)
{
    if (GetPublicTransportPath()) return 0;
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    if (keys.IsKeyFor(CKeyOption::kDefaultAttack, keyCode)) m_attackInput.CountDefaultAttackRelease();
    if (const int32_t taken = OnChargingSkillAttackRelease(keyCode); taken >= 0) return taken;
    if (m_attackInput.GetHeldSkillKey() != 0 && keyCode == m_attackInput.GetHeldSkillKey())
    {
        EndSkillCharge(0);
        return 1;
    }
    if (keys.IsKeyFor(CKeyOption::kTurnAround, keyCode))
    {
        const bool turning = m_sMotion >= 12 && m_sMotion <= 14;
        if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
            camera && !turning && !CurrentAction().GetCurAction())
            camera->ReturnCameraBehind();
        return 1;
    }
    if (keyCode == VMouseButton::kKeyCodes[VMouseButton::kLeft] || keys.IsKeyFor(CKeyOption::kPickupItem, keyCode))
        if (Interaction().IsRunning()) CancelInteraction();
    m_evadeInput.ReleaseKey(keyCode);
    return 1;
}

bool CMyPlayer::IsAttackChainOpen() const
{
    const IVTimer* timer = Vision::GetTimer();
    return timer && timer->GetTime() <= m_attackInput.GetChainDeadline();
}

// ---- direction keys ----

bool CMyPlayer::IsMoveKeyHeld() const
{
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    for (int32_t action : {CKeyOption::kUp, CKeyOption::kDown, CKeyOption::kLeft, CKeyOption::kRight})
        if (IsKeyHeld(keys.GetKeyCode(action))) return true;
    return false;
}

// The key code of the held attack binding ("DefaultAttack", "SpecialAttack", "SubWeaponAttack"); 0 for none.
int32_t CMyPlayer::GetHeldAttackKey() const
{
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    for (int32_t action : {CKeyOption::kDefaultAttack, CKeyOption::kSpecialAttack, CKeyOption::kSubWeaponAttack})
        if (IsKeyHeld(keys.GetKeyCode(action))) return keys.GetKeyCode(action);
    return 0;
}

// The key code of the first held "UseSkill" binding with the modifier state; 0 for none.
int32_t CMyPlayer::GetHeldSkillKey() const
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

void CMyPlayer::UpdateMoveDirType(uint8_t force)
{
    const uint8_t mask = GetMoveKeyMask();
    const COptionManager& options = COptionManager::GetInstance();
    const bool facesCamera = options.GetCameraControlMode() != 0 && !options.IsCameraLookAtToAttack();
    // A skill whose facing byte is 2 takes no side steps.
    const tb_Skill* action = CurrentAction().GetCurAction();
    const bool noSideSteps = action && action->facingModeAlt == kSkillFacingNoSideSteps;
    uint8_t type = 0;
    if (force || !(facesCamera || !IsStatus(OBJ_STATUS_ATTACK) || noSideSteps))
    {
        if (mask & LocalPlayerMoveInput::kKeyDown)
            type = 3;
        else if (mask & LocalPlayerMoveInput::kKeyLeft)
            type = 1;
        else if (mask & LocalPlayerMoveInput::kKeyRight)
            type = 2;
    }
    m_byMoveDirType = type;
    // A rider's mount runs the way its rider's keys point.
    if (CMonster* mount = GetRideMonster()) mount->SetMoveDirType(type);
}

void CMyPlayer::TurnToMoveKeys()
{
    const uint8_t mask = GetMoveKeyMask();
    if (mask == 0) return;
    const CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    const hkvVec3 view = camera ? camera->GetViewDirection() : GetDirection();
    float yaw = GetYawFromVector(hkvVec3(view.x, view.y, 0.0f));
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
    SetYaw(yaw);
    Turn().SetDestYaw(yaw);
}
