// The camera's turn toward the lock-on target; outside lock-on the camera may follow the player round; the
// camera's pitch is what a ridden weapon aims by.
#include "GameClient/GameObject/Player/LocalPlayerLockOn.h"

#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CameraLookAtInputModifier.h"
#include "GameClient/GameObject/Character/AngleMath.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/hkvEulerUtil.h"

namespace
{
constexpr float kLockOnTurnFactor = 0.1f;
constexpr float kCameraFollowYawOffset = 181.5f;
// A skill with this camera flag keeps the camera where it looks.
constexpr uint8_t kSkillHoldsCameraYaw = 0x10;
constexpr float kCameraFollowPace = 0.3f;
} // namespace

void LocalPlayerLockOn::TurnCameraToLockOn(const CMoverEx& target) const
{
    CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    auto* lookAt = camera ? camera->GetModifierAs<CameraLookAtInputModifier>(CAMERA_MODIFIER_LOOKAT_INPUT) : nullptr;
    if (!lookAt) return;
    const float wanted = CMover::GetYawFromVector(m_owner.GetPosition() - target.GetPosition());
    lookAt->SetYaw(LerpAngleDegrees(camera->GetOrientation().x, wanted, kLockOnTurnFactor));
}

// Outside lock-on the camera may swing slowly round behind the player, at the pace the player itself turns.
// Each frame while the follow switch is set and no lock-on runs: the camera swings behind the player.
void LocalPlayerLockOn::UpdateCameraFollow(float dt) const
{
    if (!m_owner.Directing().IsCameraFollowOn() || IsOn() || m_owner.IsStatus(OBJ_STATUS_EVADE)) return;
    const auto* action = m_owner.CurrentAction().GetCurAction();
    const bool skillHoldsYaw = action && (m_owner.Divergence().GetActionFlags(action) & kSkillHoldsCameraYaw);
    if ((m_owner.InputLock().GetInputLockBits() & LocalPlayerInputLock::kInputLockCutScene) || skillHoldsYaw) return;
    CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    auto* lookAt = camera ? camera->GetModifierAs<CameraLookAtInputModifier>(CAMERA_MODIFIER_LOOKAT_INPUT) : nullptr;
    if (!lookAt) return;
    const auto upright = [](float yaw) { return yaw < 0.0f ? yaw + 360.0f : yaw; };
    const float wanted = upright(m_owner.GetYaw() + kCameraFollowYawOffset);
    const float current = upright(camera->GetOrientation().x);
    const float pace = dt * m_owner.Turn().GetRate() * m_owner.Turn().GetRate2() * kCameraFollowPace;
    lookAt->SetYaw(LerpAngleDegrees(current, wanted, pace));
}

// The main camera's pitch in degrees, up positive.
float LocalPlayerLockOn::GetCameraPitch()
{
    const VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
    const VisContextCamera_cl* camera = context ? context->GetCamera() : nullptr;
    if (!camera) return 0.0f;
    float roll = 0.0f;
    float pitch = 0.0f;
    float yaw = 0.0f;
    hkvEulerUtil::ConvertMat3ToEuler_Rad(camera->GetRotationMatrix(), roll, pitch, yaw);
    return -pitch * 180.0f / 3.14159265f;
}
