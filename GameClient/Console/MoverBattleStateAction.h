#pragma once
// The developer console command "MoverBattle <id>": logs what the server's battle messages left on the character
// of that id, one line "MoverBattle>> id(..) skill(..) layered(..) upper body(..) use action(..) trap(..) skill
// time(..) trace target(x, y, z) hit point(x, y, z) defence(..) fixed defence(..)", for a player followed by
// " stance(..) stance value(..) transform(..)" (the monster standing in for her, 0 for none); or
// "MoverBattle>> none" when no character has the id. "MoverBattle <id> trace" first makes the character a trace
// user, whose hits keep the point they struck.
#include <memory>

#include "Platform/Engine/VAction.h"

class MoverBattleStateAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<MoverBattleStateAction>(); }
    bool Do(const VArgList& args) override;
};
