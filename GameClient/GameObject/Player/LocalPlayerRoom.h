#pragma once
// What the local player keeps of the personal room, as its parts: its own furniture and what the room's
// messages keep. The player owns one.
#include "GameClient/GameObject/Player/LocalPlayerFurniture.h"
#include "GameClient/GameObject/Player/LocalPlayerMyRoom.h"

class LocalPlayerRoom
{
public:
    // The player's own furniture: the nearby piece, its use request and the request the use answers.
    LocalPlayerFurniture& Furniture() { return m_furniture; }
    const LocalPlayerFurniture& Furniture() const { return m_furniture; }
    // What the room's messages keep until the placement layer and the characters they name exist.
    LocalPlayerMyRoom& MyRoom() { return m_myRoom; }
    const LocalPlayerMyRoom& MyRoom() const { return m_myRoom; }

private:
    LocalPlayerFurniture m_furniture;
    LocalPlayerMyRoom m_myRoom;
};
