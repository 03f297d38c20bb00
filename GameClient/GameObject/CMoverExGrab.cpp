// A grab: a monster's attack takes a player out of physics and carries it at one of its bones until a later
// action throws it; the victim flies to a landing point and, once landed, the monster goes on with its
// follow-up. The two partners name each other by object id, so that either may go first: a partner that is
// gone is simply not found, and the one left is freed by the release.
#include "GameClient/GameObject/CMoverEx.h"

#include "GameClient/Action/ActionTrigger.h"

#include "GameClient/GameObject/CMyPlayer.h"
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
constexpr float kZeroMatrixTolerance = 0.00001f;
// The state runs free, held, thrown, landed and back to free. Both partners are held and thrown
// together, but landed is set on the victim alone; the attacker stays thrown until the follow-up
// or a release frees both.
constexpr uint8_t kStateFree = 0;
constexpr uint8_t kStateHeld = 1;
constexpr uint8_t kStateThrown = 2;
constexpr uint8_t kStateLanded = 3;
constexpr int16_t kKnockDownLoopPhase = 6;

bool IsZeroMatrix(const hkvMat3& m)
{
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (std::fabs(m.getElement(row, column)) > kZeroMatrixTolerance) return false;
    return true;
}

// Characters of mover classes 2 and 3 stand where they are put; their controllers never move them.
bool ControllerMovesOwner(uint8_t moverClass)
{
    return moverClass != 2 && moverClass != 3;
}

void SetLocalInput(const CMoverEx& character, bool enable)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    CMyPlayer* player = objects ? objects->GetMyPlayer() : nullptr;
    if (player && character.IsMyPlayer()) player->SetEnableInputProcess(enable);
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
    // A step of 5 with 3 left becomes 3. A step pointing away from the landing point is replaced
    // by the remaining distance too, while a zero step stays zero.
    if (std::fabs(step) > std::fabs(remaining) || (step != 0.0f && std::signbit(step) != std::signbit(remaining)))
        return remaining;
    return step;
}
} // namespace

CMoverEx* CMoverEx::GetAttachAttacker() const
{
    return CObjectMng::FindMover(m_uAttachAttackerID);
}

CMoverEx* CMoverEx::GetAttachVictim() const
{
    return CObjectMng::FindMover(m_uAttachVictimID);
}

// Called on the victim, and writes both sides of the grab. A character already held, thrown or
// landed is refused, so a second attacker cannot take over a running grab.
void CMoverEx::AttachToAttacker(CMoverEx* attacker, const GrabInfo* grab)
{
    if (!grab || m_byAttachState != kStateFree || !attacker || !HasSkeleton()) return;
    m_strAttachBone = grab->bone;
    const hkvVec3 radians = grab->holdRotation * hkvMath::kDegreesToRadians;
    m_qAttachRotation = hkvEulerUtil::ConvertEulerToQuaternion_Rad(radians.z, radians.y, radians.x);
    m_byAttachState = kStateHeld;
    m_vAttachOffset = grab->holdOffset;
    m_uAttachAttackerID = attacker->GetID();
    attacker->m_byAttachState = kStateHeld;
    attacker->m_uAttachVictimID = GetID();
    // Saved before SetAttachDest below can put the victim on the bone, which overwrites the
    // rotation; the throw and the release turn the victim back to this one.
    m_matAttachSaved = GetRotationMatrix();
    m_bAttachTriggerPending = 1;
    // From here the bone sets the position, so the physics controller must stop moving the
    // character or the two would compete.
    if (vHavokCharacterController* controller = GetPhysicsControl()) controller->SetUpdateOwner(false);
    StopMoving();
    if (IsLocalSimulation())
    {
        // The landing offset is relative to the attacker's facing. A zero result is not passed on,
        // because a zero destination stands for no landing point.
        const hkvVec3 landing = attacker->GetPosition() + TurnedByYaw(grab->landingOffset, attacker->m_fDestYaw);
        if (!landing.isZero()) SetAttachDest(landing);
    }
    SetLocalInput(*this, false);
    FadeOutSummons(true);
}

void CMoverEx::SetAttachDest(const hkvVec3& landing)
{
    m_vAttachDest = landing;
    // Only the first landing point of a grab records the approach and snaps the victim to the
    // bone; a later one just replaces the destination.
    if (!m_bAttachTriggerPending) return;
    // Measured before FollowAttachBone moves the victim: it points from the landing point back to
    // where the victim stands now, and UpdateAttachFlight compares signs with it.
    m_fAttachDirX = GetPosition().x - landing.x;
    m_fAttachDirY = GetPosition().y - landing.y;
    FollowAttachBone();
    m_bAttachTriggerPending = 0;
}

void CMoverEx::UpdateAttachToAttacker()
{
    // A dead character leaves the grab whichever side it is on: IsInGrab also holds for an
    // attacker, whose release frees its victim.
    if (IsStatus(OBJ_STATUS_DEATH))
    {
        if (IsInGrab()) ReleaseAttachToAttacker();
        return;
    }
    if (m_byAttachState == kStateHeld)
        FollowAttachBone();
    else if (m_byAttachState == kStateThrown)
        UpdateAttachFlight();
}

void CMoverEx::FollowAttachBone()
{
    if (m_byAttachState != kStateHeld || m_strAttachBone.empty()) return;
    const CMoverEx* attacker = GetAttachAttacker();
    if (!attacker) return;
    hkvVec3 bonePosition;
    hkvQuat boneRotation;
    attacker->GetBoneWorldSpaceTransformation2(m_strAttachBone.c_str(), bonePosition, boneRotation, false);
    // Hold rotation and offset both apply in the bone's frame, so the victim turns and swings with
    // the bone.
    const hkvQuat rotation = boneRotation * m_qAttachRotation;
    SetPosition_ForLua(bonePosition + boneRotation.transform(m_vAttachOffset));
    SetRotationMatrix(rotation.getAsMat3());
}

// Turns held into thrown for both partners. Without throw info the victim still flies, but
// m_bAttachThrow is 0 and no follow-up runs on landing.
void CMoverEx::ReleaseFromAttacker(const ThrowInfo* info, float flightTime)
{
    CMoverEx* attacker = GetAttachAttacker();
    if (!attacker) return;
    m_bAttachThrow = info ? 1 : 0;
    m_attachThrow = info ? *info : ThrowInfo{};
    const hkvVec3 position = GetPosition();
    // A throw without a flight time arrives at once: the step of the first frame is cut to the landing point.
    const float seconds = flightTime > 0.0f ? flightTime : kInstantFlightSeconds;
    // Magnitudes only; the flight takes the sign from its direction. For 300 units along x alone
    // and 0.5 s the speed is 600 a second, a 12 unit step at dt 0.02.
    m_vAttachSpeed.set(std::fabs(m_vAttachDest.x - position.x) / seconds,
                       std::fabs(m_vAttachDest.y - position.y) / seconds,
                       std::fabs(m_vAttachDest.z - position.z) / seconds);
    m_iKnockDownMark = 0;
    m_byAttachState = kStateThrown;
    attacker->m_byAttachState = kStateThrown;
    if (vHavokCharacterController* controller = GetPhysicsControl();
        controller && ControllerMovesOwner(m_byMoverClass))
        controller->SetUpdateOwner(true);
    m_fVerticalVelocity = kThrowVelocity;
    SetRotationMatrix(m_matAttachSaved);
    m_sKnockDownPhase = kKnockDownLoopPhase;
    ChangeMotion(eMotion_KnockDownUpp, 1, 1);
}

void CMoverEx::UpdateAttachFlight()
{
    const float dt = Vision::GetTimer()->GetTimeDifference();
    if (m_vAttachDest.isZero() || dt <= 0.0f) return;
    const hkvVec3 position = GetPosition();
    const bool local = IsLocalSimulation();
    if (local)
    {
        m_fStuckCheckTime += dt;
        if (m_fStuckCheckTime >= kStuckCheckSeconds)
        {
            m_fStuckCheckTime = 0.0f;
            // Height is left out, so a victim that only rises or falls counts as stuck. It then
            // lands where it is, which still lets the follow-up run.
            const hkvVec3 moved(position.x - m_vLastCheckPos.x, position.y - m_vLastCheckPos.y, 0.0f);
            m_vLastCheckPos = position;
            if (moved.getLength() < kStuckDistance)
            {
                ClearMotion();
                m_vAttachDest.setZero();
                m_fAttachDirX = m_fAttachDirY = 0.0f;
                m_byAttachState = kStateLanded;
                return;
            }
        }
    }
    const hkvVec3 d = position - m_vAttachDest;
    const bool near = std::fabs(d.x) < kArrivalDistance && std::fabs(d.y) < kArrivalDistance;
    // Catches a victim beyond the landing point but outside the 3 unit zone. With a recorded
    // direction of (100, 0) and d at (-5, 0) the products are -500 and 0, so the point counts as
    // passed.
    const bool passed = d.x * m_fAttachDirX <= 0.0f && d.y * m_fAttachDirY <= 0.0f;
    if (near || passed)
    {
        // Without the local simulation the server places the victim.
        if (!local) return;
        SetPosition_ForLua(m_vAttachDest);
        m_vAttachDest.setZero();
        m_fAttachDirX = m_fAttachDirY = 0.0f;
        m_fVerticalVelocity = kLandingVelocity;
        m_byAttachState = kStateLanded;
        return;
    }
    const hkvVec3 remaining = m_vAttachDest - position;
    hkvVec3 direction = remaining;
    const float length = direction.getLength();
    if (length >= kTinyLength && direction.isValid()) direction *= 1.0f / length;
    const hkvVec3 step(LimitStep(direction.x * m_vAttachSpeed.x * dt, remaining.x),
                       LimitStep(direction.y * m_vAttachSpeed.y * dt, remaining.y),
                       LimitStep(direction.z * m_vAttachSpeed.z * dt, remaining.z));
    IncMotionDeltaUser(step);
}

void CMoverEx::RunAttachFollowUp()
{
    if (!IsLocalSimulation() || !m_bAttachThrow || m_byAttachState != kStateLanded) return;
    CMoverEx* attacker = GetAttachAttacker();
    if (!attacker) return;
    // The states are freed before the attacker's action starts, while m_attachThrow is cleared
    // only afterwards, because the action reads it by reference.
    m_byAttachState = kStateFree;
    attacker->m_byAttachState = kStateFree;
    attacker->RunFollowUpAction(m_attachThrow);
    m_uAttachAttackerID = kNoObjectID;
    m_bAttachThrow = 0;
    m_attachThrow = ThrowInfo{};
}

void CMoverEx::RunFollowUpAction(const ThrowInfo& info)
{
    SetCurSkillTableIdx(static_cast<uint32_t>(info.followUpSkillIndex));
    if (const ActionTrigger* event =
            GetActionEventByName(eTRIGGER_ATTACK_JUDGMENT, info.followUpAction, info.followUpEventIndex))
        ActionProcess(event->m_nIndex);
}

// The ids count as well as the state, since RunAttachFollowUp frees the attacker's state but
// leaves its victim id in place.
bool CMoverEx::IsInGrab() const
{
    return m_byAttachState != kStateFree || m_uAttachAttackerID != kNoObjectID || m_uAttachVictimID != kNoObjectID;
}

void CMoverEx::ReleaseAttachToAttacker()
{
    m_vAttachDest.setZero();
    m_fAttachDirX = m_fAttachDirY = 0.0f;
    m_fVerticalVelocity = kLandingVelocity;
    m_byAttachState = kStateFree;
    m_strAttachBone.clear();
    // An all-zero matrix is taken to mean that no rotation was saved; applying it would wipe out
    // the character's orientation.
    if (!IsZeroMatrix(m_matAttachSaved)) SetRotationMatrix(m_matAttachSaved);
    SetLocalInput(*this, true);
    SetDestPitch(0.0f);
    // Runs after the saved rotation is back, so the yaw kept is that one, with pitch and roll
    // levelled.
    SetOrientation(GetOrientationYaw(), 0.0f, 0.0f);
    if (vHavokCharacterController* controller = GetPhysicsControl();
        controller && ControllerMovesOwner(m_byMoverClass))
        controller->SetUpdateOwner(true);
    FreeAttachPartners();
}

// Each partner forgets the other; a victim is released in full.
void CMoverEx::FreeAttachPartners()
{
    if (CMoverEx* attacker = GetAttachAttacker(); attacker && attacker->m_uAttachVictimID == GetID())
    {
        attacker->m_byAttachState = kStateFree;
        attacker->m_uAttachVictimID = kNoObjectID;
    }
    m_uAttachAttackerID = kNoObjectID;
    // The own id is cleared before the victim is released: the victim's release comes back through
    // this method, finds an attacker that no longer names it and goes no further.
    const uint32_t victimId = m_uAttachVictimID;
    m_uAttachVictimID = kNoObjectID;
    // The victim must still name this character, or a release here would tear it out of a grab by
    // someone else.
    if (CMoverEx* victim = CObjectMng::FindMover(victimId))
        if (victim->m_uAttachAttackerID == GetID()) victim->ReleaseAttachToAttacker();
}
