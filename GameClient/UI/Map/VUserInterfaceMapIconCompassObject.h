#pragma once
// An edge arrow: no frame and no data; its clip turns to the entity's rotation whenever it moves.
#include "GameClient/UI/Map/VUserInterfaceMapIcon.h"

class VUserInterfaceMapIconCompassObject : public VUserInterfaceMapIcon
{
public:
    explicit VUserInterfaceMapIconCompassObject(const VScaleformValue& clip, int32_t flagRange = 0)
        : VUserInterfaceMapIcon(clip, 0, flagRange)
    {
    }
    void Update(const VUserInterfaceMapViewBase& view, const VUserInterfaceMapEntity& entity, float value) override;
};
