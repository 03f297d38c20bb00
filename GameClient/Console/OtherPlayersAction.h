#pragma once
// The developer console command "OtherPlayers": logs every player in view but the local one, one line
// "OtherPlayers>> id(..) name(..) class(..) level(..) hp(..) pose(..) motion(..) weapon(..) items(..) buffs(..)
// defence(..) armour(current/maximum) pos(x, y) yaw(..) dest yaw(..) moving(..) out of sight(..)" each (the
// buffs are the ids it holds, comma-separated; out of sight 1 for a player hidden by the out-of-sight status;
// at its end "picked items(..)", how many of her worn items' entities the mouse can point at), then
// "OtherPlayers>> count(..)".
#include <memory>

#include "Platform/Engine/VAction.h"

class OtherPlayersAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<OtherPlayersAction>(); }
    bool Do(const VArgList&) override;
};
