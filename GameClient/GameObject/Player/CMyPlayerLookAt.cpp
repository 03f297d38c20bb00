// Where the local player looks each frame. While it acts the character faces where the camera looks (or always,
// with the camera control that turns the player by the camera alone), and its upper body pitches toward the aim
// pitch of the current animation; otherwise it turns as every character does. The shown pitch follows at a
// bounded speed while the blend weight follows the aim at once. A skill that holds the facing, an evade, a grab by
// an attacker and the dash jump leave the character's own turn alone.
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/Manager/COptionManager.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/TableRecords.h"

namespace
{
constexpr uint8_t kFacingHeldFlag = 0x10;
// The pitch blend is full at 40 degrees of aim; the shown pitch moves at most 270 degrees a second.
// A skill's facing byte: 1 faces the camera, 2 the held direction keys.
constexpr uint8_t kSkillFacesCamera = 1;
constexpr uint8_t kSkillFacesMoveKeys = 2;
// The character faces a little to the left of the camera's line.
constexpr float kCameraFacingOffset = 1.5f;

// Dead, bound or knocked down, the player neither follows the camera nor turns by itself.
bool CanTurnItself(const CMyPlayer& player)
{
    return !player.IsStatus(OBJ_STATUS_BIND_MASK) && !player.IsStatus(OBJ_STATUS_DEATH) && !player.IsKnockDown();
}

bool FollowsCamera(const CMyPlayer& player)
{
    const uint8_t facing =
        player.CurrentAction().GetCurAction() ? player.CurrentAction().GetCurAction()->facingModeAlt : 0;
    if (facing == kSkillFacesMoveKeys) return false;
    const COptionManager& options = COptionManager::GetInstance();
    const bool cameraMode = options.GetCameraControlMode() != 0;
    const bool faceAttack = options.IsCameraLookAtToAttack();
    const bool acting = player.IsStatus(OBJ_STATUS_ATTACK);
    return ((cameraMode && !faceAttack) || acting) && (!cameraMode || faceAttack || facing == kSkillFacesCamera);
}

void FaceCamera(CMyPlayer& player)
{
    player.MoveInput().RequestTurn();
    player.AttackInput().UpdateFacing(0, nullptr, 0);
    if (player.Turn().GetDestYaw() != player.GetYaw()) player.SetYaw(player.Turn().GetDestYaw() - kCameraFacingOffset);
}

bool IsFacingHeld(const CMyPlayer& player)
{
    return (player.CurrentAction().GetCurAction() &&
            (player.Divergence().GetActionFlags(player.CurrentAction().GetCurAction()) & kFacingHeldFlag)) ||
           player.IsStatus(OBJ_STATUS_EVADE) || !player.Grab().IsAttachFree() || IsDashJumpMotionType(player.m_sMotion);
}
} // namespace

void CMyPlayer::UpdateTurn(float dt)
{
    // A hold that an action trigger set ends with the trigger, not with the action.
    ActionTriggers().UpdateTriggerHold(m_fAnimTime);
    if (GameWorldManager::GetInstance().IsLoading()) return;
    if (IsFacingHeld(*this))
    {
        CPlayer::UpdateTurn(dt);
        return;
    }
    if (CanTurnItself(*this))
    {
        if (FollowsCamera(*this))
            FaceCamera(*this);
        else
        {
            CPlayer::UpdateTurn(dt);
            Turn().SetDestPitch(0.0f);
        }
    }
    m_moveInput.BlendAimPitch(dt);
}
