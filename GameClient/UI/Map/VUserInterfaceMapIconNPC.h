#pragma once
// An NPC (or a monster to protect): the entity's frame, 19 for the default; its label where the view sends
// labels.
#include "GameClient/UI/Map/VUserInterfaceMapIcon.h"

class VUserInterfaceMapIconNPC : public VUserInterfaceMapIcon
{
public:
    explicit VUserInterfaceMapIconNPC(const VScaleformValue& clip, int32_t flagRange = 0)
        : VUserInterfaceMapIcon(clip, 0, flagRange)
    {
    }
    void Update(const VUserInterfaceMapViewBase& view, const VUserInterfaceMapEntity& entity, float value) override;
};
