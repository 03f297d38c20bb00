/*
 * Looks up the local player in the object manager and logs its place, motion and targets as one
 * line, without changing it. The lock-on target exists only on CMyPlayer, so it is fetched by a
 * helper that checks the type.
 */
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Console/MoverStateAction.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
// A character that is not a CMyPlayer yields kNoObjectID, the same value type as a target id, so
// the log line needs no special case.
uint32_t LockOnTargetOf(const CPlayer& character)
{
    const auto* me = dynamic_cast<const CMyPlayer*>(&character);
    return me ? me->LockOn().GetTargetId() : kNoObjectID;
}
} // namespace

bool MoverStateAction::Do(const VArgList&)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    // A missing manager and a missing player both end in the "none" line.
    const CPlayer* character = objects ? objects->GetMyPlayer() : nullptr;
    if (!character)
    {
        CDebugLog::GetInstance()->ShowLog(0, "MoverState>> none");
        return true;
    }
    const hkvVec3& position = character->GetPosition();
    CDebugLog::GetInstance()->ShowLog(
        0,
        "MoverState>> id(%u) pos(%.2f, %.2f, %.2f) yaw(%.2f) dest yaw(%.2f) motion(%d) "
        "moving(%d) target(%u) lockon(%u)",
        character->GetID(), position.x, position.y, position.z, character->GetOrientationYaw(), character->GetDestYaw(),
        character->m_sMotion, character->IsMoving() ? 1 : 0, character->GetTargetID(), LockOnTargetOf(*character));
    return true;
}
