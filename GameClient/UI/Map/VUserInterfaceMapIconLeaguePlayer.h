#pragma once
// A league member on a map: frame 3, 4 while the member is dying or dead; the name as label data where the view
// sends labels.
#include "GameClient/UI/Map/VUserInterfaceMapIcon.h"

class VUserInterfaceMapIconLeaguePlayer : public VUserInterfaceMapIcon
{
public:
    explicit VUserInterfaceMapIconLeaguePlayer(const VScaleformValue& clip, int32_t flagRange = 0)
        : VUserInterfaceMapIcon(clip, 0, flagRange)
    {
    }
    void Update(const VUserInterfaceMapViewBase& view, const VUserInterfaceMapEntity& entity, float value) override;
};
