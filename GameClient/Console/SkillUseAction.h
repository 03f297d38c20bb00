#pragma once
// The developer console command "SkillUse <skill id> <judgment number>": the local player's character uses a
// skill through the skill list as its attack input will: the use check (a refusal logs its text id), the
// cool-time, then the named attack judgment of the character's action data, judged from the character; in the
// local simulation every target hit takes the damage and shows the hit. It logs
// "SkillUse>> skill(<id>) refused(<text id>)", or "SkillUse>> skill(<id>) cooltime(<seconds>)", a line
// "SkillUse>> hit target(<id>) damage(<n>) hp(<hp>/<max>)" per target and
// "SkillUse>> skill(<id>) judgment(<n>) result(<r>) hits(<count>)".
#include <memory>

#include "Platform/Engine/VAction.h"

class SkillUseAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<SkillUseAction>(); }
    bool Do(const VArgList& args) override;
};
