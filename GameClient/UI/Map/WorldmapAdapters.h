#pragma once
// The world map's entities: game objects follow their mover, flags stand at their event box; both project
// through the current world-map picture of the map data manager.
#include "GameClient/UI/Map/VUserInterfaceMapEntity.h"

namespace WorldmapAdapters
{
class HUDFlagAdapter : public VUserInterfaceMapEntity
{
public:
    using VUserInterfaceMapEntity::VUserInterfaceMapEntity;
    Scaleform::Render::Point GetMapPosition(float scale, int32_t mode = kModeOwn) const override;
    float GetMapRotation() const override { return 0.0f; }
};

class HUDEntityAdapter : public VUserInterfaceMapEntity
{
public:
    using VUserInterfaceMapEntity::VUserInterfaceMapEntity;
    Scaleform::Render::Point GetMapPosition(float scale, int32_t mode = kModeOwn) const override;
    float GetMapRotation() const override;
};
} // namespace WorldmapAdapters
