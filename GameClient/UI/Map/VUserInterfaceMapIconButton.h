#pragma once
// A clickable place (the travel map's buttons): the entity's frame, 19 for the default; its label, 1 and its id,
// sent on every view.
#include "GameClient/UI/Map/VUserInterfaceMapIcon.h"

class VUserInterfaceMapIconButton : public VUserInterfaceMapIcon
{
public:
    explicit VUserInterfaceMapIconButton(const VScaleformValue& clip, int32_t flagRange = 0)
        : VUserInterfaceMapIcon(clip, 0, flagRange)
    {
    }
    void Update(const VUserInterfaceMapViewBase& view, const VUserInterfaceMapEntity& entity, float value) override;
};
