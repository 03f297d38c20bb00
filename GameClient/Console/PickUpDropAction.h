#pragma once
// The developer console command "PickUpDrop": the local player's pick-up key on the nearest landed ordinary drop
// within 10000 units, asked for by the key's own rules (nothing nearer to act on, the drop within 200 units).
// "PickUpDrop>> drop(<serial>) <name>" follows, with " not asked for" when the rules refused, or
// "PickUpDrop>> no drop".
#include <memory>

#include "Platform/Engine/VAction.h"

class PickUpDropAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<PickUpDropAction>(); }
    bool Do(const VArgList& args) override;
};
