#pragma once
// The developer console command "PickUpDrop": the local player's pick-up key, which asks for the nearest drop
// within 10000 units of the local player's character. "PickUpDrop>> drop(<serial>) <name>" follows, or
// "PickUpDrop>> no drop".
#include <memory>

#include "Platform/Engine/VAction.h"

class PickUpDropAction : public VAction
{
public:
    static constexpr float kSearchRange = 10000.0f;
    static std::unique_ptr<VAction> Create() { return std::make_unique<PickUpDropAction>(); }
    bool Do(const VArgList& args) override;
};
