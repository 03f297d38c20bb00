#pragma once
// The travel map's buttons: one per destination a transport NPC of the zone offers, standing at the NPC's place
// on the current minimap picture. The entity id is the destination's district-transport key; the frame is the
// button layer (9, or 19 for a district travel NPC).
#include "GameClient/UI/Map/VUserInterfaceMapEntity.h"

namespace RegionalMovementAdapters
{
class HUDEntityAdapter : public VUserInterfaceMapEntity
{
public:
    using VUserInterfaceMapEntity::VUserInterfaceMapEntity;
    Scaleform::Render::Point GetMapPosition(float scale, int32_t mode = kModeOwn) const override;
    // Buttons do not turn.
    float GetMapRotation() const override { return 0.0f; }

    uint32_t m_npcId = 0;
    hkvVec3 m_worldPosition;
};
} // namespace RegionalMovementAdapters
