#pragma once
// The minimap's entities: game objects (players, NPCs, monsters, social items) follow their mover; flags (event
// boxes, spawn boxes, edge arrows) stand at their box or at a fixed map position. Both project through the
// current minimap picture of the map data manager.
#include "GameClient/UI/Map/VUserInterfaceMapEntity.h"

namespace MinimapAdapters
{
class HUDFlagAdapter : public VUserInterfaceMapEntity
{
public:
    using VUserInterfaceMapEntity::VUserInterfaceMapEntity;
    Scaleform::Render::Point GetMapPosition(float scale, int32_t mode = kModeOwn) const override;
    float GetMapRotation() const override;
};

class HUDEntityAdapter : public VUserInterfaceMapEntity
{
public:
    using VUserInterfaceMapEntity::VUserInterfaceMapEntity;
    Scaleform::Render::Point GetMapPosition(float scale, int32_t mode = kModeOwn) const override;
    float GetMapRotation() const override;
};

// A placed social item, known to the minimap by its social-item id: it stands where its object stands.
class HUDSocialItemAdapter : public VUserInterfaceMapEntity
{
public:
    using VUserInterfaceMapEntity::VUserInterfaceMapEntity;
    Scaleform::Render::Point GetMapPosition(float scale, int32_t mode = kModeOwn) const override;
    float GetMapRotation() const override { return 0.0f; }
};

// In the fixed mode: the arrow's angle, turned with the camera while the minimap turns with it.
float FixedRotation(const VUserInterfaceMapEntity& entity);
} // namespace MinimapAdapters
