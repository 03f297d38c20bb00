// The local player and a monster or NPC standing in it: the other mover's collision is switched off so that the
// two do not lock each other, and the frame pushes the player out of it by the overlap until they part.
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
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
} // namespace

// Check 1 keeps the push going while the overlapped mover still touches the player and lets go of it
// otherwise; check 0 takes the first monster and then the first NPC touching the player both ways and
// switches its collision off.
void CMyPlayer::UpdateOverlapCollision(int32_t check)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    if (check == 1)
    {
        if (!m_overlap.HasMover()) return;
        CMover* other = objects->GetMoverObject(m_overlap.GetMoverId());
        const float depth = other ? other->IsCollision(*this) : 0.0f;
        if (depth > 0.0f)
        {
            m_overlap.Measured(depth);
            return;
        }
        if (other && !other->IsStatus(OBJ_STATUS_DEATH)) other->SetCollisionEnable(1);
        SetCollisionEnable(1);
        CDebugLog::GetInstance()->ShowLog(1, "UpdateOverlapCollision>> apart from mover(%u)", m_overlap.GetMoverId());
        m_overlap.Part();
        ForceSendMovePacket();
        return;
    }
    CMover* found = FindTouching(objects->GetMonsters(), *this);
    if (CMover* npc = FindTouching(objects->GetNpcs(), *this)) found = npc;
    if (!found) return;
    found->SetCollisionEnable(0);
    if (!m_overlap.Take(found->GetID())) return;
    CDebugLog::GetInstance()->ShowLog(1, "UpdateOverlapCollision>> inside mover(%u)", m_overlap.GetMoverId());
}

// The frame's push out of the overlapped mover; false when the rest of the frame is skipped (a jump
// start or flying).
// As the frame step stood, a push needed a measured overlap, and only a mover already overlapped is measured, so
// no push could ever start: without one the step now also looks for a mover standing in the player.
bool CMyPlayer::PushOutOfOverlap(float dt)
{
    // The push waits until a blow the player took has played out.
    if (!IsCanMove() || IsHit()) return true;
    if (!m_overlap.IsPushing())
    {
        UpdateOverlapCollision(1);
        if (!m_overlap.HasMover()) UpdateOverlapCollision(0);
        return true;
    }
    if (m_sMotion == eMotion_JumpStart || m_sMotion == eMotion_DashJumpStart || IsFlying()) return false;
    m_overlap.RunPushTime(dt);
    UpdateOverlapCollision(0);
    const CObjectMng* objects = CObjectMng::GetInstance();
    const CMover* other = objects ? objects->GetMoverObject(m_overlap.GetMoverId()) : nullptr;
    const hkvVec3 push = m_overlap.PushAway(GetPosition(), other ? other->GetPosition() : GetPosition());
    if (push.x == 0.0f && push.y == 0.0f) return true;
    IncMotionDeltaUser(push);
    ForceSendMovePacket();
    return true;
}
