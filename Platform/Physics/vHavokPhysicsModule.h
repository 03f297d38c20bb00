#pragma once
// The physics module's collision filter: which pairs of collision groups (0 to 31) collide. Every pair
// collides until switched off; a pair is the same pair in either order. Its ray casts run against the colliders
// added to it (static meshes and entities, each a box with collision bits): a collider is hit when its bits meet
// the cast's filter. A character's collider is its capsule's box, carried along wherever the character is at the
// time of a cast; a cast that starts inside it passes out of it without a hit, as the physics' own rays do.
// Queued casts run in the physics step of the next engine frame. An entity or a mesh takes its collider with it
// when it is destroyed, so the module is never left holding one.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "Platform/Engine/hkvAlignedBBox.h"
#include "Platform/Physics/vHavokRaycast.h"

class VisBaseEntity_cl;
class VisStaticMeshInstance_cl;
class vHavokCharacterController;
class vHavokRaycast;

class vHavokPhysicsModule
{
public:
    static constexpr int32_t kGroupCount = 32;

    static vHavokPhysicsModule& GetInstance();

    // Ignored for a group outside 0 to 31.
    void SetGroupsCollision(int32_t first, int32_t second, bool collide);
    bool IsGroupsCollision(int32_t first, int32_t second) const;
    size_t GetDisabledPairCount() const { return m_disabled.size(); }

    // The mesh is tested with its own box and bit mask as they are at the time of a cast.
    void AddStaticMesh(VisStaticMeshInstance_cl* mesh);
    void RemoveStaticMesh(VisStaticMeshInstance_cl* mesh);
    // Hits on it have the kind given: an entity (3) or a rigid body (2).
    void AddEntityCollider(VisBaseEntity_cl* entity, const hkvAlignedBBox& box, uint32_t collisionBits,
                           int32_t hitKind = 3);
    // The capsule (radius, height) standing at the entity's position, wherever that is when a cast runs; hits on
    // it have the entity kind (3). It replaces any collider the entity had.
    void AddCharacterCollider(VisBaseEntity_cl* entity, float radius, float height, uint32_t collisionBits);
    void RemoveEntityCollider(VisBaseEntity_cl* entity);
    bool HasEntityCollider(const VisBaseEntity_cl* entity) const;

    // Runs the cast at once: its hits from start to end, nearest first; returns the number of hits.
    int32_t PerformRaycast(vHavokRaycast& raycast) const;
    // The cast runs in the next physics step (once, however often it is queued); the caller keeps it alive until
    // it is done or cancelled.
    void EnqueueRaycast(vHavokRaycast* raycast);
    void CancelRaycast(vHavokRaycast* raycast);
    // The physics step (once per engine frame): every queued cast is run and marked done. A cast along the last
    // queued cast's line, with the same filter, while no collider was added or removed and nothing a cast reads
    // moved (VisPlacementChanges), is given that cast's hits without testing the colliders again: the follow
    // camera queues the same line every other frame while nothing moves.
    void RunQueuedRaycasts();

    // Lets the controller down onto the ground (the loaded world's surfaces, VisCollisionToolkit_cl) at most
    // `depth` below it; true, and the controller on the ground, when ground was found. Without ground the
    // controller stays where it was.
    bool DropToFloor(vHavokCharacterController& controller, float depth) const;

    // The flag that the out-game panels set while they are open (and the game's visibility switch while the game
    // is hidden); what it changes is the physics plug-in's own, so the stand-in only keeps it.
    void SetPanelFlag(bool set) { m_panelFlag = set; }
    bool GetPanelFlag() const { return m_panelFlag; }

    // Every pair collides again; no colliders, nothing queued, the panel flag clear.
    void Reset();

private:
    struct EntityCollider
    {
        VisBaseEntity_cl* entity;
        hkvAlignedBBox box;
        uint32_t collisionBits;
        int32_t hitKind;
        // The box is the entity's own (around its position), not the world's.
        bool carried = false;
    };
    // The collider's box in the world at the time of a cast.
    static hkvAlignedBBox WorldBoxOf(const EntityCollider& collider);

    std::set<std::pair<int32_t, int32_t>> m_disabled;
    std::vector<VisStaticMeshInstance_cl*> m_meshes;
    std::vector<EntityCollider> m_entities;
    // The last queued cast: its line, its filter, the counts it was cast at, and its hits. The hits name entities
    // and meshes by pointer across frames; they are handed out again only while the collider count stands, and
    // every destruction of an entity or a mesh removes its collider, which moves the count, so a hit handed out
    // names something that is still alive. An entity taken out of the game keeps its collider but moves the
    // placement count.
    struct KeptCast
    {
        hkvVec3 start;
        hkvVec3 end;
        uint32_t filter = 0;
        uint32_t colliderChanges = 0;
        uint32_t placements = 0;
        int32_t hitCount = 0;
        std::array<vHavokRaycast::Hit, vHavokRaycast::kMaxHits> hits{};
        bool IsFor(const vHavokRaycast& raycast, uint32_t colliders, uint32_t placed) const;
    };
    void RunQueuedRaycast(vHavokRaycast& raycast);

    std::vector<vHavokRaycast*> m_queued;
    // Bumped where a mesh or an entity collider is added or removed.
    uint32_t m_colliderChanges = 0;
    std::optional<KeptCast> m_keptCast;
    bool m_panelFlag = false;
};
