#pragma once
// The developer console command "PickupKey": the local player's pick-up key pressed once, as the key options'
// binding would. "PickupKey>> <what it acted on>" follows: drop, npc(<id>), pollen, interactive(<id>) or
// nothing.
#include <memory>

#include "Platform/Engine/VAction.h"

class PickupKeyAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<PickupKeyAction>(); }
    bool Do(const VArgList& args) override;
};
