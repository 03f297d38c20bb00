#pragma once
// A quest mark on the world map: the entity's frame (never frame 0); its label with the mark's kind, sent on
// every view.
#include "GameClient/UI/Map/VUserInterfaceMapIcon.h"

class VUserInterfaceMapIconWorldQuestFlag : public VUserInterfaceMapIcon
{
public:
    explicit VUserInterfaceMapIconWorldQuestFlag(const VScaleformValue& clip, int32_t flagRange = 0)
        : VUserInterfaceMapIcon(clip, 0, flagRange)
    {
    }
    void Update(const VUserInterfaceMapViewBase& view, const VUserInterfaceMapEntity& entity, float value) override;
};
