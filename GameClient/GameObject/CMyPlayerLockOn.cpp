// The local player's lock-on in mazes: the nearest enemy within 3000 units (in the horizontal plane) that was
// not locked before becomes the target, the camera keeps turning toward it, and cycling walks back through
// the targets locked since the mode was switched on. Targets are kept by object id and looked up each time.
#include "GameClient/GameObject/CMyPlayer.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CameraLookAtInputModifier.h"
#include "GameClient/GameObject/AngleMath.h"
#include "GameClient/GameObject/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Network/CPacketParser.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float kLockOnReach = 3000.0f;
constexpr float kLockOnTurnFactor = 0.1f;
constexpr uint32_t kHiddenStatus = 0x2000 | 0x40000;

bool InMaze()
{
    return CPacketParser::GetInstance().IsInMaze();
}

float HorizontalDistance(const hkvVec3& a, const hkvVec3& b)
{
    // Height is left out, so a monster far above or below the player still measures as near.
    // Offsets of 300 and 400 give 500.
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

bool IsLockableMonster(const CMonster& monster)
{
    return !monster.IsStatus(OBJ_STATUS_DIE | OBJ_STATUS_DEATH | kHiddenStatus) && !monster.IsUntargetable();
}
} // namespace

// Looks the id up on every call, so the result is null once the object manager no longer has the
// object or when the object is not a CMoverEx. Callers must check it.
CMoverEx* CMyPlayer::GetLockOnTarget() const
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects || m_lockOnTargetId == kNoLockOnTarget) return nullptr;
    return dynamic_cast<CMoverEx*>(objects->GetMoverObject(m_lockOnTargetId));
}

void CMyPlayer::SetLockOnMode(uint8_t mode)
{
    if (!InMaze()) return;
    m_lockOnMode = mode;
    // Target and list are emptied before the selection, so a fresh start can pick any monster in
    // reach, including those locked earlier.
    SetLockOnTarget(nullptr);
    m_visitedLockOn.clear();
    if (mode != 0) SelectLockOnTarget(false);
}

// Cycling moves only among ids already in the list and never adds one. The other path searches the
// monsters and appends its pick.
void CMyPlayer::SelectLockOnTarget(bool cycle)
{
    if (!InMaze()) return;
    if (cycle)
    {
        const auto found = std::find(m_visitedLockOn.rbegin(), m_visitedLockOn.rend(), m_lockOnTargetId);
        // A current target that is not in the list, or no target at all, leaves everything as it
        // is.
        if (found == m_visitedLockOn.rend()) return;
        // The reverse iterator becomes a forward index. With A, B, C locked in that order and C
        // current, the index is 2 and B is next, then A, and from A the step wraps to C.
        const size_t index = static_cast<size_t>(m_visitedLockOn.rend() - found - 1);
        const uint32_t next = index == 0 ? m_visitedLockOn.back() : m_visitedLockOn[index - 1];
        CObjectMng* objects = CObjectMng::GetInstance();
        if (next != m_lockOnTargetId && objects)
            SetLockOnTarget(dynamic_cast<CMoverEx*>(objects->GetMoverObject(next)));
        return;
    }
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    CMoverEx* best = nullptr;
    // The limit shrinks with each accepted candidate. Unvisited monsters at 2500, 1200 and 1800
    // set it to 2500, then 1200, and the third is skipped.
    float bestDistance = kLockOnReach;
    bool inReach = false;
    // Other players are enemies only in player-versus-player mazes, whose relations come with the player's
    // combat rules; monsters are always candidates.
    for (const auto& [id, monster] : objects->GetMonsters())
    {
        if (!monster || !IsLockableMonster(*monster)) continue;
        const float distance = HorizontalDistance(monster->GetPosition(), GetPosition());
        if (distance > bestDistance) continue;
        // Set before the visited check, and visited monsters do not shrink the limit. So without a
        // pick, this tells "all in reach were already locked" from "nobody is in reach".
        inReach = true;
        if (IsVisitedLockOnTarget(monster->GetID())) continue;
        best = monster.GetPtr();
        bestDistance = distance;
    }
    if (best)
    {
        m_visitedLockOn.push_back(best->GetID());
        SetLockOnTarget(best);
    }
    else if (inReach)
    {
        // Every monster in reach has had its turn, so the mode ends. Mode 0 does not select again,
        // which keeps the two methods from calling each other endlessly.
        SetLockOnMode(0);
    }
}

void CMyPlayer::SetLockOnTarget(CMoverEx* target)
{
    const uint32_t id = target ? target->GetID() : kNoLockOnTarget;
    if (id == m_lockOnTargetId) return;
    m_lockOnTargetId = id;
}

bool CMyPlayer::IsVisitedLockOnTarget(uint32_t objectId) const
{
    return std::find(m_visitedLockOn.begin(), m_visitedLockOn.end(), objectId) != m_visitedLockOn.end();
}

// Clears the id from both places, so cycling cannot return to it. If it was the current target,
// the next UpdateLockOn finds none and switches the mode off.
void CMyPlayer::ForgetLockOnTarget(uint32_t objectId)
{
    if (objectId == m_lockOnTargetId) SetLockOnTarget(nullptr);
    m_visitedLockOn.erase(std::remove(m_visitedLockOn.begin(), m_visitedLockOn.end(), objectId), m_visitedLockOn.end());
}

void CMyPlayer::UpdateLockOn()
{
    if (m_lockOnMode == 0) return;
    CMoverEx* target = GetLockOnTarget();
    // The null test must come first, as the other tests read the target. A distance of exactly
    // 3000 still holds the lock, matching the search.
    if (!target || target->GetHP() < 0.0f || target->IsStatus(OBJ_STATUS_DEATH) ||
        HorizontalDistance(target->GetPosition(), GetPosition()) > kLockOnReach)
    {
        SetLockOnMode(0);
        return;
    }
    TurnCameraToLockOn(*target);
}

void CMyPlayer::TurnCameraToLockOn(const CMoverEx& target)
{
    CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    auto* lookAt = camera ? camera->GetModifierAs<CameraLookAtInputModifier>(CAMERA_MODIFIER_LOOKAT_INPUT) : nullptr;
    if (!lookAt) return;
    const float wanted = CMover::GetYawFromVector(GetPosition() - target.GetPosition());
    // Each call starts from the camera's present yaw and covers a tenth of what is left: 90
    // degrees away, it turns 9, then 8.1, so the turn slows as it closes in.
    lookAt->SetYaw(LerpAngleDegrees(camera->GetOrientation().x, wanted, kLockOnTurnFactor));
}
