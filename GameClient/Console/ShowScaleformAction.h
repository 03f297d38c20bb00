#pragma once
// The console and script action "ShowScaleform": each run hides every movie when they are shown and shows
// them when they are hidden (the first run hides them). It always succeeds.
#include <memory>

#include "Platform/Engine/VAction.h"

class ShowScaleformAction : public VAction
{
public:
    static constexpr const char* kName = "ShowScaleform";
    static constexpr const char* kHelp = "";

    static std::unique_ptr<VAction> Create();

    bool Do(const VArgList& arguments) override;
};
