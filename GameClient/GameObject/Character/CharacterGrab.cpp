// A grab: a monster's attack takes a player out of physics and carries it at one of its bones until a later
// action throws it; the victim flies to a landing point and, once landed, the monster goes on with its
// follow-up. The two partners name each other by object id, so that either may go first: a partner that is
// gone is simply not found, and the one left is freed by the release. The grab's state changes as its steps
// need them; the character's body, its controller and its partner follow in the same steps.
#include "GameClient/GameObject/Character/CharacterGrab.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/Engine/hkvEulerUtil.h"
#include "Platform/Engine/hkvMathConstants.h"
#include "Platform/Physics/vHavokCharacterController.h"

#include <cmath>

namespace
{
// Compared with each element on its own, in HasSavedRotation.
constexpr float kSavedRotationTolerance = 0.00001f;
// Horizontal distance only: a thrown body that covers less than this between two stuck checks is
// landed where it is.
constexpr float kStuckDistance = 9.0f;
constexpr float kArrivalDistance = 3.0f;
constexpr float kLandingVelocity = -0.1f;
constexpr float kThrowVelocity = 1.0f;
constexpr float kTinyLength = 0.000001f;
// Over 500 units this gives a speed of 500000 a second, so a 0.016 second frame would step 8000
// and LimitStep cuts that to the 500 left.
constexpr float kInstantFlightSeconds = 0.001f;
constexpr int16_t kKnockDownLoopPhase = 6;

// Does nothing unless the character is the local player's, so the grab's steps may call it for
// whichever victim they handle.
void SetLocalInput(const CMoverEx& character, bool enable)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    CMyPlayer* player = objects ? objects->GetMyPlayer() : nullptr;
    if (player && character.IsMyPlayer()) player->InputLock().SetEnableInputProcess(enable);
}

// The offset turned by the yaw about the vertical axis, its length kept.
hkvVec3 TurnedByYaw(const hkvVec3& offset, float yawDegrees)
{
    // A near-zero or invalid offset comes back unturned, which keeps the division by its length
    // below from blowing up.
    const float length = offset.getLength();
    if (length < kTinyLength || !offset.isValid()) return offset;
    const hkvMat3 turn = hkvEulerUtil::ConvertEulerToMat3_Rad(0.0f, 0.0f, yawDegrees * hkvMath::kDegreesToRadians);
    return (turn * (offset * (1.0f / length))) * length;
}

// The step is cut at the remaining distance on each axis, so that no axis passes the landing point.
float LimitStep(float step, float remaining)
{
    // A step of 8 with 5 left becomes 5. A step that points away from the remaining distance is
    // replaced by it too, while a step of exactly 0 stays 0 whatever the sign of the rest.
    if (std::fabs(step) > std::fabs(remaining) || (step != 0.0f && std::signbit(step) != std::signbit(remaining)))
        return remaining;
    return step;
}
} // namespace

CMoverEx* CharacterGrab::GetAttachAttacker() const
{
    return CObjectMng::FindMover(m_attackerId);
}

CMoverEx* CharacterGrab::GetAttachVictim() const
{
    return CObjectMng::FindMover(m_victimId);
}

void CharacterGrab::Hold(uint32_t attackerId, const GrabInfo& grab, const hkvQuat& rotation,
                         const hkvMat3& savedRotation)
{
    m_bone = grab.bone;
    m_holdRotation = rotation;
    m_state = kStateHeld;
    m_holdOffset = grab.holdOffset;
    m_attackerId = attackerId;
    m_savedRotation = savedRotation;
    // The next SetAttachDest sees this and fixes the landing direction; without it that call would
    // only move the landing point.
    m_directionPending = true;
}

bool CharacterGrab::HasSavedRotation() const
{
    // The member starts as a zero matrix, and the rows of a real rotation have length 1, so one
    // element above the tolerance is enough to tell them apart.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (std::fabs(m_savedRotation.getElement(row, column)) > kSavedRotationTolerance) return true;
    return false;
}

void CharacterGrab::SetDirection(float x, float y)
{
    m_dirX = x;
    m_dirY = y;
    m_directionPending = false;
}

void CharacterGrab::ClearLanding()
{
    // A zero point stands for no landing point: UpdateAttachFlight does not move the body while it
    // is zero.
    m_dest.setZero();
    m_dirX = m_dirY = 0.0f;
}

void CharacterGrab::Throw(const ThrowInfo* info, const hkvVec3& speed)
{
    m_hasFollowUp = info != nullptr;
    // A throw without info resets the record, so an earlier throw's follow-up cannot be left in
    // it.
    m_throw = info ? *info : ThrowInfo{};
    m_speed = speed;
    m_state = kStateThrown;
}

void CharacterGrab::ClearThrow()
{
    m_hasFollowUp = false;
    m_throw = ThrowInfo{};
}

void CharacterGrab::LetGo()
{
    ClearLanding();
    m_state = kStateFree;
    // FollowAttachBone also stops on an empty bone name. The saved rotation is left alone, because
    // ReleaseAttachToAttacker reads it after this call.
    m_bone.clear();
}

void CharacterGrab::AttachToAttacker(CMoverEx* attacker, const GrabInfo* grab)
{
    // The state is shared by both roles, so a character that is holding a victim is not free
    // either and cannot be grabbed.
    if (!grab || !IsAttachFree() || !attacker || !m_owner.HasSkeleton()) return;
    const hkvVec3 radians = grab->holdRotation * hkvMath::kDegreesToRadians;
    // The rotation has to be saved here, before SetAttachDest below can reach FollowAttachBone and
    // overwrite it with the bone's.
    Hold(attacker->GetID(), *grab, hkvEulerUtil::ConvertEulerToQuaternion_Rad(radians.z, radians.y, radians.x),
         m_owner.GetRotationMatrix());
    attacker->Grab().SetState(kStateHeld);
    attacker->Grab().SetVictimID(m_owner.GetID());
    // The bone places the body from now on, so the controller must not update it as well. Both the
    // throw and the release switch this on again, except for a fixed class.
    if (vHavokCharacterController* controller = m_owner.GetPhysicsControl()) controller->SetUpdateOwner(false);
    m_owner.StopMoving();
    if (IsLocalSimulation())
    {
        const hkvVec3 landing =
            attacker->GetPosition() + TurnedByYaw(grab->landingOffset, attacker->Turn().GetDestYaw());
        // A landing point at the world origin counts as none and is not set.
        if (!landing.isZero()) SetAttachDest(landing);
    }
    // The lock lasts through the throw and the flight; ReleaseAttachToAttacker gives the input
    // back.
    SetLocalInput(m_owner, false);
    m_owner.Summons().FadeOutSummons(true);
}

void CharacterGrab::SetAttachDest(const hkvVec3& landing)
{
    SetDest(landing);
    if (!IsDirectionPending()) return;
    // Points from the landing point back to where the body stood, so it must be taken before
    // FollowAttachBone moves the body to the bone. Later landing points leave it unchanged.
    SetDirection(m_owner.GetPosition().x - landing.x, m_owner.GetPosition().y - landing.y);
    FollowAttachBone();
}

void CharacterGrab::UpdateAttachToAttacker()
{
    if (m_owner.IsStatus(OBJ_STATUS_DEATH))
    {
        // The test keeps a dead character that is in no grab from having its velocity, rotation
        // and input reset on each update.
        if (IsInGrab()) ReleaseAttachToAttacker();
        return;
    }
    if (GetState() == kStateHeld)
        FollowAttachBone();
    else if (GetState() == kStateThrown)
        UpdateAttachFlight();
}

void CharacterGrab::FollowAttachBone()
{
    if (GetState() != kStateHeld || GetBone().empty()) return;
    const CMoverEx* attacker = GetAttachAttacker();
    // With the attacker gone the body stays where it was last put, still held, until a release.
    if (!attacker) return;
    hkvVec3 bonePosition;
    hkvQuat boneRotation;
    attacker->GetBoneWorldSpaceTransformation2(GetBone().c_str(), bonePosition, boneRotation, false);
    // The hold rotation and the offset are both in the bone's space, so they turn with it. An
    // unturned bone at (10, 0, 150) with an offset of (0, 5, 0) puts the body at (10, 5, 150).
    const hkvQuat rotation = boneRotation * GetHoldRotation();
    m_owner.SetPosition_ForLua(bonePosition + boneRotation.transform(GetHoldOffset()));
    m_owner.SetRotationMatrix(rotation.getAsMat3());
}

void CharacterGrab::ReleaseFromAttacker(const ThrowInfo* info, float flightTime)
{
    CMoverEx* attacker = GetAttachAttacker();
    // Without an attacker nothing is thrown and the state stays as it was.
    if (!attacker) return;
    const hkvVec3 position = m_owner.GetPosition();
    const hkvVec3& dest = GetDest();
    // A throw without a flight time arrives at once: the step of the first frame is cut to the landing point.
    const float seconds = flightTime > 0.0f ? flightTime : kInstantFlightSeconds;
    // The speeds carry no sign, since the flight takes that from its direction: 300 units in x
    // over 0.5 seconds give 600, whichever way the body goes.
    Throw(info, hkvVec3(std::fabs(dest.x - position.x) / seconds, std::fabs(dest.y - position.y) / seconds,
                        std::fabs(dest.z - position.z) / seconds));
    m_owner.m_iKnockDownMark = 0;
    attacker->Grab().SetState(kStateThrown);
    if (vHavokCharacterController* controller = m_owner.GetPhysicsControl();
        controller && !m_owner.Identity().IsFixedClass())
        controller->SetUpdateOwner(true);
    m_owner.Jump().SetVelocity(kThrowVelocity);
    m_owner.SetRotationMatrix(GetSavedRotation());
    m_owner.m_sKnockDownPhase = kKnockDownLoopPhase;
    m_owner.ChangeMotion(eMotion_KnockDownUpp, 1, 1);
}

void CharacterGrab::UpdateAttachFlight()
{
    const float dt = Vision::GetTimer()->GetTimeDifference();
    // Until a landing point is set the victim stays in the thrown state without moving.
    if (GetDest().isZero() || dt <= 0.0f) return;
    const hkvVec3 position = m_owner.GetPosition();
    const bool local = IsLocalSimulation();
    if (local)
    {
        if (m_owner.Movement().RunStuckCheck(dt))
        {
            const hkvVec3 moved(position.x - m_owner.m_vLastCheckPos.x, position.y - m_owner.m_vLastCheckPos.y, 0.0f);
            m_owner.m_vLastCheckPos = position;
            // A move of (3, 4) since the last check has length 5 and counts as stuck. The body
            // lands on the spot, and the landed state still lets the follow-up run.
            if (moved.getLength() < kStuckDistance)
            {
                m_owner.ClearMotion();
                ClearLanding();
                SetState(kStateLanded);
                return;
            }
        }
    }
    const hkvVec3 d = position - GetDest();
    const bool near = std::fabs(d.x) < kArrivalDistance && std::fabs(d.y) < kArrivalDistance;
    // The body has passed the point once its offset no longer has the sign of the stored direction
    // on either axis. With a direction of (100, 0), x 10 short of the point gives 1000 and flies
    // on; x 5 beyond gives -500 and lands. The zero on y always agrees.
    const bool passed = d.x * GetDirectionX() <= 0.0f && d.y * GetDirectionY() <= 0.0f;
    if (near || passed)
    {
        // Without the local simulation the server places the victim.
        if (!local) return;
        // Must come before ClearLanding, which zeroes the very point that GetDest returns.
        m_owner.SetPosition_ForLua(GetDest());
        ClearLanding();
        m_owner.Jump().SetVelocity(kLandingVelocity);
        SetState(kStateLanded);
        return;
    }
    const hkvVec3 remaining = GetDest() - position;
    hkvVec3 direction = remaining;
    const float length = direction.getLength();
    if (length >= kTinyLength && direction.isValid()) direction *= 1.0f / length;
    const hkvVec3& speed = GetSpeed();
    // Each axis is cut separately, so one may already have arrived while the others still move.
    const hkvVec3 step(LimitStep(direction.x * speed.x * dt, remaining.x),
                       LimitStep(direction.y * speed.y * dt, remaining.y),
                       LimitStep(direction.z * speed.z * dt, remaining.z));
    m_owner.IncMotionDeltaUser(step);
}

void CharacterGrab::RunAttachFollowUp()
{
    // The landed state lets this run once per throw, as it is left below before the action starts.
    if (!IsLocalSimulation() || !HasFollowUp() || GetState() != kStateLanded) return;
    CMoverEx* attacker = GetAttachAttacker();
    if (!attacker) return;
    SetState(kStateFree);
    attacker->Grab().SetState(kStateFree);
    // GetThrow returns a reference to the kept record, so ClearThrow may only follow this call.
    attacker->RunFollowUpAction(GetThrow());
    SetAttackerID(kNoObjectID);
    ClearThrow();
}

void CharacterGrab::ReleaseAttachToAttacker()
{
    // Frees the state first, so nothing below finds the body still held.
    LetGo();
    m_owner.Jump().SetVelocity(kLandingVelocity);
    // A character that was never held, such as an attacker being released, has no saved rotation
    // and keeps its own.
    if (HasSavedRotation()) m_owner.SetRotationMatrix(GetSavedRotation());
    SetLocalInput(m_owner, true);
    m_owner.Turn().SetDestPitch(0.0f);
    // Takes the yaw after the rotation is restored and drops the pitch and roll.
    m_owner.SetOrientation(m_owner.GetOrientationYaw(), 0.0f, 0.0f);
    if (vHavokCharacterController* controller = m_owner.GetPhysicsControl();
        controller && !m_owner.Identity().IsFixedClass())
        controller->SetUpdateOwner(true);
    FreeAttachPartners();
}

// Each partner forgets the other; a victim is released in full.
void CharacterGrab::FreeAttachPartners()
{
    // The attacker may have another victim by now; it is freed only if it still names this one.
    if (CMoverEx* attacker = GetAttachAttacker(); attacker && attacker->Grab().GetVictimID() == m_owner.GetID())
    {
        attacker->Grab().SetState(kStateFree);
        attacker->Grab().SetVictimID(kNoObjectID);
    }
    SetAttackerID(kNoObjectID);
    const uint32_t victimId = GetVictimID();
    // Cleared before the victim is released: the victim's release runs this method too, and then
    // finds its id no longer named here, so it does not change this character again.
    SetVictimID(kNoObjectID);
    if (CMoverEx* victim = CObjectMng::FindMover(victimId))
        if (victim->Grab().GetAttackerID() == m_owner.GetID()) victim->Grab().ReleaseAttachToAttacker();
}
