#pragma once
// The developer console command "ShadowState": logs how the characters of the world cast their shadows, one
// line "ShadowState>> expression(<type>) characters(<n>) own(<n>) drawn(<n>)": the game plug-in's shadow
// type, the characters the graphic options reach, those that cast their own shadow and those the plug-in's
// shadow expression draws.
#include <memory>

#include "Platform/Engine/VAction.h"

class ShadowStateAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<ShadowStateAction>(); }
    bool Do(const VArgList&) override;
};
