// The movement keys' switches: auto-run flips with its key.
// The local player's movement keys: the held direction keys and the camera's view direction give the
// character's move target.
#include "GameClient/GameObject/Player/LocalPlayerMoveInput.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CKeyOption.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/System/CKeyboardBuffer.h"
#include "GameClient/System/GameWorldManager.h"
#include "Platform/Engine/hkvMat3.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"

#include <algorithm>
#include <cmath>

void LocalPlayerMoveInput::ToggleAutoRun()
{
    m_autoRun = m_autoRun ? 0 : 1;
}

namespace
{
// How far the player walks back out of the portal box that held it.
constexpr float kGateStepBack = 150.0f;
// The upper body turns toward the aim pitch this fast (degrees a second) and blends in fully at this pitch.
constexpr float kPitchSpeed = 270.0f;
constexpr float kFullBlendPitch = 40.0f;
constexpr float kSmallOffset = 0.1f;
// The upper-body blend mode in which the legs walk under a player's upper-body action.
constexpr uint8_t kUpperBodyWalkBlend = 2;

struct DirectionKey
{
    int32_t action;
    uint8_t flag;
};

constexpr DirectionKey kDirectionKeys[] = {
    {CKeyOption::kUp, LocalPlayerMoveInput::kKeyUp},
    {CKeyOption::kDown, LocalPlayerMoveInput::kKeyDown},
    {CKeyOption::kLeft, LocalPlayerMoveInput::kKeyLeft},
    {CKeyOption::kRight, LocalPlayerMoveInput::kKeyRight},
};

// The camera's view direction in the ground plane; none without a logic camera.
hkvVec3 ViewDirection()
{
    const CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    if (!camera) return hkvVec3();
    hkvVec3 view = camera->GetViewDirection();
    view.z = 0.0f;
    view.normalizeIfNotZero();
    return view;
}

// The free camera flies with the same keys: the player does not move while it is in use.
bool CameraTakesKeys()
{
    const CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    return camera && camera->m_iCameraMode == CAMERA_MODE_DIRECTED;
}

hkvVec3 TurnedQuarter(const hkvVec3& v, float degrees)
{
    hkvMat3 rotation;
    rotation.setRotationMatrixZ(degrees);
    return rotation * v;
}

float DropSmallOffset(float value)
{
    return std::fabs(value) < kSmallOffset ? 0.0f : value;
}

// Of two opposite keys both held, the one pressed later counts.
uint8_t KeepLaterOfOpposites(const CKeyboardBuffer& keys, const CKeyOption& options, uint8_t mask,
                             const DirectionKey& first, const DirectionKey& second)
{
    if ((mask & first.flag) == 0 || (mask & second.flag) == 0) return mask;
    const int32_t firstCode = options.GetKeyCode(first.action);
    const int32_t later = keys.GetLaterPressedKey(firstCode, options.GetKeyCode(second.action));
    return static_cast<uint8_t>(mask & ~(later == firstCode ? second.flag : first.flag));
}

// Tutorial, gesture, social-item, item-process and interaction locks keep the movement keys from moving.
bool MoveKeysLocked(const CMyPlayer& player)
{
    if (!player.InputLock().IsInputEnabled() || player.KeyInput().IsTutorialLocked() || player.SocialItem().HasKind() ||
        player.Status().WorldState().IsItemProcessLocked())
        return true;
    if (player.Gesture().IsHeldByGesturePose(player.m_sMotion)) return true;
    const MotionType motion = player.m_sMotion;
    return motion >= eMotion_InteractionStart && motion <= eMotion_InteractionEnd;
}

// Auto-run runs forward until a forward or backward key takes over.
uint8_t ApplyAutoRun(CMyPlayer& player, uint8_t mask)
{
    if (!player.MoveInput().IsAutoRunning()) return mask;
    if (mask & (LocalPlayerMoveInput::kKeyUp | LocalPlayerMoveInput::kKeyDown))
    {
        player.MoveInput().SetAutoRun(false);
        return mask;
    }
    return static_cast<uint8_t>(mask | LocalPlayerMoveInput::kKeyUp);
}

// A dash reads the keys as they are: forward before back, left before right.
uint8_t GetDashKeyMask()
{
    const CKeyboardBuffer* keys = CKeyboardBuffer::Get();
    if (!keys) return 0;
    const CKeyOption& options = COptionManager::GetInstance().GetKeyOption();
    const auto held = [&](int32_t action) { return keys->IsKeyHeld(options.GetKeyCode(action)); };
    uint8_t mask = 0;
    if (held(CKeyOption::kUp))
        mask |= LocalPlayerMoveInput::kKeyUp;
    else if (held(CKeyOption::kDown))
        mask |= LocalPlayerMoveInput::kKeyDown;
    if (held(CKeyOption::kLeft))
        mask |= LocalPlayerMoveInput::kKeyLeft;
    else if (held(CKeyOption::kRight))
        mask |= LocalPlayerMoveInput::kKeyRight;
    return mask;
}

// In a maze a held "Evade" key turns the direction keys into an evade that way.
bool EvadeWithMoveKeys(CMyPlayer& player)
{
    const CKeyboardBuffer* keys = CKeyboardBuffer::Get();
    const int32_t evade = COptionManager::GetInstance().GetKeyOption().GetKeyCode(CKeyOption::kEvade);
    if (!keys || !keys->IsKeyHeld(evade) || !CPacketParser::GetInstance().IsInMaze()) return false;
    player.KeyInput().UpdateMoveDirType(0);
    return player.ActionEvade(player.m_byMoveDirType);
}

// A dash runs while a direction key holds it; let go, it ends. Its end stops the keys unless the action lets
// the player move on.
bool DashHoldsKeys(CMyPlayer& player)
{
    if (player.m_sMotion == eMotion_DashLoop)
    {
        if (player.MoveInput().GetMoveKeyMask() != 0) return false;
        player.OnDashEnd(eMotion_DashEnd);
        return true;
    }
    return player.m_sMotion == eMotion_DashEnd && !player.InputWindow().Has(LocalPlayerInputWindow::kInputMove);
}
} // namespace

// The held direction keys of the key options.
uint8_t LocalPlayerMoveInput::GetMoveKeyMask() const
{
    const CKeyboardBuffer* keys = CKeyboardBuffer::Get();
    if (!keys) return 0;
    if (IsDashJumpMotionType(m_owner.GetMotionType())) return LocalPlayerMoveInput::kKeyUp;
    const CKeyOption& options = COptionManager::GetInstance().GetKeyOption();
    // With the classic camera the legs of an upper-body action that walks (blend mode 2) go only forward and back.
    const bool sideKeysCount =
        COptionManager::GetInstance().GetCameraControlMode() != 0 || m_owner.m_bUpperBodyBlend != kUpperBodyWalkBlend;
    uint8_t mask = 0;
    for (const DirectionKey& key : kDirectionKeys)
        if ((sideKeysCount || (key.flag & (LocalPlayerMoveInput::kKeyUp | LocalPlayerMoveInput::kKeyDown))) &&
            keys->IsKeyHeld(options.GetKeyCode(key.action)))
            mask |= key.flag;
    mask = KeepLaterOfOpposites(*keys, options, mask, kDirectionKeys[0], kDirectionKeys[1]);
    return KeepLaterOfOpposites(*keys, options, mask, kDirectionKeys[2], kDirectionKeys[3]);
}

// Once per frame, before the player's own step: the held direction keys and the camera's view direction
// become the move target one second of its speed ahead; with no key held a walking player leaves its move
// motion.
void LocalPlayerMoveInput::MoveKeyCheck()
{
    if (MoveKeysLocked(m_owner) || GameWorldManager::GetInstance().IsLoading() || CameraTakesKeys()) return;
    m_jumpBlocked = 0;
    if (DashHoldsKeys(m_owner)) return;
    const MotionType motion = m_owner.GetMotionType();
    // A dash jump flies on forward along the m_owner's own front, whatever keys are held.
    const bool dashJump = IsDashJumpMotionType(motion);
    uint8_t mask = m_owner.IsDashing() ? GetDashKeyMask() : GetMoveKeyMask();
    if (!m_owner.IsDashing() && !dashJump && mask != 0 && EvadeWithMoveKeys(m_owner)) return;
    mask = ApplyAutoRun(m_owner, mask);
    if (dashJump)
    {
        if (mask != 0 && EvadeWithMoveKeys(m_owner)) return;
        mask = LocalPlayerMoveInput::kKeyUp;
    }
    const bool moving = mask != 0 && m_owner.IsCanMove();
    if (mask != 0 && !moving && m_owner.IsStatus(OBJ_STATUS_SKILL_HOLD))
    {
        // A held skill keeps the keys for its direction.
        m_owner.KeyInput().UpdateMoveDirType(0);
        return;
    }
    if (moving)
    {
        // The keys held now say which way the legs run; an evade's or an attack's old direction does not linger.
        m_owner.KeyInput().UpdateMoveDirType(0);
        const hkvVec3 view = dashJump ? CharacterTurn::GetFrontDirection(m_owner) : ViewDirection();
        const float moveSpeed = m_owner.CalcMoveSpeed();
        m_owner.SetMoveSpeed(moveSpeed);
        const float speed = IsJumpMotionType(motion) ? m_owner.GetJumpSpeed() : moveSpeed;
        hkvVec3 offset;
        if (mask & LocalPlayerMoveInput::kKeyUp) offset += view * speed;
        if (mask & LocalPlayerMoveInput::kKeyDown) offset += view * -speed;
        if (mask & LocalPlayerMoveInput::kKeyLeft) offset += TurnedQuarter(view, 90.0f) * speed;
        if (mask & LocalPlayerMoveInput::kKeyRight) offset += TurnedQuarter(view, -90.0f) * speed;
        offset.set(DropSmallOffset(offset.x), DropSmallOffset(offset.y), DropSmallOffset(offset.z));
        if (offset.x != 0.0f || offset.y != 0.0f)
        {
            // A rider steers its mount; the mount carries the m_owner.
            if (CMonster* mount = m_owner.GetRideMonster())
            {
                const hkvVec3 target = mount->GetPosition() + offset;
                mount->SetMovePosition(target.x, target.y);
                mount->SetDirectionTo(target);
            }
            else
            {
                const hkvVec3 target = m_owner.GetPosition() + offset;
                m_owner.SetMovePosition(target.x, target.y);
                if (mask == LocalPlayerMoveInput::kKeyUp && !IsJumpMotionType(motion)) RequestTurn();
                m_owner.SetDirectionTo(target);
            }
            m_owner.MoveReport().SetAllowed(true);
        }
        SetKeyFlags(mask);
        return;
    }
    // Letting go of the keys forgets the click recorded while they were held.
    if (GetKeyFlags() != 0)
        if (CKeyboardBuffer* keys = CKeyboardBuffer::Get())
        {
            keys->ResetClick();
            keys->ResetSecondClick();
        }
    SetKeyFlags(0);
    if (CMonster* mount = m_owner.GetRideMonster())
    {
        if (mount->IsMoving()) mount->StopMoving();
        if (!mount->Stance().GetBattlePose()) mount->ClearMotion();
        return;
    }
    if (!m_owner.IsMoving()) return;
    if (IsAirMotionType(motion)) return;
    // Stepping back out of a gate the server refused walks on without a key held.
    if (IsSteppingBack()) return;
    if (IsLandMotionType(motion))
    {
        m_owner.StopMoving();
        return;
    }
    if (!m_owner.Stance().GetBattlePose() && !m_owner.IsStatus(OBJ_STATUS_EVADE)) m_owner.ClearMotion();
}

// The player held at a portal box walks 150 units back out of it, away from the way the box faces, and
// the box lets go of the player.
void LocalPlayerMoveInput::StepBackFromGate()
{
    if (m_owner.LocalEventBoxes().GetPortalBoxId() == -1) return;
    const VEventBox* gate =
        VGamePlugInSceneManager::GetInstance().FindEventBox(m_owner.LocalEventBoxes().GetPortalBoxId());
    const int32_t gateId = m_owner.LocalEventBoxes().GetPortalBoxId();
    m_owner.LocalEventBoxes().SetPortalBoxId(-1);
    if (!gate)
    {
        CDebugLog::GetInstance()->ShowLog(0, "StepBackFromGate>> Not found gate box(%d)", gateId);
        return;
    }
    SetSteppingBack(true);
    hkvMat3 turn;
    turn.setRotationMatrixZ(gate->GetRotation().x);
    const hkvVec3 target = m_owner.GetPosition() + turn * hkvVec3(0.0f, -1.0f, 0.0f) * kGateStepBack;
    m_owner.SetMovePosition(target.x, target.y);
    m_owner.SetDirectionTo(target);
}

void LocalPlayerMoveInput::BlendAimPitch(float dt)
{
    if (!m_owner.GetHeadLook().HasUpperBodyLayer()) m_owner.Turn().SetDestPitch(0.0f);
    const float step = dt * kPitchSpeed;
    m_displayedPitch += std::clamp(m_owner.Turn().GetDestPitch() - m_displayedPitch, -step, step);
    m_owner.UpdatePitchBlendWeight(m_owner.Turn().GetDestPitch() / kFullBlendPitch);
}
