// The local player's out list: the ids the server declared out of view, except in the mazes whose players never
// leave the view.
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/System/GameWorldManager.h"

namespace
{
// Mazes whose players never leave the view: arenas and the two raid kinds.
constexpr int32_t kMazeTypesWithoutOutList[] = {5, 11, 12};
} // namespace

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
    if (IsAllPlayersWorld() || m_outOfView.IsInZombieList(objectId)) return;
    m_outOfView.AddOut(objectId);
}
