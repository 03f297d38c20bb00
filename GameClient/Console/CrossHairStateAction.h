#pragma once
// The developer console command "CrossHairState": logs "CrossHairState>> shown(<0|1>)" with whether the head-up
// display's cross-hair clip is shown, or "CrossHairState>> none" while the head-up display or its cross-hair has
// not loaded.
#include <memory>

#include "Platform/Engine/VAction.h"

class CrossHairStateAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<CrossHairStateAction>(); }
    bool Do(const VArgList& args) override;
};
