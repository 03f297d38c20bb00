// The room's waiting state: doors added in the order they came, the layout taken whole, the waiting uses found
// and taken first of their character.
#include "GameClient/GameObject/Player/LocalPlayerMyRoom.h"

#include <algorithm>

void LocalPlayerMyRoom::AddDoors(const std::vector<uint8_t>& doors)
{
    m_doors.insert(m_doors.end(), doors.begin(), doors.end());
}

void LocalPlayerMyRoom::ClearLayout()
{
    m_layoutCount = 0;
    m_items.clear();
    m_doors.clear();
}

const LocalPlayerMyRoom::MyRoomFurnitureUser* LocalPlayerMyRoom::FindWaitingUse(uint32_t characterId) const
{
    const auto use = std::find_if(m_waitingUses.begin(), m_waitingUses.end(),
                                  [characterId](const MyRoomFurnitureUser& entry)
                                  { return entry.characterId == characterId; });
    return use == m_waitingUses.end() ? nullptr : &*use;
}

void LocalPlayerMyRoom::RemoveWaitingUse(uint32_t characterId)
{
    if (const MyRoomFurnitureUser* use = FindWaitingUse(characterId))
        m_waitingUses.erase(m_waitingUses.begin() + (use - m_waitingUses.data()));
}
