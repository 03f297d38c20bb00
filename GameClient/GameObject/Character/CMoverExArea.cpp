// The action area of an attacker that sweeps light enemies along, the follow target of a swept character, the
// body-contact queries of movement code and the drop onto the floor.
#include "GameClient/GameObject/Character/CMoverEx.h"

#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/CGeneral.h"
#include "Platform/Physics/vHavokCharacterController.h"
#include "Platform/Physics/vHavokPhysicsModule.h"
#include "Platform/Physics/vHavokRaycast.h"

namespace
{
// Added to both ends of the follow ray, so the ray runs parallel to the line between the two
// positions instead of along the ground.
constexpr float kFollowRayHeight = 10.0f;
constexpr uint32_t kFollowRayFilter = static_cast<uint32_t>(-159);
// Extra ground distance at which two bodies already count as touching in GetBodyOverlap. Radii 30
// and 40 give a reach of 80, so centres 75 apart overlap by 5.
constexpr float kContactSlack = 5.0f + 5.0f;
constexpr float kDropDepth = 200.0f;
constexpr int32_t kReactionKindSweep = 3;

bool Touches(const CMover& a, const CMover& b)
{
    return a.IsCollision(b) != 0.0f;
}

// Height is dropped: a character directly above another one is at distance 0.
float GroundDistance(const hkvVec3& a, const hkvVec3& b)
{
    return hkvVec3(a.x - b.x, a.y - b.y, 0.0f).getLength();
}
} // namespace

// Tests the monsters and players against this character's body and makes those it touches and may
// sweep follow it. The first one that is too heavy or of a fixed class stops the attacker and ends
// the walk; characters taken earlier in the same walk keep following.
void CMoverEx::UpdateActionArea()
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    const bool local = IsLocalSimulation();
    // Taking a follower changes the monsters' state: the walk runs over a copy taken first.
    const auto monsters = objects->GetMonsters();
    // The players are read to the end here as well, so the loop that changes states iterates
    // neither container. Entries may be null and are tested in that loop.
    std::vector<CMoverEx*> touched;
    for (const auto& [id, monster] : monsters) touched.push_back(monster.GetPtr());
    for (const auto& [id, player] : objects->GetPlayers()) touched.push_back(player.GetPtr());
    for (CMoverEx* c : touched)
    {
        // A character that already has a follow target is skipped: one held since an earlier call
        // is not set up again, and none is taken from another leader.
        if (!c || c == this || c->m_actionArea.GetFollowTarget() || c->IsStatus(OBJ_STATUS_DEATH) || c->IsHitDown() ||
            !Touches(*this, *c))
            continue;
        if (CheckReactionTarget(kReactionKindSweep, c, true) != 1) continue;
        // This test comes before the one for the local simulation, so the stop also happens with a
        // server. Switching the motion's displacement off and clearing what has gathered keeps the
        // attacker from being carried on into the obstacle.
        if (m_actionArea.StopsAt(c->GetWeightRank()) || c->Identity().IsFixedClass())
        {
            SetAnimMotionDelta(false);
            ResetMotionDelta();
            CheckSendMovePacket(0);
            return;
        }
        if (!local) continue;
        // The zero direction makes SetFollowTarget use the character's present offset from the
        // leader.
        c->SetFollowTarget(this, hkvVec3(), 0.0f);
        // The area holds it now: its end lets it go.
        c->m_actionArea.SetAreaLeaderID(static_cast<int32_t>(GetID()));
    }
    CheckSendMovePacket(0);
}

// Releases by area leader ID and not by follow target, so a character that was given a leader
// through SetFollowTarget alone is left as it is.
void CMoverEx::EndActionArea()
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects || !IsLocalSimulation()) return;
    const auto monsters = objects->GetMonsters();
    const auto id = static_cast<int32_t>(GetID());
    const auto letGo = [id](CMoverEx* held)
    {
        if (!held || held->m_actionArea.GetAreaLeaderID() != id) return;
        held->SetFollowTarget(nullptr, hkvVec3(), 0.0f);
        // With the ID back at -1, a second call passes this character over.
        held->m_actionArea.SetAreaLeaderID(-1);
    };
    for (const auto& [monsterId, monster] : monsters) letGo(monster.GetPtr());
    for (const auto& [playerId, player] : objects->GetPlayers()) letGo(player.GetPtr());
}

// A null leader ends the following, and the other two arguments are then ignored. With a leader,
// the character gives up its own movement and collision until the matching call with null restores
// them.
void CMoverEx::SetFollowTarget(CMoverEx* leader, const hkvVec3& direction, float distance)
{
    if (!leader)
    {
        m_actionArea.StopFollowing();
        SendMoverMessage(0, 1.0f);
        // The dead do not get their collision back.
        if (!IsStatus(OBJ_STATUS_DEATH)) SetCollisionEnable(1);
        SetAnimMotionDelta(true);
        return;
    }
    // A zero direction is replaced by the offset from the leader: leader at x 100 and character at
    // x 130 give (30, 0, 0).
    m_actionArea.Follow(leader->GetID(), direction.isZero() ? GetPosition() - leader->GetPosition() : direction,
                        distance);
    SendMoverMessage(1, 0.0f);
    // UpdateFollowTarget sets the position directly from now on. Movement, extra movement and the
    // motion's displacement must end first, or they would shift the character as well.
    StopMoving();
    ClearExtraMoving();
    ResetMotionDelta();
    SetAnimMotionDelta(false);
    SetCollisionEnable(0);
    // On the ground the character stands. In the air it changes to the upward knock-down, unless
    // one of the two Ham knock-downs is already playing, which then goes on.
    if (!IsFlying())
        ChangeMotion(eMotion_Stand, 1, 1);
    else if (m_sMotion != eMotion_KnockDownHamF && m_sMotion != eMotion_KnockDownHamB)
        ChangeMotion(eMotion_KnockDownUpp, 1, 1);
}

// Moves a follower to its goal beside the leader, unless something lies in between, which ends the
// following.
void CMoverEx::UpdateFollowTarget()
{
    if (!m_actionArea.IsFollowing()) return;
    const CMoverEx* leader = m_actionArea.GetFollowTarget();
    if (!leader)
    {
        m_actionArea.ForgetFollowTarget();
        return;
    }
    hkvVec3 goal = m_actionArea.GetFollowGoal(leader->GetPosition(),
                                              GetHavokCapsuleRadius() + leader->GetHavokCapsuleRadius());
    const hkvVec3& offset = leader->m_actionArea.GetOffset();
    // A non-zero offset of the leader's area replaces the goal computed from the two radii. It is
    // given in the leader's own axes and turned by the destination yaw, so the held character
    // swings round with the leader.
    if (!offset.isZero())
    {
        hkvMat3 rotation;
        rotation.setRotationMatrixZ(leader->Turn().GetDestYaw());
        goal = leader->GetPosition() + rotation * offset;
    }
    vHavokRaycast ray;
    ray.m_vStart = GetPosition() + hkvVec3(0.0f, 0.0f, kFollowRayHeight);
    ray.m_vEnd = goal + hkvVec3(0.0f, 0.0f, kFollowRayHeight);
    ray.m_iCollisionFilter = kFollowRayFilter;
    const int32_t hits = vHavokPhysicsModule::GetInstance().PerformRaycast(ray);
    // A hit ends the following before the packet goes out, and the character stays where it is.
    // Only a count of exactly 0 moves it; a count outside both cases changes nothing and leaves it
    // following.
    if (hits >= 1 && hits <= vHavokRaycast::kMaxHits)
    {
        SetFollowTarget(nullptr, hkvVec3(), 0.0f);
        CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_MOVE_SUB54(*this);
        return;
    }
    if (hits == 0) SetPosition_ForLua(goal);
}

// Returns how deep this body would reach into an opponent's if it stood at the given position. The
// first overlap found is returned, not the deepest, and 0 means no contact.
float CMoverEx::GetBodyOverlap(const hkvVec3& position) const
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return 0.0f;
    const auto overlap = [&](const CMoverEx* other) -> float
    {
        if (!other || other == this || other->IsStatus(OBJ_STATUS_DEATH)) return 0.0f;
        if (other->GetType() == TYPE_OBJ_MONSTER && other->GetHitEnable() == 0) return 0.0f;
        const float reach = GetHavokCapsuleRadius() + other->GetHavokCapsuleRadius() + kContactSlack;
        const float d = GroundDistance(position, other->GetPosition());
        // Bodies exactly at reach give 0, the same as no contact.
        return reach >= d ? reach - d : 0.0f;
    };
    if (GetType() == TYPE_OBJ_PLAYER)
    {
        const auto monsters = objects->GetMonsters();
        for (const auto& [id, monster] : monsters)
            if (const float depth = overlap(monster.GetPtr()); depth != 0.0f) return depth;
    }
    else if (GetType() == TYPE_OBJ_MONSTER)
    {
        // The local player is asked for separately and comes before the listed players.
        if (const float depth = overlap(objects->GetMyPlayer()); depth != 0.0f) return depth;
        for (const auto& [id, player] : objects->GetPlayers())
            if (const float depth = overlap(player.GetPtr()); depth != 0.0f) return depth;
    }
    return 0.0f;
}

// Measured to the character's centre without its capsule radius; a distance equal to the range
// still counts.
bool CMoverEx::IsWithinRange2D(const hkvVec3& position, float range, const CMover* character)
{
    if (!character || character->IsStatus(OBJ_STATUS_DEATH)) return false;
    return range >= GroundDistance(position, character->GetPosition());
}

// Unlike GetBodyOverlap, this tests the present position through IsCollision. Players are blocked
// by monsters of another nation and by players outside their party and force, monsters by players.
bool CMoverEx::IsBlockedByEnemy() const
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return false;
    const auto blocksLike = [&](const CMoverEx* other)
    { return other && other != this && !other->IsStatus(OBJ_STATUS_DEATH) && Touches(*this, *other); };
    if (GetType() == TYPE_OBJ_PLAYER)
    {
        const auto monsters = objects->GetMonsters();
        for (const auto& [id, monster] : monsters)
            if (monster && !monster->IsStatus(OBJ_STATUS_INVISIBLE) && blocksLike(monster.GetPtr()) &&
                monster->GetNation() != GetNation() && !monster->CanPassThrough())
                return true;
        const CParty& party = CParty::GetInstance();
        const CForceMgr& force = CForceMgr::GetInstance();
        for (const auto& [id, player] : objects->GetPlayers())
        {
            // A force ID of 0 means no force, so the member lookup is skipped then.
            const bool friendly = (party.IsParty() && party.IsPartyMember(id)) ||
                                  (force.GetForceID() != 0 && force.FindMember(id));
            if (!friendly && blocksLike(player.GetPtr())) return true;
        }
        return false;
    }
    // A monster is blocked by a touching player whatever the nation; other object types are never
    // blocked.
    if (GetType() != TYPE_OBJ_MONSTER) return false;
    if (blocksLike(objects->GetMyPlayer())) return true;
    for (const auto& [id, player] : objects->GetPlayers())
        if (blocksLike(player.GetPtr())) return true;
    return false;
}

bool CMoverEx::DropToFloor()
{
    vHavokCharacterController* controller = GetPhysicsControl();
    // The owner is updated from the controller only after a successful drop; otherwise it keeps
    // its place.
    if (!controller || !vHavokPhysicsModule::GetInstance().DropToFloor(*controller, kDropDepth)) return false;
    controller->UpdateOwner();
    return true;
}
