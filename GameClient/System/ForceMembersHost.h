#pragma once
// The program's answer to a boss directing: the force manager's members in the world the world handler has
// loaded.
#include "GameClient/GameObject/Character/IForceMembersHost.h"

class ForceMembersHost : public IForceMembersHost
{
public:
    std::vector<uint32_t> GetForceMembersHere() const override;
};
