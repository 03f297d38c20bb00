#pragma once
// The text the party windows show for a location id; empty for an id out of range or without its row.
#include <cstdint>
#include <string>

#include "GameClient/Text/GeneralTexts.h"

inline std::u16string PartyPlaceName(int32_t locationId)
{
    return locationId >= 0 && locationId <= UINT16_MAX ? GetLocationName(static_cast<uint16_t>(locationId))
                                                       : std::u16string();
}
