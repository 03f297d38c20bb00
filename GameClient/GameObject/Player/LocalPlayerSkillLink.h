#pragma once
// The link of the last ended skill: the target waiting for the link (none: kNoObjectID), the link skill it rolled
// and the skill it came from. The player rolls the chance and makes the waiting target its own.
#include <cstdint>

#include "GameClient/GameObject/ObjectIdentity.h"

class LocalPlayerSkillLink
{
public:
    void WaitForTarget(uint32_t objectId) { m_pendingTarget = objectId; }
    void ForgetTarget() { m_pendingTarget = kNoObjectID; }
    uint32_t GetPendingTarget() const { return m_pendingTarget; }
    // An ended skill with a link value (not 0) whose chance came up: with a target waiting the link value is
    // the link skill, without one the value plus one. The waiting target goes with every roll; answered is the
    // target the link takes (kNoObjectID for none).
    uint32_t Roll(uint32_t linkValue, uint32_t sourceSkillId, bool chanceHit);
    uint32_t GetLinkSkill() const { return m_linkSkill; }
    void SetLinkSkill(uint32_t skillId) { m_linkSkill = skillId; }
    uint32_t GetLinkSource() const { return m_linkSource; }

private:
    uint32_t m_pendingTarget = kNoObjectID;
    uint32_t m_linkSkill = 0;
    uint32_t m_linkSource = 0;
};
