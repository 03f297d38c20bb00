#pragma once
// The developer console command "ForceState": logs the force, "ForceState>> force(..) master(..) members(..)",
// then one line per member in id order, "ForceState>> member(..) name(..) location(..) present(..) state(..) buffs(..)".
#include <memory>

#include "Platform/Engine/VAction.h"

class ForceStateAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<ForceStateAction>(); }
    bool Do(const VArgList&) override;
};
