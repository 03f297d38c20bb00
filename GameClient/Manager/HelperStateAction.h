#pragma once
// The developer console command "HelperState": logs the own helpers, one line each in their order,
// "HelperState>> helper(..) cooldown(..)", then "HelperState>> auto(..) summoned(..)" with the auto-summon switch
// and the number of helpers summoned into the world.
#include <memory>

#include "Platform/Engine/VAction.h"

class VModule;

class HelperStateAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<HelperStateAction>(); }
    bool Do(const VArgList&) override;
    static void Register(VModule& module);
};
