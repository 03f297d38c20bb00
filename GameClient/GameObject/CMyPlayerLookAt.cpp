// Where the local player looks each frame: the character turns as every character does, and the upper body
// pitches toward the aim pitch of the current animation, the shown pitch following at a bounded speed while the
// blend weight follows the aim at once. A skill that holds the facing, an evade, a grab by an attacker and the
// dash jump leave the upper body alone.
#include "GameClient/GameObject/CMyPlayer.h"

#include "GameClient/System/GameWorldManager.h"

#include <algorithm>

namespace
{
constexpr uint8_t kFacingHeldFlag = 0x10;
// The pitch blend is full at 40 degrees of aim; the shown pitch moves at most 270 degrees a second.
constexpr float kFullBlendPitch = 40.0f;
constexpr float kPitchSpeed = 270.0f;
} // namespace

void CMyPlayer::UpdateTurn(float dt)
{
    if (GameWorldManager::GetInstance().GetLoadState() == GameWorldManager::kLoading) return;
    CPlayer::UpdateTurn(dt);
    if (IsFacingHeld()) return;
    BlendAimPitch(dt);
}

bool CMyPlayer::IsFacingHeld() const
{
    return (m_pCurAction && (GetActionFlags(m_pCurAction) & kFacingHeldFlag)) || IsStatus(OBJ_STATUS_EVADE) ||
           !IsAttachFree() || IsDashJumpMotionType(m_sMotion);
}

void CMyPlayer::BlendAimPitch(float dt)
{
    if (!m_headLook.HasUpperBodyLayer()) m_fDestPitch = 0.0f;
    const float step = dt * kPitchSpeed;
    m_displayedPitch += std::clamp(m_fDestPitch - m_displayedPitch, -step, step);
    UpdatePitchBlendWeight(m_fDestPitch / kFullBlendPitch);
}
