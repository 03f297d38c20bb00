#pragma once
// A monster or a quest target: the entity's frame, 1 for the default; its label where the view sends labels.
#include "GameClient/UI/Map/VUserInterfaceMapIcon.h"

class VUserInterfaceMapIconChangeObject : public VUserInterfaceMapIcon
{
public:
    explicit VUserInterfaceMapIconChangeObject(const VScaleformValue& clip, int32_t flagRange = 0)
        : VUserInterfaceMapIcon(clip, 0, flagRange)
    {
    }
    void Update(const VUserInterfaceMapViewBase& view, const VUserInterfaceMapEntity& entity, float value) override;
};
