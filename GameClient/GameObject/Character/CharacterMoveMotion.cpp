// The move motion's direction and the pending clear, and the move motion a character picks.
#include "GameClient/GameObject/Character/CharacterMoveMotion.h"

#include "GameClient/GameObject/Character/AngleMath.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/CObjectMng.h"

namespace
{
// The gaze is used only when this variant has an animation for the battle pose; otherwise
// SelectMoveMotion falls back to the run.
constexpr int32_t kGazeRightVariant = 2;
} // namespace

bool CharacterMoveMotion::IsNewMoveDirection(uint8_t directionType) const
{
    return directionType != m_lastDirectionType;
}

MotionType CharacterMoveMotion::SelectMoveMotion()
{
    const uint8_t pose = m_owner.Stance().GetBattlePose();
    if (m_owner.Stance().GetGazeMode())
    {
        const CMover* target = CObjectMng::FindMover(m_owner.GetTargetID());
        if (m_owner.GetTargetID() == kNoObjectID ||
            m_owner.GetAnimIndex(eMotion_Gaze, kGazeRightVariant, pose) == CMoverEx::kNoAnimation || !target)
            return eMotion_Run;
        const hkvVec3& position = m_owner.GetPosition();
        const hkvVec3& targetPosition = target->GetPosition();
        const float targetYaw =
            CMover::GetYawFromVector(CharacterMovement::GroundVector(position, targetPosition.x, targetPosition.y));
        const float destYaw = CMover::GetYawFromVector(
            CharacterMovement::GroundVector(position, m_owner.GetMovePosition().x, m_owner.GetMovePosition().y));
        // Wrapping keeps the difference small across the ±180 seam: a destination yaw of -170
        // against a target yaw of 170 gives -340, which becomes 20 and counts as straight towards
        // the target.
        const float d = WrapAngle180(destYaw - targetYaw);
        // Without variant 0 only the two sideways types are chosen, and a difference of exactly 0
        // takes type 1.
        if (m_owner.GetAnimIndex(eMotion_Gaze, 0, pose) == CMoverEx::kNoAnimation)
            m_owner.SetMoveDirType(d < 0.0f ? 2 : 1);
        else if (d < -150.0f || d > 150.0f)
            m_owner.SetMoveDirType(3);
        else if (d < -30.0f)
            m_owner.SetMoveDirType(2);
        else if (d > 30.0f)
            m_owner.SetMoveDirType(1);
        else
            m_owner.SetMoveDirType(0);
        return eMotion_Gaze;
    }
    // An action keeps its own motion, so moving during it does not replace it.
    if (m_owner.IsInAction()) return m_owner.m_sMotion;
    if (m_owner.IsStatus(OBJ_STATUS_RUN)) return eMotion_Run;
    return m_owner.GetAnimIndex(eMotion_Walk, 0, pose) != CMoverEx::kNoAnimation ? eMotion_Walk : eMotion_Run;
}
