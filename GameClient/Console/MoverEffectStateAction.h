#pragma once
// The developer console command "MoverEffectState": logs what the local player's character carries beyond its
// place: its buffs (id and seconds left), its pending delayed actions, its fixed body (none, cylinder or mesh with
// its radius), its controller's collision shape and capsule, the background music with its mute, the forced move
// that holds it (lure, wander or none), whether the player's input is on, its defence type, the kind of its damage
// flash (-1 none), the bonus its last slow-motion window left, the action-data file of its trigger component and
// the damage numbers on the screen, one line "MoverEffectState>> ...", or "MoverEffectState>> none" without a local player.
#include <memory>

#include "Platform/Engine/VAction.h"

class MoverEffectStateAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<MoverEffectStateAction>(); }
    bool Do(const VArgList&) override;
};
