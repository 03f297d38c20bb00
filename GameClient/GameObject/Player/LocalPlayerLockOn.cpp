// The walk of the lock-on: the ids locked in their order, searched from the latest back.
#include "GameClient/GameObject/Player/LocalPlayerLockOn.h"

#include <algorithm>

void LocalPlayerLockOn::SetMode(uint8_t mode)
{
    m_mode = mode;
    m_visited.clear();
}

bool LocalPlayerLockOn::IsVisited(uint32_t objectId) const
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
