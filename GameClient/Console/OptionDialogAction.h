#pragma once
// The developer console command "OptionDialog": "toggle" opens or closes the in-game option dialog through the
// in-game panel, as its menu entry does; without arguments it logs "OptionDialog>> open(<0|1>) tab(<tab>)", or
// "OptionDialog>> none" without the dialog.
#include <memory>

#include "Platform/Engine/VAction.h"

class OptionDialogAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<OptionDialogAction>(); }
    bool Do(const VArgList& args) override;
};
