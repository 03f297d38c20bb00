#pragma once
// The developer console command "SkillAction <skill id>": the local player's character starts the skill as its
// attack key will, through the character's own skill-action start; its stages then play one after the other and
// their triggers are queued as the character's delayed actions. It logs
// "SkillAction>> skill(<id>) started(<stage animation>)", or "SkillAction>> skill(<id>) not started" when the
// character has no such skill or no animation for its first stage.
#include <memory>

#include "Platform/Engine/VAction.h"

class MoverSkillActionAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<MoverSkillActionAction>(); }
    bool Do(const VArgList& args) override;
};
