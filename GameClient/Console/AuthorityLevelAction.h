#pragma once
// The developer console command "Authority N": in the test-client mode, gives the local player the authority
// level N (0 when none is given), so that a road can play the test character as a player (0) or as an operator
// (above 0). "Authority>> %d" follows, or "Authority>> refused" outside the test-client mode or without a player.
#include <memory>

#include "Platform/Engine/VAction.h"

class AuthorityLevelAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<AuthorityLevelAction>(); }
    bool Do(const VArgList& args) override;
};
