#pragma once
// The developer console command "CinemaTalk": logs the cinematic talk dialog's scripted talk as
// "CinemaTalk>> file(<file>) loaded(<0|1>) started(<0|1>) class(<class>) plays(<id>[r] ...)", an "r" after each
// random play, or "CinemaTalk>> none" while no talk is loaded.
#include <memory>

#include "Platform/Engine/VAction.h"

class CinemaTalkAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<CinemaTalkAction>(); }
    bool Do(const VArgList& args) override;
};
