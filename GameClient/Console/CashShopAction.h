#pragma once
// The developer console command "CashShop": "open" and "close" show and hide the cash-shop widget (HUD widget
// 16) as its own switch does; "wear <product id>" puts the product on the fitting model of the class it shows and
// logs "CashShop>> wears(<products worn>)"; without arguments it logs "CashShop>> visible(<0|1>) category(<main>, <sub>)
// page(<page>) class(<filter>) search(<0|1>) cart(<product ids>)", or "CashShop>> none" without the widget;
// "preview" logs the fitting model: "CashShopPreview>> model(<id>) class(<class>) hidden(<0|1>) worn(<slot>:<item>
// ...) yaw(<degrees>) distance(<camera distance factor>) camera(<preset>)", or "CashShopPreview>> none" while the
// shop shows no model.
#include <memory>

#include "Platform/Engine/VAction.h"

class CashShopAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<CashShopAction>(); }
    bool Do(const VArgList& args) override;
};
