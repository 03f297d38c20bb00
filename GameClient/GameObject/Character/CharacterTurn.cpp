// The speed an attack's facing overrides and the delay between turns.
#include "GameClient/GameObject/Character/CharacterTurn.h"

#include "GameClient/GameObject/Character/AngleMath.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "Platform/GamePlugin/CMover.h"

#include <cmath>

void CharacterTurn::FaceTargetAt(float speed)
{
    m_faceTarget = 1;
    // The speed in force is saved before it is overwritten; in the other order StopFacingTarget
    // would bring back the override.
    m_speedBackup = m_speed;
    m_speed = speed;
}

void CharacterTurn::StopFacingTarget()
{
    m_faceTarget = 0;
    m_speed = m_speedBackup;
}

bool CharacterTurn::ReadyToTurn(float diff, float now, bool standing)
{
    // Standing while a turn is still marked means the turn has ended: the wait starts at now, and
    // the second rate factor goes back to 1.
    if (m_turnAnim && standing && m_turning)
    {
        m_turning = 0;
        m_delayStart = now;
        m_delay = kResetDelay;
        m_turnStarted = 0;
        m_rate2 = 1.0f;
    }
    // This comes after the reset above, so a wide turn cancels even a delay set in this same call.
    // With now at 10, a diff of 30 is refused until 11, while 120 or -120 passes at once.
    if (std::fabs(diff) > kBigTurn) m_delay = 0.0f;
    if (m_delay > 0.0f && now < m_delayStart + m_delay) return false;
    m_delay = 0.0f;
    return true;
}

hkvVec3 CharacterTurn::GetDestFrontDirection() const
{
    return DirectionOfYaw(m_destYaw);
}

hkvVec3 CharacterTurn::GetDestSideDirection() const
{
    return DirectionOfYaw(m_destYaw - 90.0f);
}

hkvVec3 CharacterTurn::GetFrontDirection(const CMover& mover)
{
    return DirectionOfYaw(mover.GetOrientationYaw());
}

hkvVec3 CharacterTurn::GetYawDirection(const CMover& mover)
{
    return GetFrontDirection(mover);
}

bool CharacterTurn::GetTargetAimPoint(hkvVec3& point) const
{
    // The share of the target's capsule height a character that aims at the target's height aims at.
    constexpr float kAimHeightShare = 0.7f;
    const CObjectMng* objects = CObjectMng::GetInstance();
    const uint32_t targetId = m_owner.GetTargetID();
    const CMover* target = objects && targetId != kNoObjectID ? objects->GetMoverObject(targetId) : nullptr;
    if (!target) return false;
    point = target->GetPosition();
    // A target at z 100 with a capsule 180 high is aimed at z 226; otherwise the character's own z
    // keeps the aim level.
    point.z = m_owner.Stance().AimsAtTargetHeight() ? point.z + kAimHeightShare * target->GetHavokCapsuleHeight()
                                                    : m_owner.GetPosition().z;
    return true;
}
