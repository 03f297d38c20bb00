#pragma once
// The developer console command "MoverBuff <buff id>": the local player's character rolls the buff on itself as
// the local simulation rolls buffs (a lasting one is queued as a delayed action), and logs
// "MoverBuff>> buff(N) queued(Q) held(0|1)"; "MoverBuff>> none" without a local player or a buff id.
#include <memory>

#include "Platform/Engine/VAction.h"

class MoverBuffAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<MoverBuffAction>(); }
    bool Do(const VArgList& args) override;
};
