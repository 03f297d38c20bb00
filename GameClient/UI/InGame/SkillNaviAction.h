#pragma once
// The developer console command "SkillNavi": with a row and four skill ids it fills that quick-slot row of the
// skill list and starts the navigation as if the row's first skill had been used; "next" steps it, "cancel"
// ends it; without arguments it logs "SkillNavi>> row <row> step <step> skills <ids>", or "SkillNavi>> none".
#include <memory>

#include "Platform/Engine/VAction.h"

class SkillNaviAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<SkillNaviAction>(); }
    bool Do(const VArgList& args) override;
};
