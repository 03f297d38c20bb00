#pragma once
// The developer console command "ActionGrade <kind> <grade>": the skill list's learned grade of an action kind
// (1 the default-attack combo, 2 the special attack, 4 the evade, 10 the dash and the others of the attack
// tables), which the local player's attack keys read. It logs "ActionGrade>> kind(<kind>) grade(<grade>)", or
// refuses a kind outside 0 to 31 or a grade outside 0 to 255 with "ActionGrade>> refused".
#include <memory>

#include "Platform/Engine/VAction.h"

class ActionGradeAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<ActionGradeAction>(); }
    bool Do(const VArgList& args) override;
};
