#pragma once
// The one road by which game code places a visual effect in the world: distance-based detail, refusal of
// effects beyond the visibility distance or when too many particle groups live, fading tuned to the
// visibility distance, and a decal component for effects whose groups are decals.
#include <cstddef>
#include <cstdint>

class hkvVec3;
class VisParticleEffect_cl;
class VisParticleEffectFile_cl;

namespace ParticleEffectLimits
{
constexpr size_t kMaxParticleGroups = 1000;
}

// The new instance belongs to the engine's particle system; null when refused or when the file is missing.
VisParticleEffect_cl* CreateParticleEffect(const char* fileName, const hkvVec3& position, const hkvVec3& orientation,
                                           const char* objectKey = nullptr);
VisParticleEffect_cl* CreateCheckedParticleEffect(VisParticleEffectFile_cl* file, const hkvVec3& position,
                                                  const hkvVec3& orientation, uint32_t seed, bool testVisibility,
                                                  bool testGroupCount);
// 0 near, 1 middle, 2 far, by the distance from the camera and the particle-visibility level.
int32_t GetParticleDetailIndex(float distance, int32_t particleVisibility);
// Drops every live effect; at shutdown.
void PurgeParticleEffects();
