// The walk of the lock-on (the ids locked in their order, searched from the latest back) and the search for the
// next target.
#include "GameClient/GameObject/Player/LocalPlayerLockOn.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Network/CPacketParser.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float kLockOnReach = 3000.0f;
constexpr uint32_t kHiddenStatus = 0x2000 | 0x40000;
constexpr float kLockOnSightHeight = 100.0f;

float HorizontalDistance(const hkvVec3& a, const hkvVec3& b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// A mover already taken out of the world waits in the lists for the end of the frame: it is no candidate.
bool IsLockableMonster(const CMonster& monster)
{
    return !monster.IsRemoved() && !monster.IsStatus(OBJ_STATUS_DIE | OBJ_STATUS_DEATH | kHiddenStatus) &&
           monster.HasTargetableRow() &&
           !VGamePlugInSceneManager::GetInstance().IsInsideEventBox(VEventBox::kSafeArea, monster.GetPosition());
}

struct LockOnScan
{
    CMoverEx* best = nullptr;
    float bestDistance = 0.0f;
    bool inReach = false;
};

bool IsLockablePlayer(const CMyPlayer& me, const CPlayer& player)
{
    return !player.IsRemoved() && !player.IsStatus(OBJ_STATUS_DEATH) && me.IsEnemy(&player);
}

bool CanSeeLockOnCandidate(const CMyPlayer& me, const CMoverEx& candidate)
{
    const hkvVec3 eye = me.GetPosition() + hkvVec3(0.0f, 0.0f, kLockOnSightHeight);
    const hkvVec3 target = candidate.GetPosition() + hkvVec3(0.0f, 0.0f, kLockOnSightHeight);
    return VGamePlugInSceneManager::GetInstance().CheckMoverVisibleLastFrame(eye, target);
}

// The nearest not locked before wins, the later of two at the same distance.
void ScanLockOnCandidate(const CMyPlayer& me, const LocalPlayerLockOn& lockOn, CMoverEx& candidate,
                         LockOnScan& scan)
{
    if (!CanSeeLockOnCandidate(me, candidate)) return;
    const float distance = HorizontalDistance(candidate.GetPosition(), me.GetPosition());
    if (distance > scan.bestDistance) return;
    scan.inReach = true;
    if (lockOn.IsVisitedLockOnTarget(candidate.GetID())) return;
    scan.best = &candidate;
    scan.bestDistance = distance;
}
} // namespace

void LocalPlayerLockOn::SetMode(uint8_t mode)
{
    m_mode = mode;
    m_visited.clear();
}

bool LocalPlayerLockOn::IsVisitedLockOnTarget(uint32_t objectId) const
{
    return std::find(m_visited.begin(), m_visited.end(), objectId) != m_visited.end();
}

uint32_t LocalPlayerLockOn::GetCycleTargetId() const
{
    const auto found = std::find(m_visited.rbegin(), m_visited.rend(), m_targetId);
    if (found == m_visited.rend()) return kNoObjectID;
    const auto index = static_cast<size_t>(m_visited.rend() - found - 1);
    return index == 0 ? m_visited.back() : m_visited[index - 1];
}

void LocalPlayerLockOn::Forget(uint32_t objectId)
{
    m_visited.erase(std::remove(m_visited.begin(), m_visited.end(), objectId), m_visited.end());
}

CMoverEx* LocalPlayerLockOn::GetLockOnTarget() const
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects || GetTargetId() == kNoObjectID) return nullptr;
    return dynamic_cast<CMoverEx*>(objects->GetMoverObject(GetTargetId()));
}

// In mazes only: switching on locks the nearest enemy within 3000 not locked before; cycling walks back
// through the targets locked since; with every target in reach locked the mode switches off.
void LocalPlayerLockOn::SetLockOnMode(uint8_t mode)
{
    if (!CPacketParser::GetInstance().IsInMaze()) return;
    SetMode(mode);
    SetLockOnTarget(nullptr);
    if (mode != 0) SelectLockOnTarget(false);
}

void LocalPlayerLockOn::SelectLockOnTarget(bool cycle)
{
    if (!CPacketParser::GetInstance().IsInMaze()) return;
    if (cycle)
    {
        const uint32_t next = GetCycleTargetId();
        if (next == kNoObjectID) return;
        CObjectMng* objects = CObjectMng::GetInstance();
        if (next != GetTargetId() && objects)
            SetLockOnTarget(dynamic_cast<CMoverEx*>(objects->GetMoverObject(next)));
        return;
    }
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    LockOnScan scan{nullptr, kLockOnReach, false};
    // In player-versus-player mazes the enemy players come first; monsters only when no new player was found.
    if (objects->IsPvPMap())
        for (const auto& [id, player] : objects->GetPlayers())
            if (player && player.GetPtr() != &m_owner && IsLockablePlayer(m_owner, *player))
                ScanLockOnCandidate(m_owner, *this, *player, scan);
    if (!scan.best)
        for (const auto& [id, monster] : objects->GetMonsters())
            if (monster && IsLockableMonster(*monster)) ScanLockOnCandidate(m_owner, *this, *monster, scan);
    if (scan.best)
    {
        Visit(scan.best->GetID());
        SetLockOnTarget(scan.best);
    }
    else if (scan.inReach)
    {
        SetLockOnMode(0);
    }
}

// The target wears the player's targeting mark while it is locked.
void LocalPlayerLockOn::SetLockOnTarget(CMoverEx* target)
{
    const uint32_t id = target ? target->GetID() : kNoObjectID;
    if (id == GetTargetId() && (!target || target->TargetMarks().GetTargetingMark())) return;
    if (CMoverEx* previous = id == GetTargetId() ? nullptr : GetLockOnTarget())
        previous->TargetMarks().SetTargetingMark(*previous, 0);
    SetTargetId(id);
    if (target) target->TargetMarks().SetTargetingMark(*target, 1);
}

void LocalPlayerLockOn::ForgetLockOnTarget(uint32_t objectId)
{
    if (objectId == m_targetId) SetLockOnTarget(nullptr);
    Forget(objectId);
}

// Each frame: off once the target is gone, dead or beyond 3000; otherwise the camera turns to it.
void LocalPlayerLockOn::UpdateLockOn()
{
    if (!IsOn()) return;
    CMoverEx* target = GetLockOnTarget();
    if (!target || target->Stats().GetHP() < 0.0f || target->IsStatus(OBJ_STATUS_DEATH) ||
        HorizontalDistance(target->GetPosition(), m_owner.GetPosition()) > kLockOnReach)
    {
        SetLockOnMode(0);
        return;
    }
    TurnCameraToLockOn(*target);
}
