#pragma once
// The texts the party windows show for a class and for a location id; empty for an id out of range or without
// its row.
#include <cstdint>
#include <string>

#include "GameClient/Core/GeneralServices.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"

inline std::u16string PartyClassName(int32_t classId)
{
    if (classId < 0 || classId > UINT8_MAX) return {};
    const tb_UI_String* name = GetCharacterClassName(static_cast<uint8_t>(classId));
    return name ? std::u16string(name->text) : std::u16string();
}

inline std::u16string PartyPlaceName(int32_t locationId)
{
    return locationId >= 0 && locationId <= UINT16_MAX ? GetLocationName(static_cast<uint16_t>(locationId))
                                                       : std::u16string();
}
