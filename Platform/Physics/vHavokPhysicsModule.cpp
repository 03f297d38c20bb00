/*
 * Keeps lists of box colliders and answers ray casts by testing the segment against them, sorting
 * the hits and copying the nearest into the cast's fixed array. A cast runs at once through
 * PerformRaycast, or waits in a queue that RunQueuedRaycasts empties. The queued path goes through
 * a single kept result, which holds only while the collider and placement counts stand, so code
 * that changes the collider lists has to bump m_colliderChanges. The group pairs are a separate
 * table that the casts do not consult, and DropToFloor traces through the collision toolkit
 * instead of these lists.
 */
#include "Platform/Physics/vHavokPhysicsModule.h"

#include "Platform/Physics/VisCollisionToolkit.h"
#include "Platform/Physics/vHavokCharacterController.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisPlacementChanges.h"
#include "Platform/Engine/VisStaticMeshInstance_cl.h"

namespace
{
std::pair<int32_t, int32_t> PairOf(int32_t first, int32_t second)
{
    // The smaller group goes first, so (7, 3) and (3, 7) both become (3, 7) and share one entry in
    // the set.
    return {std::min(first, second), std::max(first, second)};
}

bool IsGroup(int32_t group)
{
    return group >= 0 && group < vHavokPhysicsModule::kGroupCount;
}

// A hit with its distance along the cast, for sorting.
struct RankedHit
{
    // Filled with the fraction the segment test yields, so it compares only between hits of the
    // same cast.
    float distance;
    vHavokRaycast::Hit hit;
};

// The outward normal of the box face nearest the point (the face a ray entered by).
hkvVec3 EntryNormal(const hkvAlignedBBox& box, const hkvVec3& point)
{
    // Distances to the faces in the order -x, +x, -y, +y, -z, +z; the normals below must keep that
    // order. For a box from 0 to 10 on each axis and the point (0, 4, 5) they are 0, 10, 4, 6, 5,
    // 5, so index 0 wins and the normal is (-1, 0, 0).
    const float faces[6] = {point.x - box.m_vMin.x, box.m_vMax.x - point.x, point.y - box.m_vMin.y,
                            box.m_vMax.y - point.y, point.z - box.m_vMin.z, box.m_vMax.z - point.z};
    const hkvVec3 normals[6] = {hkvVec3(-1.0f, 0.0f, 0.0f), hkvVec3(1.0f, 0.0f, 0.0f), hkvVec3(0.0f, -1.0f, 0.0f),
                                hkvVec3(0.0f, 1.0f, 0.0f),  hkvVec3(0.0f, 0.0f, -1.0f), hkvVec3(0.0f, 0.0f, 1.0f)};
    int32_t nearest = 0;
    // Absolute values, because rounding can put the point slightly outside its face and make the
    // distance negative. The strict comparison lets the lower index win a tie on an edge or
    // corner.
    for (int32_t i = 1; i < 6; ++i)
        if (std::fabs(faces[i]) < std::fabs(faces[nearest])) nearest = i;
    return normals[nearest];
}

template <class Container, class Value> void EraseValue(Container& container, const Value& value)
{
    container.erase(std::remove(container.begin(), container.end(), value), container.end());
}
} // namespace

vHavokPhysicsModule& vHavokPhysicsModule::GetInstance()
{
    // Never destroyed: entities destroyed at exit still take their colliders out of it.
    static vHavokPhysicsModule* const module = new vHavokPhysicsModule;
    return *module;
}

void vHavokPhysicsModule::SetGroupsCollision(int32_t first, int32_t second, bool collide)
{
    if (!IsGroup(first) || !IsGroup(second)) return;
    if (collide)
        m_disabled.erase(PairOf(first, second));
    else
        m_disabled.insert(PairOf(first, second));
}

bool vHavokPhysicsModule::IsGroupsCollision(int32_t first, int32_t second) const
{
    // A group out of range never enters the set, so the answer for it is true.
    return m_disabled.count(PairOf(first, second)) == 0;
}

void vHavokPhysicsModule::AddStaticMesh(VisStaticMeshInstance_cl* mesh)
{
    // A mesh listed twice would report each of its hits twice. Nothing changes on this return, so
    // the count stays and the kept cast remains usable.
    if (!mesh || std::find(m_meshes.begin(), m_meshes.end(), mesh) != m_meshes.end()) return;
    m_meshes.push_back(mesh);
    ++m_colliderChanges;
}

void vHavokPhysicsModule::RemoveStaticMesh(VisStaticMeshInstance_cl* mesh)
{
    EraseValue(m_meshes, mesh);
    ++m_colliderChanges;
}

void vHavokPhysicsModule::AddEntityCollider(VisBaseEntity_cl* entity, const hkvAlignedBBox& box, uint32_t collisionBits,
                                            int32_t hitKind)
{
    // Removing first keeps an entity to one collider at most; a second call replaces the box, bits
    // and kind.
    RemoveEntityCollider(entity);
    if (entity) m_entities.push_back(EntityCollider{entity, box, collisionBits, hitKind});
    ++m_colliderChanges;
}

void vHavokPhysicsModule::AddCharacterCollider(VisBaseEntity_cl* entity, float radius, float height,
                                               uint32_t collisionBits)
{
    RemoveEntityCollider(entity);
    if (!entity) return;
    // The box is relative to the entity, whose position is the middle of its bottom face: radius
    // 30 and height 180 give (-30, -30, 0) to (30, 30, 180). The final true below marks it as
    // carried, which makes WorldBoxOf add the position.
    const hkvAlignedBBox capsule(hkvVec3(-radius, -radius, 0.0f), hkvVec3(radius, radius, height));
    m_entities.push_back(EntityCollider{entity, capsule, collisionBits, vHavokRaycast::kHitEntity, true});
    ++m_colliderChanges;
}

bool vHavokPhysicsModule::HasEntityCollider(const VisBaseEntity_cl* entity) const
{
    return std::any_of(m_entities.begin(), m_entities.end(),
                       [entity](const EntityCollider& collider) { return collider.entity == entity; });
}

hkvAlignedBBox vHavokPhysicsModule::WorldBoxOf(const EntityCollider& collider)
{
    // A box that is not carried is already in world coordinates and stays put when its entity
    // moves.
    if (!collider.carried) return collider.box;
    const hkvVec3& at = collider.entity->GetPosition();
    return hkvAlignedBBox(at + collider.box.m_vMin, at + collider.box.m_vMax);
}

void vHavokPhysicsModule::RemoveEntityCollider(VisBaseEntity_cl* entity)
{
    m_entities.erase(std::remove_if(m_entities.begin(), m_entities.end(),
                                    [entity](const EntityCollider& collider) { return collider.entity == entity; }),
                     m_entities.end());
    ++m_colliderChanges;
}

int32_t vHavokPhysicsModule::PerformRaycast(vHavokRaycast& raycast) const
{
    std::vector<RankedHit> hits;
    float fraction = 0.0f;
    hkvVec3 point;
    for (VisStaticMeshInstance_cl* mesh : m_meshes)
        if ((mesh->GetCollisionBitmask() & raycast.m_iCollisionFilter) != 0 &&
            mesh->GetBoundingBox().getLineSegmentIntersection(raycast.m_vStart, raycast.m_vEnd, &fraction, &point))
            hits.push_back({fraction, {vHavokRaycast::kHitStaticMesh, nullptr, mesh, point,
                                       EntryNormal(mesh->GetBoundingBox(), point)}});
    for (const EntityCollider& collider : m_entities)
    {
        if ((collider.collisionBits & raycast.m_iCollisionFilter) == 0 || collider.entity->IsRemoved()) continue;
        const hkvAlignedBBox box = WorldBoxOf(collider);
        // Only carried boxes are passed over this way; a fixed box around the start still goes to
        // the segment test.
        if (collider.carried && box.contains(raycast.m_vStart)) continue;
        if (box.getLineSegmentIntersection(raycast.m_vStart, raycast.m_vEnd, &fraction, &point))
            hits.push_back({fraction, {collider.hitKind, collider.entity, nullptr, point, EntryNormal(box, point)}});
    }
    // Stable, so hits at equal distance keep the order they were found in: meshes before entities,
    // each in the order added.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RankedHit& a, const RankedHit& b) { return a.distance < b.distance; });
    // The full count has to be set before the loop, since GetStoredHitCount derives its bound from
    // it: 13 hits give a count of 13 and 10 copied entries. Entries past the count keep what an
    // earlier cast left there.
    raycast.m_hitCount = static_cast<int32_t>(hits.size());
    for (int32_t i = 0; i < raycast.GetStoredHitCount(); ++i)
        raycast.m_hits[static_cast<size_t>(i)] = hits[static_cast<size_t>(i)].hit;
    return raycast.m_hitCount;
}

void vHavokPhysicsModule::EnqueueRaycast(vHavokRaycast* raycast)
{
    if (raycast && std::find(m_queued.begin(), m_queued.end(), raycast) == m_queued.end()) m_queued.push_back(raycast);
}

void vHavokPhysicsModule::CancelRaycast(vHavokRaycast* raycast)
{
    EraseValue(m_queued, raycast);
}

void vHavokPhysicsModule::RunQueuedRaycasts()
{
    // The queue is taken over whole, so each cast runs once and the next step starts with an empty
    // list.
    const std::vector<vHavokRaycast*> queued = std::move(m_queued);
    m_queued.clear();
    for (vHavokRaycast* raycast : queued)
    {
        RunQueuedRaycast(*raycast);
        // Set last, so a done flag means that the count and hits already belong to this run.
        raycast->m_bDone = true;
    }
}

bool vHavokPhysicsModule::KeptCast::IsFor(const vHavokRaycast& raycast, uint32_t colliders, uint32_t placed) const
{
    // The counts are compared for equality only; how far they have moved does not matter.
    return start == raycast.m_vStart && end == raycast.m_vEnd && filter == raycast.m_iCollisionFilter &&
           colliderChanges == colliders && placements == placed;
}

void vHavokPhysicsModule::RunQueuedRaycast(vHavokRaycast& raycast)
{
    const uint32_t placements = VisPlacementChanges::Get();
    if (m_keptCast && m_keptCast->IsFor(raycast, m_colliderChanges, placements))
    {
        // The count comes first here too, because it decides how many kept hits are copied.
        raycast.m_hitCount = m_keptCast->hitCount;
        std::copy_n(m_keptCast->hits.begin(), raycast.GetStoredHitCount(), raycast.m_hits.begin());
        return;
    }
    PerformRaycast(raycast);
    // A cast that hit nothing is kept as well, so repeating it is also answered without testing.
    // Direct calls to PerformRaycast neither read nor replace the kept cast.
    m_keptCast = KeptCast{raycast.m_vStart, raycast.m_vEnd, raycast.m_iCollisionFilter, m_colliderChanges,
                          placements, raycast.m_hitCount, raycast.m_hits};
}

void vHavokPhysicsModule::Reset()
{
    m_disabled.clear();
    m_meshes.clear();
    m_entities.clear();
    // Casts dropped here are not marked done.
    m_queued.clear();
    // The count moves on instead of returning to 0, so it does not repeat a value used shortly
    // before.
    ++m_colliderChanges;
    m_keptCast.reset();
    m_panelFlag = false;
}

bool vHavokPhysicsModule::DropToFloor(vHavokCharacterController& controller, float depth) const
{
    const hkvVec3 start = controller.GetPosition();
    VisTraceLineInfo_t hit;
    // True from TraceLine means the line met nothing. From a height of 500 with a depth of 200 the
    // line ends at 300, and ground below that is not found.
    if (VisCollisionToolkit_cl::GetInstance().TraceLine(start, start - hkvVec3(0.0f, 0.0f, depth), -1, hit)) return false;
    // Only the controller moves; the owner follows when UpdateOwner is called.
    controller.SetPosition(hit.touchPoint);
    return true;
}
