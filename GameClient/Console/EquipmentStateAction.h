#pragma once
// The developer console command "EquipmentState": logs what the local player's character wears, one line
// "EquipmentState>> slot(..) item(..) model(..) entity(..) bone(..) visible(..) alpha(..)" per worn slot, then
// the body's mesh; "EquipmentState>> none" without a local player.
#include <memory>

#include "Platform/Engine/VAction.h"

class EquipmentStateAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<EquipmentStateAction>(); }
    bool Do(const VArgList&) override;
};
