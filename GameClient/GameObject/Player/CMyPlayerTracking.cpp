// The local player's lists of players out of view: the out list (ids the server declared out of view; an id
// may stand in it more than once) and the zombie list (ids found still alive on this client, to be destroyed
// by the player's frame), and the one tracked mover, kept by id.
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/System/GameWorldManager.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CMover.h"

#include <algorithm>

namespace
{
// Mazes whose players never leave the view: arenas and the two raid kinds.
constexpr int32_t kMazeTypesWithoutOutList[] = {5, 11, 12};

bool Contains(const std::vector<uint32_t>& list, uint32_t id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}
} // namespace

bool CMyPlayer::IsInZombieList(uint32_t objectId) const
{
    return Contains(m_zombieList, objectId);
}

void CMyPlayer::AddToZombieList(uint32_t objectId)
{
    if (IsInZombieList(objectId)) return;
    m_zombieList.push_back(objectId);
    CObjectMng* objects = CObjectMng::GetInstance();
    const CMover* mover = objects ? objects->GetMoverObject(objectId) : nullptr;
    CDebugLog::GetInstance()->ShowLog(0, "Adding to Zombie List : %d(%s)", static_cast<int32_t>(objectId),
                                      mover ? mover->GetName().c_str() : "null");
}

bool CMyPlayer::IsInOutList(uint32_t objectId) const
{
    return Contains(m_outList, objectId);
}

bool CMyPlayer::IsAllPlayersWorld()
{
    const int32_t mazeType = GameWorldManager::GetInstance().GetCurrentMazeType();
    for (const int32_t type : kMazeTypesWithoutOutList)
        if (mazeType == type) return true;
    return false;
}

void CMyPlayer::AddToOutList(uint32_t objectId)
{
    if (IsAllPlayersWorld() || IsInZombieList(objectId)) return;
    m_outList.push_back(objectId);
}

void CMyPlayer::RemoveFromOutList(uint32_t objectId)
{
    m_outList.erase(std::remove(m_outList.begin(), m_outList.end(), objectId), m_outList.end());
}

void CMyPlayer::ClearOutList()
{
    m_outList.clear();
    m_trackedMoverId = kNoObjectID;
}

void CMyPlayer::ReleaseTrackedMover(uint32_t objectId)
{
    if (m_trackedMoverId != kNoObjectID && m_trackedMoverId == objectId) m_trackedMoverId = kNoObjectID;
}
