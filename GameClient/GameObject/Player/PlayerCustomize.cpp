// The appearance ids, the applied values and the body's texture items and colours of a player's look.
#include "GameClient/GameObject/Player/PlayerCustomize.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"

#include <cstddef>

void PlayerCustomize::SetAppearance(const std::array<int16_t, 4>& custom, const std::array<int16_t, 4>& customOverride)
{
    m_custom = custom;
    m_customOverride = customOverride;
}

// A stored id other than 0 wins: own 12 with stored 30 gives 30, own 12 with stored 0 gives 12.
int16_t PlayerCustomize::GetAppearanceInForce(int32_t kind) const
{
    if (!IsKind(kind)) return 0;
    const size_t index = static_cast<size_t>(kind);
    return m_customOverride[index] != 0 ? m_customOverride[index] : m_custom[index];
}

int32_t PlayerCustomize::GetApplied(int32_t kind) const
{
    return IsKind(kind) ? m_applied[static_cast<size_t>(kind)] : 0;
}

void PlayerCustomize::SetApplied(int32_t kind, int32_t value)
{
    if (IsKind(kind)) m_applied[static_cast<size_t>(kind)] = value;
}

int32_t PlayerCustomize::CustomizeValueOf(int32_t appearanceId, int32_t kind)
{
    // Stops negative ids before the cast below, which would turn -1 into 65535 and look up an
    // unrelated row.
    if (appearanceId <= 0) return 0;
    const tb_Appearance* row = GameTableManager::GetInstance()->FindAppearance(static_cast<uint16_t>(appearanceId));
    if (!row) return 0;
    // Colour kinds take the id straight from the appearance row; other kinds go on through its
    // part id, giving 0 if that part has no row.
    if (kind == kCustomizeHairColour || kind == kCustomizeSkin) return row->colorId;
    const tb_Character_Parts* part = GameTableManager::GetInstance()->FindCharacterParts(row->partsId);
    return part ? part->id : 0;
}
