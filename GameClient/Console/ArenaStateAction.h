#pragma once
// The developer console command "ArenaState": logs the battle arena's matching and running match as the client
// keeps them, "ArenaState>> phase(<matching phase>) match(<match state>) maze(<id>) members(<id> ...) score(<a>/<b>)
// timer(<1 when started>) running(<id> ...)", the participants in ascending id, the running match's members in the
// order of its last state.
#include <memory>

#include "Platform/Engine/VAction.h"

class ArenaStateAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<ArenaStateAction>(); }
    bool Do(const VArgList&) override;
};
