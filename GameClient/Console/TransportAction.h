#pragma once
// The developer console command "Transport" prints the local player's public transport ride (the server puts
// the player on and lets it off): "Transport>> on(%d) wait(%.1f) pos(%.0f, %.0f, %.0f) hidden(%d) collision(%d)";
// "Transport <player id>" prints another player's: "Transport>> player(%u) on(%d) path time(%.1f) hidden(%d) ...".
#include <memory>

#include "Platform/Engine/VAction.h"

class TransportAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<TransportAction>(); }
    bool Do(const VArgList& args) override;
};
