#pragma once
// The developer console command "LeagueBoardState": logs what the league manager keeps of the leagues outside the
// player's own and of the own league's applicants, board and history, "LeagueBoardState>> listed(..) applied(..)
// applicants(..) posts(..) cooldown(..)", then one line per history entry, newest first,
// "LeagueBoardState>> history(time) text".
#include <memory>

#include "Platform/Engine/VAction.h"

class LeagueBoardStateAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<LeagueBoardStateAction>(); }
    bool Do(const VArgList&) override;
};
