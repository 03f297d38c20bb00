#pragma once
// A party or force member (also an enemy player) on a map: frame 1, 2 while the player is dying or dead; the name
// as label data where the view sends labels.
#include "GameClient/UI/Map/VUserInterfaceMapIcon.h"

class VUserInterfaceMapIconPlayer : public VUserInterfaceMapIcon
{
public:
    explicit VUserInterfaceMapIconPlayer(const VScaleformValue& clip, int32_t flagRange = 0)
        : VUserInterfaceMapIcon(clip, 0, flagRange)
    {
    }
    void Update(const VUserInterfaceMapViewBase& view, const VUserInterfaceMapEntity& entity, float value) override;
};
