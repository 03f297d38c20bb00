#pragma once
// Projects an effect's decal groups onto the ground (drawing is an effect; the stand-in only marks the effect).
#include "Platform/Engine/VisParticle.h"

class DecalParticleComponent : public IVisParticleComponent
{
public:
    const char* GetTypeName() const override { return "DecalParticleComponent"; }
};
