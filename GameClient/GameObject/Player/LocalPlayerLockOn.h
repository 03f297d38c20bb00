#pragma once
// The local player's lock-on by object id: whether the mode is on, the target locked and the targets locked
// since the mode was switched on, in the order they were locked. In mazes only, the nearest enemy within 3000
// units (in the horizontal plane) that was not locked before becomes the target and wears the player's
// targeting mark, the player's camera keeps turning toward it, and cycling walks back through the targets locked
// since the mode was switched on. Targets are looked up by id each time.
#include <cstdint>
#include <vector>

#include "GameClient/GameObject/ObjectIdentity.h"

class CMoverEx;
class CMyPlayer;

class LocalPlayerLockOn
{
public:
    explicit LocalPlayerLockOn(CMyPlayer& owner) : m_owner(owner) {}

    uint8_t GetMode() const { return m_mode; }
    bool IsOn() const { return m_mode != 0; }
    // A new mode starts a new walk: nothing locked before.
    void SetMode(uint8_t mode);
    uint32_t GetTargetId() const { return m_targetId; }
    void SetTargetId(uint32_t objectId) { m_targetId = objectId; }

    // A target found anew joins the walk's end.
    void Visit(uint32_t objectId) { m_visited.push_back(objectId); }
    bool IsVisitedLockOnTarget(uint32_t objectId) const;
    const std::vector<uint32_t>& GetVisited() const { return m_visited; }
    // Cycling walks back: the target locked before the current one, and from the first the last again;
    // kNoObjectID while the current target is not in the walk.
    uint32_t GetCycleTargetId() const;
    // An object gone from the world leaves the walk.
    void Forget(uint32_t objectId);

    // The target lock is the lock-on mode: on locks the nearest enemy; the update with false moves the lock to
    // the nearest one not locked before (with every one in reach locked, the lock goes off), with true cycles.
    void SetTargetLock(bool on) { SetLockOnMode(on ? 1 : 0); }
    void UpdateLockTarget(bool cycle) { SelectLockOnTarget(cycle); }
    void SetLockOnMode(uint8_t mode);
    void SelectLockOnTarget(bool cycle);
    void SetLockOnTarget(CMoverEx* target);
    CMoverEx* GetLockOnTarget() const;
    void ForgetLockOnTarget(uint32_t objectId);
    void UpdateLockOn();

    void TurnCameraToLockOn(const CMoverEx& target) const;
    void UpdateCameraFollow(float dt) const;
    static float GetCameraPitch();

private:
    // The player that owns this part by value, so the reference holds exactly as long as the part.
    CMyPlayer& m_owner;
    uint8_t m_mode = 0;
    uint32_t m_targetId = kNoObjectID;
    std::vector<uint32_t> m_visited;
};
