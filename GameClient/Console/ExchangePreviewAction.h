#pragma once
// The developer console command "ExchangePreview": logs the player market's preview model as
// "ExchangePreview>> model(<id>) class(<class>) hidden(<0|1>) worn(<slot>:<item> ...) yaw(<degrees>)
// distance(<camera distance factor>) camera(<preset>)", or "ExchangePreview>> none" while the market shows no model.
#include <memory>

#include "Platform/Engine/VAction.h"

class ExchangePreviewAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<ExchangePreviewAction>(); }
    bool Do(const VArgList& args) override;
};
