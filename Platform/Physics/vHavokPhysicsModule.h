#pragma once
// The physics module's collision filter: which pairs of collision groups (0 to 31) collide. Every pair
// collides until switched off; a pair is the same pair in either order.
#include <cstddef>
#include <cstdint>
#include <set>
#include <utility>

class vHavokPhysicsModule
{
public:
    static constexpr int32_t kGroupCount = 32;

    static vHavokPhysicsModule& GetInstance();

    // Ignored for a group outside 0 to 31.
    void SetGroupsCollision(int32_t first, int32_t second, bool collide);
    bool IsGroupsCollision(int32_t first, int32_t second) const;
    size_t GetDisabledPairCount() const { return m_disabled.size(); }

    void Reset() { m_disabled.clear(); }

private:
    std::set<std::pair<int32_t, int32_t>> m_disabled;
};
