#pragma once
// The developer console command "HelperState": logs the own helpers, one line each in their order,
// "HelperState>> helper(..) cooldown(..) partner(..)", then "HelperState>> auto(..) summoned(..) supports(..)" with
// the auto-summon switch, the number of helpers summoned into the world and the support list's length, and
// "HelperState>> friend points(..)" of the local player. "HelperState toggle" opens or closes the companion window.
#include <memory>

#include "Platform/Engine/VAction.h"

class HelperStateAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<HelperStateAction>(); }
    bool Do(const VArgList&) override;
};
