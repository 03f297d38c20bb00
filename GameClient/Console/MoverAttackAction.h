#pragma once
// The developer console command "MoverAttack [power [part]]": the local player's character strikes the nearest
// live monster within 1000 units with a light hit of the given flat power (50 when none is given), aimed at the
// body part of the given flag when there is one. The damage is the local simulation's calculation; the monster
// receives the hit and reacts as to any other. One line
// "MoverAttack>> target(<id>) damage(<n>) hp(<hp>/<max>) table(<table id>)" follows, or "MoverAttack>> no target".
#include <memory>

#include "Platform/Engine/VAction.h"

class MoverAttackAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<MoverAttackAction>(); }
    bool Do(const VArgList& args) override;
};
