#pragma once
// The developer console command "TeleportList ITEM [SLOT]": opens or closes the teleport list through the
// in-game panel for the teleport item ITEM in inventory slot SLOT (-1 by default), as using the item from the
// inventory does; logs "TeleportList>> none" without the list, "TeleportList>> open(<0|1>) item(<id>)" after.
#include <memory>

#include "Platform/Engine/VAction.h"

class TeleportListAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<TeleportListAction>(); }
    bool Do(const VArgList& args) override;
};
