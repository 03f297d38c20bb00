#pragma once
// The developer console command "WorldMap": opens or closes the world map through the in-game panel, as the map
// key does, and logs "WorldMap>> open(<0|1>) shown(<0|1>)" after, or "WorldMap>> none" without the map.
#include <memory>

#include "Platform/Engine/VAction.h"

class WorldMapAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<WorldMapAction>(); }
    bool Do(const VArgList& args) override;
};
