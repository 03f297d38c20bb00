/*
 * Turns a map entity into a point on the world-map picture, and an entity into a heading. Each
 * call looks its object up again and keeps no result here, so the answer follows the object as it
 * moves or disappears. World positions go through the map data manager with the world-map
 * topology; an absent picture gives a default point instead.
 */
#include "GameClient/UI/Map/WorldmapAdapters.h"

#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/UI/Map/CMapDataManager.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/GamePlugin/VEventBox.h"

namespace
{
const CMover* MoverOf(uint32_t id)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? objects->GetMoverObject(id) : nullptr;
}
} // namespace

// A flag is drawn once the minimap has its picture, on the world-map picture.
Scaleform::Render::Point WorldmapAdapters::HUDFlagAdapter::GetMapPosition(float scale, int32_t) const
{
    hkvVec3 world = m_eventBoxPosition;
    // Event boxes use their stored position. Other kinds are looked up, mover before box; with
    // neither, a default vector is still projected.
    if (m_kind != kKindEventBox)
    {
        const Target target = FindObject();
        world = target.mover ? target.mover->GetPosition() : target.box ? target.box->GetPosition() : hkvVec3();
    }
    const CMapDataManager& maps = CMapDataManager::GetInstance();
    if (!maps.GetMiniMapData()) return {};
    return maps.WorldToMapPosition(world, scale, MapDataEntry::kTopologyWorldMap);
}

Scaleform::Render::Point WorldmapAdapters::HUDEntityAdapter::GetMapPosition(float scale, int32_t) const
{
    const CMover* mover = MoverOf(m_id);
    const CMapDataManager& maps = CMapDataManager::GetInstance();
    if (!mover || !maps.GetWorldMapData()) return {};
    return maps.WorldToMapPosition(mover->GetPosition(), scale, MapDataEntry::kTopologyWorldMap);
}

float WorldmapAdapters::HUDEntityAdapter::GetMapRotation() const
{
    // The cast of a null pointer is null too, so an absent mover and one that is no CMoverEx both
    // give 0.
    const auto* mover = dynamic_cast<const CMoverEx*>(MoverOf(m_id));
    return mover ? mover->GetDestYaw() : 0.0f;
}
