// The nearby candidates forgotten: the room's places alone (a world change), or all of them (no HUD).
#include "GameClient/GameObject/Player/LocalPlayerNearby.h"

void LocalPlayerNearby::ClearRoomPlaces()
{
    m_door = kNoDoor;
    m_pollen = kNoPollen;
}

void LocalPlayerNearby::Clear()
{
    m_npcId = 0;
    m_interactiveId = 0;
    m_socialItemId = 0;
    ClearRoomPlaces();
}
