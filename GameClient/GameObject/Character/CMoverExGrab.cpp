// A grab: a monster's attack takes a player out of physics and carries it at one of its bones until a later
// action throws it; the victim flies to a landing point and, once landed, the monster goes on with its
// follow-up. The two partners name each other by object id, so that either may go first: a partner that is
// gone is simply not found, and the one left is freed by the release.
#include "GameClient/GameObject/Character/CMoverEx.h"

#include "GameClient/Action/ActionTrigger.h"
#include "GameClient/GameObject/Character/CharacterGrab.h"

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/System/CGeneral.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/Engine/hkvEulerUtil.h"
#include "Platform/Engine/hkvMathConstants.h"
#include "Platform/Physics/vHavokCharacterController.h"

#include <cmath>

namespace
{
constexpr float kStuckDistance = 9.0f;
constexpr float kArrivalDistance = 3.0f;
constexpr float kLandingVelocity = -0.1f;
constexpr float kThrowVelocity = 1.0f;
constexpr float kTinyLength = 0.000001f;
constexpr float kInstantFlightSeconds = 0.001f;
constexpr int16_t kKnockDownLoopPhase = 6;
constexpr uint8_t kStateFree = CharacterGrab::kStateFree;
constexpr uint8_t kStateHeld = CharacterGrab::kStateHeld;
constexpr uint8_t kStateThrown = CharacterGrab::kStateThrown;
constexpr uint8_t kStateLanded = CharacterGrab::kStateLanded;

void SetLocalInput(const CMoverEx& character, bool enable)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    CMyPlayer* player = objects ? objects->GetMyPlayer() : nullptr;
    if (player && character.IsMyPlayer()) player->InputLock().SetEnableInputProcess(enable);
}

// The offset turned by the yaw about the vertical axis, its length kept.
hkvVec3 TurnedByYaw(const hkvVec3& offset, float yawDegrees)
{
    const float length = offset.getLength();
    if (length < kTinyLength || !offset.isValid()) return offset;
    const hkvMat3 turn = hkvEulerUtil::ConvertEulerToMat3_Rad(0.0f, 0.0f, yawDegrees * hkvMath::kDegreesToRadians);
    return (turn * (offset * (1.0f / length))) * length;
}

// The step is cut at the remaining distance on each axis, so that no axis passes the landing point.
float LimitStep(float step, float remaining)
{
    if (std::fabs(step) > std::fabs(remaining) || (step != 0.0f && std::signbit(step) != std::signbit(remaining)))
        return remaining;
    return step;
}
} // namespace

void CMoverEx::AttachToAttacker(CMoverEx* attacker, const CharacterGrab::GrabInfo* grab)
{
    if (!grab || !m_grab.IsAttachFree() || !attacker || !HasSkeleton()) return;
    const hkvVec3 radians = grab->holdRotation * hkvMath::kDegreesToRadians;
    m_grab.Hold(attacker->GetID(), *grab, hkvEulerUtil::ConvertEulerToQuaternion_Rad(radians.z, radians.y, radians.x),
                GetRotationMatrix());
    attacker->m_grab.SetState(kStateHeld);
    attacker->m_grab.SetVictimID(GetID());
    if (vHavokCharacterController* controller = GetPhysicsControl()) controller->SetUpdateOwner(false);
    StopMoving();
    if (IsLocalSimulation())
    {
        const hkvVec3 landing =
            attacker->GetPosition() + TurnedByYaw(grab->landingOffset, attacker->Turn().GetDestYaw());
        if (!landing.isZero()) SetAttachDest(landing);
    }
    SetLocalInput(*this, false);
    FadeOutSummons(true);
}

void CMoverEx::SetAttachDest(const hkvVec3& landing)
{
    m_grab.SetDest(landing);
    if (!m_grab.IsDirectionPending()) return;
    m_grab.SetDirection(GetPosition().x - landing.x, GetPosition().y - landing.y);
    FollowAttachBone();
}

void CMoverEx::UpdateAttachToAttacker()
{
    if (IsStatus(OBJ_STATUS_DEATH))
    {
        if (m_grab.IsInGrab()) ReleaseAttachToAttacker();
        return;
    }
    if (m_grab.GetState() == kStateHeld)
        FollowAttachBone();
    else if (m_grab.GetState() == kStateThrown)
        UpdateAttachFlight();
}

void CMoverEx::FollowAttachBone()
{
    if (m_grab.GetState() != kStateHeld || m_grab.GetBone().empty()) return;
    const CMoverEx* attacker = m_grab.GetAttachAttacker();
    if (!attacker) return;
    hkvVec3 bonePosition;
    hkvQuat boneRotation;
    attacker->GetBoneWorldSpaceTransformation2(m_grab.GetBone().c_str(), bonePosition, boneRotation, false);
    const hkvQuat rotation = boneRotation * m_grab.GetHoldRotation();
    SetPosition_ForLua(bonePosition + boneRotation.transform(m_grab.GetHoldOffset()));
    SetRotationMatrix(rotation.getAsMat3());
}

void CMoverEx::ReleaseFromAttacker(const CharacterGrab::ThrowInfo* info, float flightTime)
{
    CMoverEx* attacker = m_grab.GetAttachAttacker();
    if (!attacker) return;
    const hkvVec3 position = GetPosition();
    const hkvVec3& dest = m_grab.GetDest();
    // A throw without a flight time arrives at once: the step of the first frame is cut to the landing point.
    const float seconds = flightTime > 0.0f ? flightTime : kInstantFlightSeconds;
    m_grab.Throw(info, hkvVec3(std::fabs(dest.x - position.x) / seconds, std::fabs(dest.y - position.y) / seconds,
                               std::fabs(dest.z - position.z) / seconds));
    m_iKnockDownMark = 0;
    attacker->m_grab.SetState(kStateThrown);
    if (vHavokCharacterController* controller = GetPhysicsControl(); controller && !m_identity.IsFixedClass())
        controller->SetUpdateOwner(true);
    m_jump.SetVelocity(kThrowVelocity);
    SetRotationMatrix(m_grab.GetSavedRotation());
    m_sKnockDownPhase = kKnockDownLoopPhase;
    ChangeMotion(eMotion_KnockDownUpp, 1, 1);
}

void CMoverEx::UpdateAttachFlight()
{
    const float dt = Vision::GetTimer()->GetTimeDifference();
    if (m_grab.GetDest().isZero() || dt <= 0.0f) return;
    const hkvVec3 position = GetPosition();
    const bool local = IsLocalSimulation();
    if (local)
    {
        if (m_movement.RunStuckCheck(dt))
        {
            const hkvVec3 moved(position.x - m_vLastCheckPos.x, position.y - m_vLastCheckPos.y, 0.0f);
            m_vLastCheckPos = position;
            if (moved.getLength() < kStuckDistance)
            {
                ClearMotion();
                m_grab.ClearLanding();
                m_grab.SetState(kStateLanded);
                return;
            }
        }
    }
    const hkvVec3 d = position - m_grab.GetDest();
    const bool near = std::fabs(d.x) < kArrivalDistance && std::fabs(d.y) < kArrivalDistance;
    const bool passed = d.x * m_grab.GetDirectionX() <= 0.0f && d.y * m_grab.GetDirectionY() <= 0.0f;
    if (near || passed)
    {
        // Without the local simulation the server places the victim.
        if (!local) return;
        SetPosition_ForLua(m_grab.GetDest());
        m_grab.ClearLanding();
        m_jump.SetVelocity(kLandingVelocity);
        m_grab.SetState(kStateLanded);
        return;
    }
    const hkvVec3 remaining = m_grab.GetDest() - position;
    hkvVec3 direction = remaining;
    const float length = direction.getLength();
    if (length >= kTinyLength && direction.isValid()) direction *= 1.0f / length;
    const hkvVec3& speed = m_grab.GetSpeed();
    const hkvVec3 step(LimitStep(direction.x * speed.x * dt, remaining.x), LimitStep(direction.y * speed.y * dt, remaining.y),
                       LimitStep(direction.z * speed.z * dt, remaining.z));
    IncMotionDeltaUser(step);
}

void CMoverEx::RunAttachFollowUp()
{
    if (!IsLocalSimulation() || !m_grab.HasFollowUp() || m_grab.GetState() != kStateLanded) return;
    CMoverEx* attacker = m_grab.GetAttachAttacker();
    if (!attacker) return;
    m_grab.SetState(kStateFree);
    attacker->m_grab.SetState(kStateFree);
    attacker->RunFollowUpAction(m_grab.GetThrow());
    m_grab.SetAttackerID(kNoObjectID);
    m_grab.ClearThrow();
}

// The attacker's follow-up once its thrown victim has landed: the follow-up skill becomes the attacker's and
// the follow-up event of the named action runs through the action processing of the attacker's class.
void CMoverEx::RunFollowUpAction(const CharacterGrab::ThrowInfo& info)
{
    SetCurSkillTableIdx(static_cast<uint32_t>(info.followUpSkillIndex));
    if (const ActionTrigger* event = m_actionData.GetActionEventByName(*this, eTRIGGER_ATTACK_JUDGMENT,
                                                                       info.followUpAction, info.followUpEventIndex))
        ActionProcess(event->m_nIndex);
}

void CMoverEx::ReleaseAttachToAttacker()
{
    m_grab.LetGo();
    m_jump.SetVelocity(kLandingVelocity);
    if (m_grab.HasSavedRotation()) SetRotationMatrix(m_grab.GetSavedRotation());
    SetLocalInput(*this, true);
    m_turn.SetDestPitch(0.0f);
    SetOrientation(GetOrientationYaw(), 0.0f, 0.0f);
    if (vHavokCharacterController* controller = GetPhysicsControl(); controller && !m_identity.IsFixedClass())
        controller->SetUpdateOwner(true);
    FreeAttachPartners();
}

// Each partner forgets the other; a victim is released in full.
void CMoverEx::FreeAttachPartners()
{
    if (CMoverEx* attacker = m_grab.GetAttachAttacker(); attacker && attacker->m_grab.GetVictimID() == GetID())
    {
        attacker->m_grab.SetState(kStateFree);
        attacker->m_grab.SetVictimID(kNoObjectID);
    }
    m_grab.SetAttackerID(kNoObjectID);
    const uint32_t victimId = m_grab.GetVictimID();
    m_grab.SetVictimID(kNoObjectID);
    if (CMoverEx* victim = CObjectMng::FindMover(victimId))
        if (victim->m_grab.GetAttackerID() == GetID()) victim->ReleaseAttachToAttacker();
}
