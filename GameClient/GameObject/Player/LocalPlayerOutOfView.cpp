// The out list, the zombie list (each id once) and the tracked mover's id.
#include "GameClient/GameObject/Player/LocalPlayerOutOfView.h"

#include <algorithm>

namespace
{
bool ListHolds(const std::vector<uint32_t>& list, uint32_t id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}
} // namespace

bool LocalPlayerOutOfView::IsOut(uint32_t objectId) const
{
    return ListHolds(m_outList, objectId);
}

void LocalPlayerOutOfView::RemoveOut(uint32_t objectId)
{
    m_outList.erase(std::remove(m_outList.begin(), m_outList.end(), objectId), m_outList.end());
}

void LocalPlayerOutOfView::ClearOut()
{
    m_outList.clear();
    m_trackedMoverId = kNoObjectID;
}

bool LocalPlayerOutOfView::IsZombie(uint32_t objectId) const
{
    return ListHolds(m_zombieList, objectId);
}

bool LocalPlayerOutOfView::AddZombie(uint32_t objectId)
{
    if (IsZombie(objectId)) return false;
    m_zombieList.push_back(objectId);
    return true;
}

std::vector<uint32_t> LocalPlayerOutOfView::TakeZombies()
{
    std::vector<uint32_t> ids = std::move(m_zombieList);
    m_zombieList.clear();
    return ids;
}

void LocalPlayerOutOfView::ReleaseTrackedMover(uint32_t objectId)
{
    if (m_trackedMoverId != kNoObjectID && m_trackedMoverId == objectId) m_trackedMoverId = kNoObjectID;
}
