// The move motion's direction and the pending clear, and the move motion a character picks.
#include "GameClient/GameObject/Character/CharacterMoveMotion.h"

#include "GameClient/GameObject/Character/AngleMath.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/CObjectMng.h"

namespace
{
constexpr int32_t kGazeRightVariant = 2;
} // namespace

bool CharacterMoveMotion::IsNewMoveDirection(uint8_t directionType) const
{
    return directionType != m_lastDirectionType;
}

MotionType CharacterMoveMotion::SelectMoveMotion(CMoverEx& mover)
{
    const uint8_t pose = mover.Stance().GetBattlePose();
    if (mover.Stance().GetGazeMode())
    {
        const CMover* target = CObjectMng::FindMover(mover.GetTargetID());
        if (mover.GetTargetID() == kNoObjectID ||
            mover.GetAnimIndex(eMotion_Gaze, kGazeRightVariant, pose) == CMoverEx::kNoAnimation || !target)
            return eMotion_Run;
        const hkvVec3& position = mover.GetPosition();
        const hkvVec3& targetPosition = target->GetPosition();
        const float targetYaw =
            CMover::GetYawFromVector(CharacterMovement::GroundVector(position, targetPosition.x, targetPosition.y));
        const float destYaw = CMover::GetYawFromVector(
            CharacterMovement::GroundVector(position, mover.GetMovePosition().x, mover.GetMovePosition().y));
        const float d = WrapAngle180(destYaw - targetYaw);
        if (mover.GetAnimIndex(eMotion_Gaze, 0, pose) == CMoverEx::kNoAnimation)
            mover.SetMoveDirType(d < 0.0f ? 2 : 1);
        else if (d < -150.0f || d > 150.0f)
            mover.SetMoveDirType(3);
        else if (d < -30.0f)
            mover.SetMoveDirType(2);
        else if (d > 30.0f)
            mover.SetMoveDirType(1);
        else
            mover.SetMoveDirType(0);
        return eMotion_Gaze;
    }
    if (mover.IsInAction()) return mover.m_sMotion;
    if (mover.IsStatus(OBJ_STATUS_RUN)) return eMotion_Run;
    return mover.GetAnimIndex(eMotion_Walk, 0, pose) != CMoverEx::kNoAnimation ? eMotion_Walk : eMotion_Run;
}
