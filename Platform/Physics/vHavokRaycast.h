#pragma once
// One ray cast of the physics module: the segment, the collision filter, and what it hit (nearest first, room
// for ten; the count tells every hit, also those past the room). A queued cast sets its done flag when the
// physics step has run it.
#include <array>
#include <cstdint>

#include "Platform/Engine/hkvVec3.h"

class VisBaseEntity_cl;
class VisStaticMeshInstance_cl;

class vHavokRaycast
{
public:
    static constexpr int32_t kMaxHits = 10;
    enum HitKind : int32_t
    {
        kHitRigidBody = 2,
        kHitEntity = 3,
        kHitStaticMesh = 4
    };
    struct Hit
    {
        int32_t kind = 0;
        VisBaseEntity_cl* entity = nullptr;
        VisStaticMeshInstance_cl* mesh = nullptr;
        hkvVec3 point;
        // The outward normal of the collider's face the ray entered by.
        hkvVec3 normal;
    };

    // No hits and not done; the segment and filter stay.
    void Reset()
    {
        m_hitCount = 0;
        m_bDone = false;
    }
    bool HasHits() const { return m_hitCount > 0; }
    // The hits held, at most kMaxHits.
    int32_t GetStoredHitCount() const { return m_hitCount < kMaxHits ? m_hitCount : kMaxHits; }

    hkvVec3 m_vStart;
    hkvVec3 m_vEnd;
    uint32_t m_iCollisionFilter = 0xFFFFFFFFu;
    bool m_bDone = false;
    int32_t m_hitCount = 0;
    std::array<Hit, kMaxHits> m_hits{};
};
