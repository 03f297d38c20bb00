#pragma once
// The developer console command "InteractiveState": logs every interactive object of the world as it stands
// now (its box id, its state, the local player's distance to its box, its motion and whether it is shown), one line
// "InteractiveState>> ..." each, or "InteractiveState>> none" without any.
#include <memory>

#include "Platform/Engine/VAction.h"

class InteractiveStateAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<InteractiveStateAction>(); }
    bool Do(const VArgList&) override;
};
