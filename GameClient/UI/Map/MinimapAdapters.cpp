/*
 * Works out where a minimap icon stands and how far it is turned, separately for flags, movers and
 * placed social items. In follow mode the object is looked up anew on each call and its world
 * position is projected; in fixed mode the stored map position is returned as it is. Unrecognised
 * modes give a default point.
 */
#include "GameClient/UI/Map/MinimapAdapters.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/World/CSocialItemObject.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/UI/Map/CMapDataManager.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/GamePlugin/VEventBox.h"

namespace
{
Scaleform::Render::Point ProjectOnMinimap(const hkvVec3& world, float scale)
{
    // The projection needs minimap data, so without it the default point is returned before the
    // conversion is tried.
    const CMapDataManager& maps = CMapDataManager::GetInstance();
    if (!maps.GetMiniMapData()) return {};
    return maps.WorldToMapPosition(world, scale, MapDataEntry::kTopologyMiniMap);
}

Scaleform::Render::Point FixedPosition(const VUserInterfaceMapEntity& entity)
{
    return {entity.m_position.x, entity.m_position.y};
}
} // namespace

float MinimapAdapters::FixedRotation(const VUserInterfaceMapEntity& entity)
{
    const float angle = entity.GetArrowAngle();
    if (!COptionManager::GetInstance().GetGameOption().IsMiniMapTurning()) return angle;
    const CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    // With no main camera the yaw counts as 0, leaving the arrow's angle plus the half turn. The
    // sum is not wrapped: yaw 170 and angle 45 give 395.
    const float yaw = camera ? CMover::GetYawFromVector(camera->GetViewDirection()) : 0.0f;
    return yaw + 180.0f + angle;
}

Scaleform::Render::Point MinimapAdapters::HUDFlagAdapter::GetMapPosition(float scale, int32_t mode) const
{
    switch (ModeOf(mode))
    {
    case kModeFollow:
    {
        // An event box carries its own world position, so no object lookup is needed.
        if (m_kind == kKindEventBox) return ProjectOnMinimap(m_eventBoxPosition, scale);
        const Target target = FindObject();
        // A mover wins over a box. With neither, the world origin is projected, which need not be
        // the map's zero point.
        const hkvVec3 world = target.mover ? target.mover->GetPosition()
                              : target.box ? target.box->GetPosition()
                                           : hkvVec3::ZeroVector();
        return ProjectOnMinimap(world, scale);
    }
    case kModeFixed:
        return FixedPosition(*this);
    default:
        return {};
    }
}

float MinimapAdapters::HUDFlagAdapter::GetMapRotation() const
{
    // Rotation takes no mode argument, so it goes by m_positionMode even when a caller asks for a
    // position in another mode.
    return m_positionMode == kModeFixed ? FixedRotation(*this) : 0.0f;
}

Scaleform::Render::Point MinimapAdapters::HUDEntityAdapter::GetMapPosition(float scale, int32_t mode) const
{
    switch (ModeOf(mode))
    {
    case kModeFollow:
    {
        const CObjectMng* objects = CObjectMng::GetInstance();
        const CMover* mover = objects ? objects->GetMoverObject(m_id) : nullptr;
        return mover ? ProjectOnMinimap(mover->GetPosition(), scale) : Scaleform::Render::Point{};
    }
    case kModeFixed:
        return FixedPosition(*this);
    default:
        return {};
    }
}

float MinimapAdapters::HUDEntityAdapter::GetMapRotation() const
{
    switch (m_positionMode)
    {
    case kModeFollow:
    {
        const CObjectMng* objects = CObjectMng::GetInstance();
        // A missing mover and one that is not a CMoverEx both end as null here, and the icon stays
        // unturned.
        const auto* mover = objects ? dynamic_cast<const CMoverEx*>(objects->GetMoverObject(m_id)) : nullptr;
        return mover ? mover->GetDestYaw() : 0.0f;
    }
    case kModeFixed:
        return FixedRotation(*this);
    default:
        return 0.0f;
    }
}

Scaleform::Render::Point MinimapAdapters::HUDSocialItemAdapter::GetMapPosition(float scale, int32_t mode) const
{
    switch (ModeOf(mode))
    {
    case kModeFollow:
    {
        const CObjectMng* objects = CObjectMng::GetInstance();
        const CSocialItemObject* item = objects ? objects->FindSocialItemBySocialId(m_id) : nullptr;
        return item ? ProjectOnMinimap(item->GetPosition(), scale) : Scaleform::Render::Point{};
    }
    case kModeFixed:
        return FixedPosition(*this);
    default:
        return {};
    }
}
