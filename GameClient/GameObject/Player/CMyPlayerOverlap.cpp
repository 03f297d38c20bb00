// The local player and a monster or NPC standing in it: the other mover's collision is switched off so that the
// two do not lock each other, and the frame pushes the player out of it by the overlap until they part.
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include <cmath>

#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
// How long one measured overlap keeps pushing before it is measured again.
constexpr float kOverlapPushSeconds = 0.05f;
// Smaller pushes along an axis are noise of the capsule test.
constexpr float kSmallestPush = 0.1f;

template <typename Map>
CMover* FindTouching(const Map& movers, const CMover& player)
{
    for (const auto& [id, mover] : movers)
    {
        CMover* other = mover.GetPtr();
        if (other && other->IsCollision(player) > 0.0f && player.IsCollision(*other) > 0.0f) return other;
    }
    return nullptr;
}

float DropSmallPush(float value)
{
    return std::fabs(value) < kSmallestPush ? 0.0f : value;
}
} // namespace

void CMyPlayer::UpdateOverlapCollision(int32_t check)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    if (check == 1)
    {
        if (m_overlappedMoverId == kNoObjectID) return;
        CMover* other = objects->GetMoverObject(m_overlappedMoverId);
        const float depth = other ? other->IsCollision(*this) : 0.0f;
        if (depth > 0.0f)
        {
            m_fOverlapDepth = depth;
            m_fOverlapTime = kOverlapPushSeconds;
            return;
        }
        if (other && !other->IsStatus(OBJ_STATUS_DEATH)) other->SetCollisionEnable(1);
        SetCollisionEnable(1);
        CDebugLog::GetInstance()->ShowLog(1, "UpdateOverlapCollision>> apart from mover(%u)", m_overlappedMoverId);
        m_overlappedMoverId = kNoObjectID;
        m_fOverlapDepth = 0.0f;
        m_fOverlapTime = 0.0f;
        ForceSendMovePacket();
        return;
    }
    CMover* found = FindTouching(objects->GetMonsters(), *this);
    if (CMover* npc = FindTouching(objects->GetNpcs(), *this)) found = npc;
    if (!found) return;
    found->SetCollisionEnable(0);
    if (found->GetID() == m_overlappedMoverId) return;
    m_overlappedMoverId = found->GetID();
    CDebugLog::GetInstance()->ShowLog(1, "UpdateOverlapCollision>> inside mover(%u)", m_overlappedMoverId);
}

// As the frame step stood, a push needed a measured overlap, and only a mover already overlapped is measured, so
// no push could ever start: without one the step now also looks for a mover standing in the player.
bool CMyPlayer::PushOutOfOverlap(float dt)
{
    // The push waits until a blow the player took has played out.
    if (!IsCanMove() || IsHit()) return true;
    if (m_fOverlapTime <= 0.0f || m_fOverlapDepth <= 0.0f)
    {
        UpdateOverlapCollision(1);
        if (m_overlappedMoverId == kNoObjectID) UpdateOverlapCollision(0);
        return true;
    }
    if (m_sMotion == eMotion_JumpStart || m_sMotion == eMotion_DashJumpStart || IsFlying()) return false;
    m_fOverlapTime -= dt;
    UpdateOverlapCollision(0);
    const CObjectMng* objects = CObjectMng::GetInstance();
    const CMover* other = objects ? objects->GetMoverObject(m_overlappedMoverId) : nullptr;
    const hkvVec3 target = other ? other->GetPosition() : GetPosition();
    hkvVec3 direction(target.x - GetPosition().x, target.y - GetPosition().y, 0.0f);
    const float length = direction.getLength();
    if (length > 0.0f && std::isfinite(length)) direction *= 1.0f / length;
    const hkvVec3 push(DropSmallPush(-direction.x * m_fOverlapDepth), DropSmallPush(-direction.y * m_fOverlapDepth),
                       0.0f);
    if (push.x == 0.0f && push.y == 0.0f) return true;
    IncMotionDeltaUser(push);
    ForceSendMovePacket();
    return true;
}
