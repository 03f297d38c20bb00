// The local player's movement keys: the held direction keys and the camera's view direction give the
// character's move target.
#include "GameClient/GameObject/CMyPlayer.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Manager/CKeyOption.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/System/CKeyboardBuffer.h"
#include "GameClient/System/GameWorldManager.h"

#include <cmath>

namespace
{
constexpr float kSmallOffset = 0.1f;

struct DirectionKey
{
    int32_t action;
    uint8_t flag;
};

constexpr DirectionKey kDirectionKeys[] = {
    {CKeyOption::kUp, CMyPlayer::kKeyUp},
    {CKeyOption::kDown, CMyPlayer::kKeyDown},
    {CKeyOption::kLeft, CMyPlayer::kKeyLeft},
    {CKeyOption::kRight, CMyPlayer::kKeyRight},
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
} // namespace

uint8_t CMyPlayer::GetMoveKeyMask() const
{
    const CKeyboardBuffer* keys = CKeyboardBuffer::Get();
    if (!keys) return 0;
    if (IsDashJumpMotionType(m_sMotion)) return kKeyUp;
    const CKeyOption& options = COptionManager::GetInstance().GetKeyOption();
    uint8_t mask = 0;
    for (const DirectionKey& key : kDirectionKeys)
        if (keys->IsKeyHeld(options.GetKeyCode(key.action))) mask |= key.flag;
    mask = KeepLaterOfOpposites(*keys, options, mask, kDirectionKeys[0], kDirectionKeys[1]);
    return KeepLaterOfOpposites(*keys, options, mask, kDirectionKeys[2], kDirectionKeys[3]);
}

void CMyPlayer::MoveKeyCheck()
{
    if (!IsInputEnabled() || GameWorldManager::GetInstance().IsLoading() || CameraTakesKeys()) return;
    const MotionType motion = m_sMotion;
    if (motion >= eMotion_InteractionStart && motion <= eMotion_InteractionEnd) return;
    // A dash jump flies on forward along the player's own front, whatever keys are held.
    const bool dashJump = IsDashJumpMotionType(motion);
    uint8_t mask = GetMoveKeyMask();
    if (dashJump) mask = kKeyUp;
    if (mask != 0 && IsCanMove())
    {
        const hkvVec3 view = dashJump ? GetFrontDirection() : ViewDirection();
        const float moveSpeed = CalcMoveSpeed();
        SetMoveSpeed(moveSpeed);
        const float speed = IsJumpMotionType(motion) ? GetJumpSpeed() : moveSpeed;
        hkvVec3 offset;
        if (mask & kKeyUp) offset += view * speed;
        if (mask & kKeyDown) offset += view * -speed;
        if (mask & kKeyLeft) offset += TurnedQuarter(view, 90.0f) * speed;
        if (mask & kKeyRight) offset += TurnedQuarter(view, -90.0f) * speed;
        offset.set(DropSmallOffset(offset.x), DropSmallOffset(offset.y), DropSmallOffset(offset.z));
        if (offset.x != 0.0f || offset.y != 0.0f)
        {
            const hkvVec3 target = GetPosition() + offset;
            SetMovePosition(target.x, target.y);
            SetDirectionTo(target);
            m_positionSync = 1;
        }
        m_keyFlags = mask;
        return;
    }
    // Letting go of the keys forgets the click recorded while they were held.
    if (m_keyFlags != 0)
        if (CKeyboardBuffer* keys = CKeyboardBuffer::Get())
        {
            keys->ResetClick();
            keys->ResetSecondClick();
        }
    m_keyFlags = 0;
    if (!IsMoving()) return;
    if (IsAirMotionType(motion)) return;
    // Stepping back out of a gate the server refused walks on without a key held.
    if (m_steppingBack) return;
    if (IsLandMotionType(motion))
    {
        StopMoving();
        return;
    }
    if (!m_bBattlePose && !IsStatus(OBJ_STATUS_EVADE)) ClearMotion();
}
