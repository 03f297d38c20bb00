// Where skills put a character: keeping it in the air while it flies or lies knocked down, and a trap at the
// target.
#include "GameClient/GameObject/Character/CMoverEx.h"

#include "GameClient/GameObject/CObjectMng.h"

void CMoverEx::SetPositionKeepAir(const hkvVec3& position)
{
    hkvVec3 placed = GetPosition();
    if (IsFlying() || IsKnockDownMotionType(m_sMotion))
    {
        placed.x = position.x;
        placed.y = position.y;
        if (position.z - 200.0f > placed.z) placed.z = position.z;
    }
    else
        placed = position;
    SetPosition_ForLua(placed);
}

void CMoverEx::MarkTrapAtTarget(int32_t)
{
    const CMoverEx* target = CObjectMng::FindMover(GetTargetID());
    if (!target)
    {
        m_groundTarget.SetTrapPos(GetPosition());
        return;
    }
    hkvVec3 position = target->GetPosition();
    CheckLandZPos(position, CharacterMovement::kSkillGroundRange, 0.0f);
    m_groundTarget.SetTrapPos(position);
}
