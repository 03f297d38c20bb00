#pragma once
// The drops of the world by their serial: those still falling and those that have landed (checked every
// 0.1 s), the nearest one to a point, and those whose pick-up was granted, removed once their pick-up
// directing has finished. It has no instance of its own: it is the member of the process-wide contents snapshot.
#include "Platform/Engine/hkvVec3.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CDropObject;
struct DropGroup;

class DropObjectHandler
{
public:
    static constexpr float kLandedCheckInterval = 0.1f;

    void Add(uint64_t serial);
    // The drop of the group's entry at the index, keeping the group; filed as falling. Null when the entry is
    // empty or its item cannot be made.
    CDropObject* CreateGroupDrop(std::unique_ptr<DropGroup> group, int32_t index);
    void QueueRemoval(uint64_t serial);
    void Update(float dt);
    void Clear();
    // The nearest drop that is not being picked up within the range; null when there is none.
    CDropObject* FindNearestDrop(const hkvVec3& point, float range) const;
    // Shows or hides every pending and then every ground drop, one log line each (a cut-scene hides them while
    // it plays).
    void SetDropObjectsVisible(bool visible);
    size_t GetFallingCount() const { return m_falling.size(); }
    size_t GetLandedCount() const { return m_landed.size(); }
    // The ether picked up since the ether notice last closed; adding gives the new total.
    int32_t AddEther(int32_t count) { return m_etherTotal += count; }
    int32_t GetEtherTotal() const { return m_etherTotal; }
    void ResetEtherTotal() { m_etherTotal = 0; }

private:
    void MoveLandedDrops();
    void RemoveFinishedDrops();

    std::vector<uint64_t> m_falling;
    std::vector<uint64_t> m_landed;
    std::vector<uint64_t> m_removals;
    float m_fLandedCheckTime = 0.0f;
    int32_t m_etherTotal = 0;
};
