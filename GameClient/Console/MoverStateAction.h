#pragma once
// The developer console command "MoverState": logs the local player's character as it stands now (position,
// yaw, destination yaw, motion, whether it moves, its target and its lock-on target), one line "MoverState>> ...",
// or "MoverState>> none" without a local player.
#include <memory>

#include "Platform/Engine/VAction.h"

class MoverStateAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<MoverStateAction>(); }
    bool Do(const VArgList&) override;
};
