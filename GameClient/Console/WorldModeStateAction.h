#pragma once
// The developer console command "WorldModeState": logs what the client keeps of the world mode,
// "WorldModeState>> mode(<id>) state(<state>) applied(<0|1>) slot(<current, -1 none>) prefab(<its name>)
// objects(<placed>) minutes(<remaining>)".
#include <memory>

#include "Platform/Engine/VAction.h"

class WorldModeStateAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<WorldModeStateAction>(); }
    bool Do(const VArgList&) override;
};
