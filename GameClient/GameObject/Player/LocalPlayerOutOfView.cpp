// The out list, the zombie list (each id once) and the tracked mover's id.
#include "GameClient/GameObject/Player/LocalPlayerOutOfView.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CMover.h"

#include <algorithm>

namespace
{
bool ListHolds(const std::vector<uint32_t>& list, uint32_t id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}
} // namespace

bool LocalPlayerOutOfView::IsInOutList(uint32_t objectId) const
{
    return ListHolds(m_outList, objectId);
}

void LocalPlayerOutOfView::RemoveFromOutList(uint32_t objectId)
{
    m_outList.erase(std::remove(m_outList.begin(), m_outList.end(), objectId), m_outList.end());
}

void LocalPlayerOutOfView::ClearOutList()
{
    m_outList.clear();
    m_trackedMoverId = kNoObjectID;
}

bool LocalPlayerOutOfView::IsInZombieList(uint32_t objectId) const
{
    return ListHolds(m_zombieList, objectId);
}

bool LocalPlayerOutOfView::AddZombie(uint32_t objectId)
{
    if (IsInZombieList(objectId)) return false;
    m_zombieList.push_back(objectId);
    return true;
}

void LocalPlayerOutOfView::AddToZombieList(uint32_t objectId)
{
    if (!AddZombie(objectId)) return;
    CObjectMng* objects = CObjectMng::GetInstance();
    const CMover* mover = objects ? objects->GetMoverObject(objectId) : nullptr;
    CDebugLog::GetInstance()->ShowLog(0, "Adding to Zombie List : %d(%s)", static_cast<int32_t>(objectId),
                                      mover ? mover->GetName().c_str() : "null");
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
