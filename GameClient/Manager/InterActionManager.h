#pragma once
// The registry of everything in the world the player can point at or use: players, NPCs, monsters,
// interactive objects, personal shops and social items add themselves by kind when they enter the world and
// remove themselves when they leave. It answers the mouse pick (the nearest usable entity on a line), and
// hands the interaction start, end, cancel and run of an event box to the interactive object of that box. An item
// entity filed here that goes away with its owner still in the world (an equipment change) is struck off through
// the game plug-in's entity-removal callback, so that no list keeps it.
#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "Platform/Engine/VisCallback.h"
#include "Platform/Engine/hkvVec3.h"
#include "Platform/Physics/VisCollisionToolkit.h"

class CAttachItem;
class CInteractiveObject;
class CMover;
class CSocialItemObject;
class VEventObject;
class VisBaseEntity_cl;

class InterActionManager : public IVisCallbackHandler_cl
{
public:
    enum Kind : int32_t
    {
        kKindPlayer = 0,
        kKindNpc = 1,
        kKindMonster = 2,
        kKindInteractive = 3,
        kKindPersonalShop = 4,
        kKindSocialItem = 5,
        kKindCount = 6
    };

    ~InterActionManager() override = default;

    static InterActionManager& GetInstance();

    // Init listens to the game plug-in's entity-removal callback, Shutdown no longer.
    void Init();
    void Shutdown();
    // Forgets every entity (they are not deleted); a world or maze change.
    void Reset();
    // The entity-removal callback: the entity leaves the kind it was filed under.
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;

    // Builds the interactive objects of the loaded world's interaction boxes in box order; false when it stopped
    // at a box without a table row. Objects restricted to another class are not built.
    bool SetupInteractionBoxes();
    // Shows the objects that became enabled since (a quest moved on); never hides one.
    void RefreshInteractionBoxes();
    // The frame's step of every shown interactive object whose box's event is not over; in a maze only.
    void UpdateInteractiveObjects();

    // An entity of a kind (0 to 5) enters or leaves; other kinds are refused. An entity is listed once. A
    // player, NPC or monster that leaves takes the item entities hanging on it along. An item entity remembers
    // the kind while it is filed, which the plug-in hands back when the item goes away.
    bool AddEntity(VisBaseEntity_cl* entity, int32_t kind);
    void RemoveEntity(VisBaseEntity_cl* entity, int32_t kind);
    const std::vector<VisBaseEntity_cl*>& GetEntities() const { return m_entities; }
    // The entities of a kind; empty for a kind outside 0 to 5.
    const std::vector<VisBaseEntity_cl*>& GetEntities(int32_t kind) const;

    // The usable entity nearest the start among those the line from `start` to `end` passes through (for an item
    // hanging on a character, the character), or null. `distance` is set to -1.
    VisBaseEntity_cl* PickInteraction(const hkvVec3& start, const hkvVec3& end, float& distance);
    // Every listed monster (and item hanging on one) the line from `from` to `to` passes through, the hit
    // distances counted from `from`; the hits stay readable through GetTraceHits until the next trace. 0 when
    // no monster is listed or none is hit.
    int32_t TraceMonsters(const hkvVec3& to, const hkvVec3& from);
    const std::vector<VisTraceHit>& GetTraceHits() const { return m_traceHits; }

    // The shown interactive object within its row's range that the player at `position` faces (no more than 60
    // degrees off `yaw`), the nearest, the later of two as near; null when none. Objects whose rows ask for
    // the line of sight are left to the picking.
    // Only in a maze.
    CInteractiveObject* FindFacingInteraction(const hkvVec3& position, float yaw) const;
    // In a district, the nearest shown social item that may be used and whose range (its row's radius, else 100)
    // reaches `position`; the later of two as near. Null elsewhere or when none.
    CSocialItemObject* FindNearestSocialItem(const hkvVec3& position) const;

    // False only when a quest in progress is waiting for this interaction and would give more items than the
    // inventory has empty slots for.
    bool HasInventoryRoomFor(uint32_t interactionId) const;

    // Whether the event's interaction may be asked for now: its object exists, its box is open and, when its
    // runs are limited, has runs left.
    bool CanInteract(int32_t eventId) const;
    // The interactive object of an event box (the first one of that box); null when none.
    CInteractiveObject* FindInteractiveObject(const VEventObject* box) const;
    CInteractiveObject* FindInteractiveObject(int32_t eventId) const;
    void StartInteraction(const VEventObject* box);
    void EndInteraction(const VEventObject* box);
    void CancelInteraction(const VEventObject* box);
    bool RunInteraction(const VEventObject* box, bool flag);

private:
    // Whether a built object is shown: not for a row that forbids it; a row gated by an episode or a class
    // shows it for that episode in progress or that class; a row gated by neither does not show it.
    static bool IsEnabled(const CInteractiveObject& object, int32_t classNumber);
    bool IsValidKind(int32_t kind) const { return kind >= 0 && kind < kKindCount; }
    // An interactive object is picked only while its box is open, within the box's range of the local player,
    // with runs left and with the episode its row asks for.
    bool AcceptsInteractiveHit(const CInteractiveObject& object) const;
    // The entity a hit picks: the interactive object itself, or the character an item hangs on; null when the
    // hit is refused (an NPC that may not be clicked).
    VisBaseEntity_cl* AcceptedEntity(VisBaseEntity_cl* hit) const;
    static CMover* ParentOf(const VisBaseEntity_cl* entity);
    // Whether a listed entity is an item hanging on the mover, by the items noted when they were added, so that a
    // character's removal needs no type test of every listed entity.
    bool HangsOn(const VisBaseEntity_cl* listed, const CMover* mover) const;
    // Takes a listed entity out of the main list and the kind's; an item struck off no longer remembers its kind,
    // so that it does not call back when it goes.
    void StrikeOff(VisBaseEntity_cl* entity, std::vector<VisBaseEntity_cl*>& list);
    // Every listed entity the line from `start` to `end` passes through, into the trace buffer.
    int32_t TraceLineEntities(const hkvVec3& start, const hkvVec3& end);

    std::vector<VisBaseEntity_cl*> m_entities;
    std::array<std::vector<VisBaseEntity_cl*>, kKindCount> m_kindEntities;
    // Every entity added as an item, refreshed at each add (an address may come back as another entity).
    std::unordered_map<const VisBaseEntity_cl*, CAttachItem*> m_attachItems;
    // From Init or the first item filed until Shutdown: the plug-in's entity removals reach the manager.
    void HearRemovals();
    bool m_hearsRemovals = false;
    std::vector<VisTraceHit> m_traceHits;
    // The last pick's line while it met no listed entity, with the placement count it was traced at: the pick under
    // a still cursor asks along the same line every frame, and it meets nothing again until an entity's placement
    // changes or the list does (which forgets it).
    struct MissedLine
    {
        hkvVec3 start;
        hkvVec3 end;
        uint32_t placementChanges = 0;
        bool operator==(const MissedLine&) const = default;
    };
    std::optional<MissedLine> m_missedPick;
};
