#pragma once
// A portal: the entity's frame (never frame 0); its label where the view sends labels.
#include "GameClient/UI/Map/VUserInterfaceMapIcon.h"

class VUserInterfaceMapIconPortalFlag : public VUserInterfaceMapIcon
{
public:
    explicit VUserInterfaceMapIconPortalFlag(const VScaleformValue& clip, int32_t flagRange = 0)
        : VUserInterfaceMapIcon(clip, 0, flagRange)
    {
    }
    void Update(const VUserInterfaceMapViewBase& view, const VUserInterfaceMapEntity& entity, float value) override;
};
