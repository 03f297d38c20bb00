#pragma once
// A monster of the sample tables as the server brings it into sight on a road: its object id, its table row as
// its kind, standing at (x, y, 3) with no owner.
#include "GameClient/Network/Records/MovementRecords.h"

#include <cstdint>

namespace Testing
{
inline STMonsterInOutInfo RoadMonster(uint32_t id, int32_t row, float x, float y)
{
    STMonsterInOutInfo monster;
    monster.npc.objectId = id;
    monster.npc.place = {x, y, 3.0f, 0.0f};
    monster.npc.values = {0, 0, 0};
    monster.npc.byteValue = 1;
    monster.npc.value = row;
    monster.values = {-1, 0, 0};
    return monster;
}
} // namespace Testing
