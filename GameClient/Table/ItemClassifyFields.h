#pragma once
// The fields of tb_Item_Classify that are known by their place, named once.
#include "GameClient/Table/Records/ItemRecords.h"

namespace ItemClassifyFields
{
// Field 10 equal to 1: the item is picked up without the player's key.
inline bool IsAutoPickup(const tb_Item_Classify& row)
{
    return row.f10 == 1;
}
} // namespace ItemClassifyFields
