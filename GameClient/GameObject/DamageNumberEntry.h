#pragma once
// One number or word the damage display shows: its glyphs, drawn left to right at every live particle of its
// paused, invisible effect instance, its placement from the texture kind, and its remaining life.
#include <cstdint>
#include <vector>

#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VTextureObject.h"
#include "Platform/Engine/VisParticle.h"
#include "Platform/Engine/hkvVec3.h"

struct DamageNumberEntry
{
    std::vector<VSmartPtr<VTextureObject>> m_aGlyphs;
    VSmartPtr<VisParticleEffect_cl> m_spEffect;
    float scale = 1.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    float m_fLife = 1.0f;
    int32_t fontSize = 0;
    // The local player's position when the entry was spawned on it; zero for an entry that stays put.
    hkvVec3 m_vAnchor;
};
