#pragma once
// The developer console command "League": what the client keeps of the player's league, one log line
// ("League>> ..."): whether the player is in a league, the league's id, name, master, fund, notice, recruit notice,
// custom position names and card, each member (id:name:position), the board-post cool-down, the pending
// invitation, and the league name and mark images of the local player and of the player whose id is given.
#include <memory>

#include "Platform/Engine/VAction.h"

class LeagueStateAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<LeagueStateAction>(); }
    bool Do(const VArgList& args) override;
};

