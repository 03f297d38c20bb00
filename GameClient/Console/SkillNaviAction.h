#pragma once
// The developer console command "SkillNavi": with a row and four skill ids it fills that quick-slot row of the
// skill list and lets the local player navigate it as if the row's first skill had been used; "next" uses the
// navigated row again, "cancel" ends it; without arguments it logs "SkillNavi>> row <row> step <step> skills
// <ids> time <seconds left>", or "SkillNavi>> none".
#include <memory>

#include "Platform/Engine/VAction.h"

class SkillNaviAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<SkillNaviAction>(); }
    bool Do(const VArgList& args) override;
};
