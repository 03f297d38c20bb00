#pragma once
// The developer console command "ServerProjectile <session>": logs what the server's session id files, one line:
// "ServerProjectile>> session(..) projectile(class) owner(..) target(..) attached(..) bone(..) ended(..)" for a
// projectile (target and attached are -1 for none, ended is 1 once it has left the world), "ServerProjectile>>
// session(..) chain owner(..) targets(..)" for a chain (the ids it links, comma-separated), or
// "ServerProjectile>> session(..) none".
#include <memory>

#include "Platform/Engine/VAction.h"

class ServerProjectileAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<ServerProjectileAction>(); }
    bool Do(const VArgList& args) override;
};
