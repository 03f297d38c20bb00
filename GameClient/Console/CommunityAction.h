#pragma once
// The developer console command "Community": what the client keeps of the player's relations and mail, one log
// line per question ("Community>> ..."):
//   Community friends   the friend list in its order: name(id) state, online, location and detail texts
//   Community blocks    the block list in its order: name(id) value
//   Community requests  the number of friend requests waiting for the player's answer
//   Community mail      the mail box's unread counters and, per list, its loaded flag and its mail ids
#include <memory>

#include "Platform/Engine/VAction.h"

class CommunityAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<CommunityAction>(); }
    bool Do(const VArgList& args) override;
};
