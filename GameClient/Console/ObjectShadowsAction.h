#pragma once
// The developer console command "ObjectShadows": logs how each character of the object manager takes part in the
// shadows, one line "ObjectShadows>> <kind>(<id>) <name> shadow(<real|blob|none>)" each (the local player, the
// other players, the monsters and the NPCs, in that order and each by id): real when it casts real shadows, blob
// when it was taken out of them, none when its shadows were never chosen.
#include <memory>

#include "Platform/Engine/VAction.h"

class ObjectShadowsAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<ObjectShadowsAction>(); }
    bool Do(const VArgList&) override;
};
