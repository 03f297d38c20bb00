#pragma once
// The developer console command "QuickSlot": with a slot and a skill id it puts the skill on that slot of the
// quick-slot bar (0 empties it); without arguments it logs "QuickSlot>> <slot>:<skill id>" for every filled slot,
// or "QuickSlot>> empty".
#include <memory>

#include "Platform/Engine/VAction.h"

class QuickSlotAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<QuickSlotAction>(); }
    bool Do(const VArgList& args) override;
};
