// The link an ended skill rolls: the link skill by whether a target waits for it, and the waiting target let go.
#include "GameClient/GameObject/Player/LocalPlayerSkillLink.h"

uint32_t LocalPlayerSkillLink::Roll(uint32_t linkValue, uint32_t sourceSkillId, bool chanceHit)
{
    const uint32_t target = chanceHit ? m_pendingTarget : kNoObjectID;
    if (chanceHit)
    {
        const bool targeted = m_pendingTarget != kNoObjectID;
        m_linkSkill = targeted ? linkValue : linkValue + 1;
        m_linkSource = sourceSkillId;
    }
    m_pendingTarget = kNoObjectID;
    return target;
}
