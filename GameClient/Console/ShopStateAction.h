#pragma once
// The developer console command "ShopState": logs what the NPC shop keeps for buying back, in its order,
// "ShopState>> repurchase(<server ids>)", and the trade window's state, "ShopState>> trade state(..) partner(..)
// money(<own>, <partner's>) checks(<own>, <partner's>) slots(<slot>:<server id> ...)", the personal-shop
// window's owner, mode, title and entry count, the cash shop's list lengths and the gacha's drawn items
// ("ShopState>> gacha(<item id>x<effect grade> ...)").
#include <memory>

#include "Platform/Engine/VAction.h"

class ShopStateAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<ShopStateAction>(); }
    bool Do(const VArgList&) override;
};
