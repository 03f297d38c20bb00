#pragma once
// One cell of a room's placement grid: where it stands in the room's own frame and in the world, whether it
// shows normal, free (green) or blocked (red), which placed piece stands on it, and its three effects.
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VisParticle.h"
#include "Platform/Engine/hkvVec3.h"

#include <cstdint>

class CBatchCell
{
public:
    static constexpr int32_t kNormal = 0;
    static constexpr int32_t kFree = 1;
    static constexpr int32_t kBlocked = 2;
    static constexpr int64_t kNoOccupant = -1;

    // Finishes the effects, so that none outlives the grid.
    ~CBatchCell();

    int32_t m_cellId = 0;
    hkvVec3 m_localPosition;
    hkvVec3 m_worldPosition;
    int32_t m_state = kNormal;
    int64_t m_occupant = kNoOccupant;
    VSmartPtr<VisParticleEffect_cl> m_normalEffect;
    VSmartPtr<VisParticleEffect_cl> m_redEffect;
    VSmartPtr<VisParticleEffect_cl> m_greenEffect;
};
