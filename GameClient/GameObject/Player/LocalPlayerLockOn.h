#pragma once
// The local player's lock-on by object id: whether the mode is on, the target locked and the targets locked
// since the mode was switched on, in the order they were locked. The player finds the candidates, marks the
// target and turns the camera; this keeps only which ids and in what order.
#include <cstdint>
#include <vector>

#include "GameClient/GameObject/ObjectIdentity.h"

class LocalPlayerLockOn
{
public:
    uint8_t GetMode() const { return m_mode; }
    bool IsOn() const { return m_mode != 0; }
    // A new mode starts a new walk: nothing locked before.
    void SetMode(uint8_t mode);
    uint32_t GetTargetId() const { return m_targetId; }
    void SetTargetId(uint32_t objectId) { m_targetId = objectId; }

    // A target found anew joins the walk's end.
    void Visit(uint32_t objectId) { m_visited.push_back(objectId); }
    bool IsVisited(uint32_t objectId) const;
    const std::vector<uint32_t>& GetVisited() const { return m_visited; }
    // Cycling walks back: the target locked before the current one, and from the first the last again;
    // kNoObjectID while the current target is not in the walk.
    uint32_t GetCycleTargetId() const;
    // An object gone from the world leaves the walk.
    void Forget(uint32_t objectId);

private:
    uint8_t m_mode = 0;
    uint32_t m_targetId = kNoObjectID;
    std::vector<uint32_t> m_visited;
};
