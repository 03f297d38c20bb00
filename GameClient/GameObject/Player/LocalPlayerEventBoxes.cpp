// The player's nearby boxes: each box once, in the order the scene gave them.
#include "GameClient/GameObject/Player/LocalPlayerEventBoxes.h"

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"

#include <algorithm>

namespace
{
constexpr int32_t kSafeAreaBox = 20;
} // namespace

void LocalPlayerEventBoxes::AddNearby(const VEventBox* box)
{
    if (std::find(m_nearby.begin(), m_nearby.end(), box) == m_nearby.end()) m_nearby.push_back(box);
}

// Whether a safe-area box of the player's nearby event boxes (type 20) holds the position.
bool LocalPlayerEventBoxes::IsInEventBox20(const hkvVec3& position) const
{
    for (const VEventBox* box : m_nearby)
        if (box->GetType() == kSafeAreaBox && box->GetBox().contains(position)) return true;
    return false;
}

// The stored safe-area flag; with `rescan`, whether a safe-area box of the loaded world holds the player.
bool LocalPlayerEventBoxes::IsInSafeArea(bool rescan) const
{
    if (!rescan) return GetSafeAreaFlag() != 0;
    return VGamePlugInSceneManager::GetInstance().IsInsideEventBox(VEventBox::kSafeArea, m_owner.GetPosition());
}
