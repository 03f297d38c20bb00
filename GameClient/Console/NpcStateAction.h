#pragma once
// The developer console command "NpcState": logs every NPC of the world as it stands now (its object and row
// ids, its name, whether it shows, the model of its body, the models of its fourth and fifth parts, its
// plate's title and name, the quest mark it carries with its episode, and as a switch NPC whether a click
// switches it and its status), one line "NpcState>> ..." each, or
// "NpcState>> none" without any.
#include <memory>

#include "Platform/Engine/VAction.h"

class NpcStateAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<NpcStateAction>(); }
    bool Do(const VArgList&) override;
};
