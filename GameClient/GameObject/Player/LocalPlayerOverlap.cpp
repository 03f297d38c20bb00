// The overlapped mover and the push that the measured overlap gives the player until the two part.
// The local player and a monster or NPC standing in it: the other mover's collision is switched off so that the
// two do not lock each other, and the frame pushes the player out of it by the overlap until they part.
#include "GameClient/GameObject/Player/LocalPlayerOverlap.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <cmath>

namespace
{
float DropSmallPush(float value)
{
    return std::fabs(value) < LocalPlayerOverlap::kSmallestPush ? 0.0f : value;
}

template <typename Map> CMover* FindTouching(const Map& movers, const CMover& player)
{
    for (const auto& [id, mover] : movers)
    {
        CMover* other = mover.GetPtr();
        if (other && other->IsCollision(player) > 0.0f && player.IsCollision(*other) > 0.0f) return other;
    }
    return nullptr;
}
} // namespace

bool LocalPlayerOverlap::Take(uint32_t moverId)
{
    if (moverId == m_moverId) return false;
    m_moverId = moverId;
    return true;
}

void LocalPlayerOverlap::Measured(float depth)
{
    m_depth = depth;
    m_time = kPushSeconds;
}

void LocalPlayerOverlap::Part()
{
    m_moverId = kNoObjectID;
    m_depth = 0.0f;
    m_time = 0.0f;
}

hkvVec3 LocalPlayerOverlap::PushAway(const hkvVec3& player, const hkvVec3& other) const
{
    hkvVec3 direction(other.x - player.x, other.y - player.y, 0.0f);
    const float length = direction.getLength();
    if (length > 0.0f && std::isfinite(length)) direction *= 1.0f / length;
    return hkvVec3(DropSmallPush(-direction.x * m_depth), DropSmallPush(-direction.y * m_depth), 0.0f);
}

// Check 1 keeps the push going while the overlapped mover still touches the player and lets go of it
// otherwise; check 0 takes the first monster and then the first NPC touching the player both ways and
// switches its collision off.
void LocalPlayerOverlap::UpdateOverlapCollision(int32_t check)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    if (check == 1)
    {
        if (!HasMover()) return;
        CMover* other = objects->GetMoverObject(GetMoverId());
        const float depth = other ? other->IsCollision(m_owner) : 0.0f;
        if (depth > 0.0f)
        {
            Measured(depth);
            return;
        }
        if (other && !other->IsStatus(OBJ_STATUS_DEATH)) other->SetCollisionEnable(1);
        m_owner.SetCollisionEnable(1);
        CDebugLog::GetInstance()->ShowLog(1, "UpdateOverlapCollision>> apart from mover(%u)", GetMoverId());
        Part();
        m_owner.ForceSendMovePacket();
        return;
    }
    CMover* found = FindTouching(objects->GetMonsters(), m_owner);
    if (CMover* npc = FindTouching(objects->GetNpcs(), m_owner)) found = npc;
    if (!found) return;
    found->SetCollisionEnable(0);
    if (!Take(found->GetID())) return;
    CDebugLog::GetInstance()->ShowLog(1, "UpdateOverlapCollision>> inside mover(%u)", GetMoverId());
}

// The frame's push out of the overlapped mover; false when the rest of the frame is skipped (a jump
// start or flying).
// As the frame step stood, a push needed a measured overlap, and only a mover already overlapped is measured, so
// no push could ever start: without one the step now also looks for a mover standing in the player.
bool LocalPlayerOverlap::PushOutOfOverlap(float dt)
{
    // The push waits until a blow the m_owner took has played out.
    if (!m_owner.IsCanMove() || m_owner.IsHit()) return true;
    if (!IsPushing())
    {
        UpdateOverlapCollision(1);
        if (!HasMover()) UpdateOverlapCollision(0);
        return true;
    }
    if (m_owner.GetMotionType() == eMotion_JumpStart || m_owner.GetMotionType() == eMotion_DashJumpStart ||
        m_owner.IsFlying())
        return false;
    RunPushTime(dt);
    UpdateOverlapCollision(0);
    const CObjectMng* objects = CObjectMng::GetInstance();
    const CMover* other = objects ? objects->GetMoverObject(GetMoverId()) : nullptr;
    const hkvVec3 push = PushAway(m_owner.GetPosition(), other ? other->GetPosition() : m_owner.GetPosition());
    if (push.x == 0.0f && push.y == 0.0f) return true;
    m_owner.IncMotionDeltaUser(push);
    m_owner.ForceSendMovePacket();
    return true;
}
