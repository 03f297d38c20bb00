// The local player's lists of players out of view: the out list (ids the server declared out of view; an id
// may stand in it more than once) and the zombie list (ids found still alive on this client, to be destroyed
// by the player's frame), and the one tracked mover, kept by id.
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/System/GameWorldManager.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CMover.h"

namespace
{
// Mazes whose players never leave the view: arenas and the two raid kinds.
constexpr int32_t kMazeTypesWithoutOutList[] = {5, 11, 12};
} // namespace

void CMyPlayer::AddToZombieList(uint32_t objectId)
{
    if (!m_outOfView.AddZombie(objectId)) return;
    CObjectMng* objects = CObjectMng::GetInstance();
    const CMover* mover = objects ? objects->GetMoverObject(objectId) : nullptr;
    CDebugLog::GetInstance()->ShowLog(0, "Adding to Zombie List : %d(%s)", static_cast<int32_t>(objectId),
                                      mover ? mover->GetName().c_str() : "null");
}

// Mazes of type 5, 11 and 12 keep every player: one leaving sight is only hidden.
bool CMyPlayer::IsAllPlayersWorld()
{
    const int32_t mazeType = GameWorldManager::GetInstance().GetCurrentMazeType();
    for (const int32_t type : kMazeTypesWithoutOutList)
        if (mazeType == type) return true;
    return false;
}

// Nothing in mazes of type 5, 11 and 12, nor for an id in the zombie list.
void CMyPlayer::AddToOutList(uint32_t objectId)
{
    if (IsAllPlayersWorld() || IsInZombieList(objectId)) return;
    m_outOfView.AddOut(objectId);
}
