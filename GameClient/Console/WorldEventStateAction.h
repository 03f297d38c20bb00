#pragma once
// The developer console command "WorldEventState": logs what the client keeps of the running world event,
// "WorldEventState>> event(<id>) world(<amount>) mine(<amount>) last(<amount>) daily(<state>) rewards(<id>:<value>:
// <state> ...)", the rewards in the order the server listed and reported them.
#include <memory>

#include "Platform/Engine/VAction.h"

class WorldEventStateAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<WorldEventStateAction>(); }
    bool Do(const VArgList&) override;
};
