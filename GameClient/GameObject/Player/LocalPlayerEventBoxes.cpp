// The player's nearby boxes: each box once, in the order the scene gave them.
#include "GameClient/GameObject/Player/LocalPlayerEventBoxes.h"

#include <algorithm>

void LocalPlayerEventBoxes::AddNearby(const VEventBox* box)
{
    if (std::find(m_nearby.begin(), m_nearby.end(), box) == m_nearby.end()) m_nearby.push_back(box);
}
