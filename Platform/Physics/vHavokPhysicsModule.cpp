#include "Platform/Physics/vHavokPhysicsModule.h"

#include <algorithm>

namespace
{
std::pair<int32_t, int32_t> PairOf(int32_t first, int32_t second)
{
    return {std::min(first, second), std::max(first, second)};
}

bool IsGroup(int32_t group)
{
    return group >= 0 && group < vHavokPhysicsModule::kGroupCount;
}
} // namespace

vHavokPhysicsModule& vHavokPhysicsModule::GetInstance()
{
    static vHavokPhysicsModule module;
    return module;
}

void vHavokPhysicsModule::SetGroupsCollision(int32_t first, int32_t second, bool collide)
{
    if (!IsGroup(first) || !IsGroup(second)) return;
    if (collide)
        m_disabled.erase(PairOf(first, second));
    else
        m_disabled.insert(PairOf(first, second));
}

bool vHavokPhysicsModule::IsGroupsCollision(int32_t first, int32_t second) const
{
    return m_disabled.count(PairOf(first, second)) == 0;
}
