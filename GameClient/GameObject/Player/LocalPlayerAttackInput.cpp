// The combo's branching as the action data's junction entries give it, and the attacks and skill it keeps for
// the next key or think.
#include "GameClient/GameObject/Player/LocalPlayerAttackInput.h"

#include "GameClient/Action/ActionTriggerKinds.h"

void LocalPlayerAttackInput::ApplyJunction(const AttackJunctionTrigger& junction, bool hasClock, float now)
{
    m_mode = junction.m_aValue[0];
    switch (m_mode)
    {
    case 0:
        m_nextAttackId = junction.m_aValue[1];
        break;
    case HoldAttackWindow::kWatchDefaultAttack:
    case HoldAttackWindow::kWatchSpecialAttack:
        if (hasClock) m_holdAttack.Open(m_mode, junction, now, junction.m_fEnd - junction.m_fStart);
        break;
    case kModeDoublePress:
    case kModeSpecialAttack:
        m_pendingAttackId = junction.m_aValue[1];
        break;
    case 3:
    {
        const int32_t releases = m_defaultAttackReleases;
        if (releases >= static_cast<int32_t>(junction.m_fValue[1]) && junction.m_aValue[2] >= 1)
            m_nextAttackId = junction.m_aValue[2];
        else if (releases >= static_cast<int32_t>(junction.m_fValue[0]) && junction.m_aValue[1] > 0)
            m_nextAttackId = junction.m_aValue[1];
        break;
    }
    default:
        break;
    }
}

bool LocalPlayerAttackInput::TakePendingAttack(int32_t mode)
{
    if (m_mode != mode || m_pendingAttackId == 0) return false;
    m_nextAttackId = m_pendingAttackId;
    m_pendingAttackId = 0;
    return true;
}

bool LocalPlayerAttackInput::TakeQueuedAttack()
{
    if (m_queuedAttackId <= 0) return false;
    m_nextAttackId = m_queuedAttackId;
    m_queuedAttackId = 0;
    return true;
}

void LocalPlayerAttackInput::OnAttackStarted()
{
    m_pendingAttackId = 0;
    m_mode = 0;
}

void LocalPlayerAttackInput::QueueSkill(int32_t skillId, int32_t value)
{
    m_queuedSkillId = skillId;
    m_queuedSkillValue = value;
}

int32_t LocalPlayerAttackInput::TakeQueuedSkill()
{
    if (m_queuedSkillId <= 0) return 0;
    const int32_t skillId = m_queuedSkillId;
    m_queuedSkillId = 0;
    m_queuedSkillValue = 0;
    return skillId;
}

void LocalPlayerAttackInput::SetLastAttack(uint8_t kind, bool air)
{
    m_lastAttackKind = kind;
    m_lastAirVariant = air ? 1 : 0;
}
