// The action area's switch and time, and the follow's leader, direction and gap; the sweep of an attacker's area
// over light enemies, the follow of a swept character, the body-contact queries of movement code and the drop
// onto the floor.
#include "GameClient/GameObject/Character/CharacterActionArea.h"

#include "GameClient/Core/CGeneral.h"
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
#include "Platform/Physics/vHavokCharacterController.h"
#include "Platform/Physics/vHavokPhysicsModule.h"
#include "Platform/Physics/vHavokRaycast.h"

namespace
{
constexpr float kFollowRayHeight = 10.0f;
constexpr uint32_t kFollowRayFilter = static_cast<uint32_t>(-159);
// Added to the two capsule radii in GetBodyOverlap, so a body counts as touched up to 10 units
// before the capsules meet.
constexpr float kContactSlack = 5.0f + 5.0f;
constexpr float kDropDepth = 200.0f;
constexpr int32_t kReactionKindSweep = 3;

bool Touches(const CMover& a, const CMover& b)
{
    return a.IsCollision(b) != 0.0f;
}

// Height is dropped, so two characters one above the other are at distance 0 here.
float GroundDistance(const hkvVec3& a, const hkvVec3& b)
{
    return hkvVec3(a.x - b.x, a.y - b.y, 0.0f).getLength();
}
} // namespace

// Switching off still overwrites the time but leaves the two values, the offset and the weight of
// the last start in place. UpdateFollowTarget reads the leader's offset without asking whether the
// area is on.
void CharacterActionArea::SetActionArea(bool enable, float time, float value1, float value2, const hkvVec3& offset,
                                        int32_t weight)
{
    m_active = enable ? 1 : 0;
    m_time = time;
    if (!enable) return;
    m_value1 = value1;
    m_value2 = value2;
    m_offset = offset;
    m_weight = weight;
}

// Neither looks at the switch nor clears it: the caller turns the area off. The time may pass
// below zero (0.05 less a dt of 0.1 gives -0.05), and further calls keep answering true until a
// new time is set.
bool CharacterActionArea::RunDown(float dt)
{
    m_time -= dt;
    return m_time <= 0.0f;
}

void CharacterActionArea::Follow(uint32_t leaderId, const hkvVec3& direction, float distance)
{
    m_followTargetId = leaderId;
    m_owner.MarkRunning(CharacterRunningParts::kFollowTarget);
    m_followDir = direction;
    // The length has to be read before the direction is normalised, or it would be 1. A direction
    // of (30, 40, 0) with distance 0 gives a gap of 50 and then the direction (0.6, 0.8, 0).
    m_followDistance = distance == 0.0f ? m_followDir.getLength() : distance;
    m_followDir.normalizeIfNotZero();
}

void CharacterActionArea::StopFollowing()
{
    m_followTargetId = 0;
    m_followDir.setZero();
}

CMoverEx* CharacterActionArea::GetFollowTarget() const
{
    if (!IsFollowing()) return nullptr;
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? dynamic_cast<CMoverEx*>(objects->GetMoverObject(m_followTargetId)) : nullptr;
}

// With the direction (0.6, 0.8, 0), a gap of 50 and radii summing to 40, the goal lies 90 from the
// leader, at (54, 72, 0) from its position. A zero direction gives the leader's own position.
hkvVec3 CharacterActionArea::GetFollowGoal(const hkvVec3& leaderPosition, float capsuleRadii) const
{
    return leaderPosition + m_followDir * (capsuleRadii + m_followDistance);
}

void CharacterActionArea::UpdateActionArea()
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    const bool local = IsLocalSimulation();
    // Taking a follower changes the monsters' state: the walk runs over a copy taken first.
    const auto monsters = objects->GetMonsters();
    // Both lists are gathered before the first character is taken, so no follow starts while
    // either list is being walked. Monsters come first and are therefore tested before players.
    std::vector<CMoverEx*> touched;
    for (const auto& [id, monster] : monsters) touched.push_back(monster.GetPtr());
    for (const auto& [id, player] : objects->GetPlayers()) touched.push_back(player.GetPtr());
    for (CMoverEx* c : touched)
    {
        // The null test must stay first, as the others dereference the pointer. Asking for the
        // follow target rather than IsFollowing lets a character whose leader can no longer be
        // found be taken again.
        if (!c || c == &m_owner || c->ActionArea().GetFollowTarget() || c->IsStatus(OBJ_STATUS_DEATH) ||
            c->IsHitDown() || !Touches(m_owner, *c))
            continue;
        if (m_owner.CheckReactionTarget(kReactionKindSweep, c, true) != 1) continue;
        // With a limit of 3, rank 2 is swept along and rank 3 stops the sweep. The return leaves
        // the rest of the list untested, while characters taken earlier stay held. This is decided
        // before the local check, so the attacker also stops outside the local simulation.
        if (StopsAt(c->GetWeightRank()) || c->Identity().IsFixedClass())
        {
            m_owner.SetAnimMotionDelta(false);
            m_owner.ResetMotionDelta();
            m_owner.CheckSendMovePacket(0);
            return;
        }
        if (!local) continue;
        // The zero direction and gap make the follow keep the present placing: a character at
        // (130, 40, 0) and an attacker at (100, 0, 0) give the direction (30, 40, 0) and a gap of
        // 50.
        c->ActionArea().SetFollowTarget(&m_owner, hkvVec3(), 0.0f);
        // The area holds it now: its end lets it go.
        c->ActionArea().SetAreaLeaderID(static_cast<int32_t>(m_owner.GetID()));
    }
    m_owner.CheckSendMovePacket(0);
}

void CharacterActionArea::EndActionArea() const
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects || !IsLocalSimulation()) return;
    const auto monsters = objects->GetMonsters();
    const auto id = static_cast<int32_t>(m_owner.GetID());
    const auto letGo = [id](CMoverEx* held)
    {
        // Matches the area leader, not the follow target, so a follow that no area started is left
        // alone. The id outlasts a follow that a wall ended, so such a character is let go here as
        // well.
        if (!held || held->ActionArea().GetAreaLeaderID() != id) return;
        held->ActionArea().SetFollowTarget(nullptr, hkvVec3(), 0.0f);
        held->ActionArea().SetAreaLeaderID(-1);
    };
    for (const auto& [monsterId, monster] : monsters) letGo(monster.GetPtr());
    for (const auto& [playerId, player] : objects->GetPlayers()) letGo(player.GetPtr());
}

void CharacterActionArea::SetFollowTarget(CMoverEx* leader, const hkvVec3& direction, float distance)
{
    if (!leader)
    {
        StopFollowing();
        m_owner.SendMoverMessage(0, 1.0f);
        // A dead character stays without collision when its follow ends.
        if (!m_owner.IsStatus(OBJ_STATUS_DEATH)) m_owner.SetCollisionEnable(1);
        m_owner.SetAnimMotionDelta(true);
        return;
    }
    Follow(leader->GetID(), direction.isZero() ? m_owner.GetPosition() - leader->GetPosition() : direction, distance);
    m_owner.SendMoverMessage(1, 0.0f);
    m_owner.StopMoving();
    m_owner.ClearExtraMoving();
    m_owner.ResetMotionDelta();
    m_owner.SetAnimMotionDelta(false);
    m_owner.SetCollisionEnable(0);
    // On the ground the character stands. In the air it changes to eMotion_KnockDownUpp, unless
    // one of the two Ham motions is already playing, which then runs on.
    if (!m_owner.IsFlying())
        m_owner.ChangeMotion(eMotion_Stand, 1, 1);
    else if (m_owner.m_sMotion != eMotion_KnockDownHamF && m_owner.m_sMotion != eMotion_KnockDownHamB)
        m_owner.ChangeMotion(eMotion_KnockDownUpp, 1, 1);
}

void CharacterActionArea::UpdateFollowTarget()
{
    if (!IsFollowing()) return;
    const CMoverEx* leader = GetFollowTarget();
    if (!leader)
    {
        ForgetFollowTarget();
        return;
    }
    hkvVec3 goal =
        GetFollowGoal(leader->GetPosition(), m_owner.GetHavokCapsuleRadius() + leader->GetHavokCapsuleRadius());
    // A leader's offset replaces the goal entirely: the radii, gap and direction no longer count.
    // At yaw 0 an offset of (100, 0, 0) holds the character 100 along x from the leader, and the
    // place circles the leader as its yaw turns.
    const hkvVec3& offset = leader->ActionArea().GetOffset();
    if (!offset.isZero())
    {
        hkvMat3 rotation;
        rotation.setRotationMatrixZ(leader->Turn().GetDestYaw());
        goal = leader->GetPosition() + rotation * offset;
    }
    // Only the ray is raised; the character is later set to the goal at its own height.
    vHavokRaycast ray;
    ray.m_vStart = m_owner.GetPosition() + hkvVec3(0.0f, 0.0f, kFollowRayHeight);
    ray.m_vEnd = goal + hkvVec3(0.0f, 0.0f, kFollowRayHeight);
    ray.m_iCollisionFilter = kFollowRayFilter;
    const int32_t hits = vHavokPhysicsModule::GetInstance().PerformRaycast(ray);
    // One hit up to the maximum ends the follow, and none moves the character. With any other
    // count it stays where it is and tries again at the next step.
    if (hits >= 1 && hits <= vHavokRaycast::kMaxHits)
    {
        SetFollowTarget(nullptr, hkvVec3(), 0.0f);
        CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_MOVE_SUB54(m_owner);
        return;
    }
    if (hits == 0) m_owner.SetPosition_ForLua(goal);
}

// Measures from the position passed in, not the owner's own, so a place can be tested before
// moving there. The search ends at the first overlapping body in list order.
float CharacterActionArea::GetBodyOverlap(const hkvVec3& position) const
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return 0.0f;
    const auto overlap = [&](const CMoverEx* other) -> float
    {
        if (!other || other == &m_owner || other->IsStatus(OBJ_STATUS_DEATH)) return 0.0f;
        if (other->GetType() == TYPE_OBJ_MONSTER && other->GetHitEnable() == 0) return 0.0f;
        // Radii of 30 and 40 make a reach of 80: a distance of 65 gives a depth of 15. At exactly
        // 80 the depth is 0, which reads as no contact.
        const float reach = m_owner.GetHavokCapsuleRadius() + other->GetHavokCapsuleRadius() + kContactSlack;
        const float d = GroundDistance(position, other->GetPosition());
        return reach >= d ? reach - d : 0.0f;
    };
    if (m_owner.GetType() == TYPE_OBJ_PLAYER)
    {
        const auto monsters = objects->GetMonsters();
        for (const auto& [id, monster] : monsters)
            if (const float depth = overlap(monster.GetPtr()); depth != 0.0f) return depth;
    }
    else if (m_owner.GetType() == TYPE_OBJ_MONSTER)
    {
        if (const float depth = overlap(objects->GetMyPlayer()); depth != 0.0f) return depth;
        for (const auto& [id, player] : objects->GetPlayers())
            if (const float depth = overlap(player.GetPtr()); depth != 0.0f) return depth;
    }
    return 0.0f;
}

bool CharacterActionArea::IsWithinRange2D(const hkvVec3& position, float range, const CMover* character)
{
    if (!character || character->IsStatus(OBJ_STATUS_DEATH)) return false;
    return range >= GroundDistance(position, character->GetPosition());
}

// Unlike GetBodyOverlap this tests the owner where it stands, through its collision check. An
// owner that is neither player nor monster is never blocked.
bool CharacterActionArea::IsBlockedByEnemy() const
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return false;
    const auto blocksLike = [&](const CMoverEx* other)
    { return other && other != &m_owner && !other->IsStatus(OBJ_STATUS_DEATH) && Touches(m_owner, *other); };
    if (m_owner.GetType() == TYPE_OBJ_PLAYER)
    {
        const auto monsters = objects->GetMonsters();
        for (const auto& [id, monster] : monsters)
            if (monster && !monster->IsStatus(OBJ_STATUS_INVISIBLE) && blocksLike(monster.GetPtr()) &&
                monster->GetNation() != m_owner.GetNation() && !monster->IsPassable())
                return true;
        const CParty& party = CParty::GetInstance();
        const CForceMgr& force = CForceMgr::GetInstance();
        for (const auto& [id, player] : objects->GetPlayers())
        {
            // Either membership is enough. A force id of 0 means no force, so its members are not
            // looked up then.
            const bool friendly = (party.IsParty() && party.IsPartyMember(id)) ||
                                  (force.GetForceID() != 0 && force.FindMember(id));
            if (!friendly && blocksLike(player.GetPtr())) return true;
        }
        return false;
    }
    if (m_owner.GetType() != TYPE_OBJ_MONSTER) return false;
    if (blocksLike(objects->GetMyPlayer())) return true;
    for (const auto& [id, player] : objects->GetPlayers())
        if (blocksLike(player.GetPtr())) return true;
    return false;
}

bool CharacterActionArea::DropToFloor()
{
    vHavokCharacterController* controller = m_owner.GetPhysicsControl();
    if (!controller || !vHavokPhysicsModule::GetInstance().DropToFloor(*controller, kDropDepth)) return false;
    // Runs only after a successful drop, to bring the character to where its controller now is.
    controller->UpdateOwner();
    return true;
}
