/*
 * Projects a travel button's stored world position onto the minimap, whatever mode is asked;
 * without minimap data it returns a default point.
 */
#include "GameClient/UI/Map/RegionalMovementAdapters.h"

#include "GameClient/UI/Map/CMapDataManager.h"

Scaleform::Render::Point RegionalMovementAdapters::HUDEntityAdapter::GetMapPosition(float scale, int32_t) const
{
    const CMapDataManager& maps = CMapDataManager::GetInstance();
    if (!maps.GetMiniMapData()) return {};
    return maps.WorldToMapPosition(m_worldPosition, scale, MapDataEntry::kTopologyMiniMap);
}
