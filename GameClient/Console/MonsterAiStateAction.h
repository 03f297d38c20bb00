#pragma once
// The developer console command "MonsterAiState": one line "MonsterAiState>> ..." per monster whose AI runs on
// this client (its id, its state with the state's label, its target, where it stands, how far its target is and
// the model of the body it wears), or "MonsterAiState>> none" when no monster has one.
#include <memory>

#include "Platform/Engine/VAction.h"

class MonsterAiStateAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<MonsterAiStateAction>(); }
    bool Do(const VArgList&) override;
};
