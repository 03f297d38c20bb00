// The out list, the zombie list (each id once) and the tracked mover's id; the out list takes no id in the mazes
// whose players never leave the view.
#include "GameClient/GameObject/Player/LocalPlayerOutOfView.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/System/GameWorldManager.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CMover.h"

#include <algorithm>

namespace
{
// Mazes whose players never leave the view: arenas and the two raid kinds.
constexpr int32_t kMazeTypesWithoutOutList[] = {5, 11, 12};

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

// Mazes of type 5, 11 and 12 keep every player: one leaving sight is only hidden.
bool LocalPlayerOutOfView::IsAllPlayersWorld()
{
    const int32_t mazeType = GameWorldManager::GetInstance().GetCurrentMazeType();
    for (const int32_t type : kMazeTypesWithoutOutList)
        if (mazeType == type) return true;
    return false;
}

// Nothing in mazes of type 5, 11 and 12, nor for an id in the zombie list.
void LocalPlayerOutOfView::AddToOutList(uint32_t objectId)
{
    if (IsAllPlayersWorld() || IsInZombieList(objectId)) return;
    AddOut(objectId);
}
