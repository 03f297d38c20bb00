#pragma once
// The engine's game object (Vision::Game): the entities in the game. It creates entities by registered class
// name, finds them by key, delivers engine messages, runs the think functions of a scene update, and removes
// entities. A removed entity has run its DeInitFunction at once and is released at the end of the next scene
// update (or by FreeRemovedEntities), so a caller holding it in the same frame does not see it vanish.
#include <cstdint>
#include <vector>

#include "Platform/Engine/VColorRef.h"

#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VisStaticMeshInstance_cl.h"

class hkvVec3;
class VisBaseEntity_cl;
class VisTypedEngineObject_cl;

class VisGame_cl
{
public:
    // A new entity of the class (which must derive from VisBaseEntity_cl and be creatable) at the position,
    // with the model when one is named, after its InitFunction ran. The property text ("name=value;...") sets
    // the entity's variables before that (SetVariable). Null for an unknown or unsuitable class.
    VisBaseEntity_cl* CreateEntity(const char* className, const hkvVec3& position, const char* modelFile = nullptr,
                                   const char* properties = nullptr);
    // Puts an entity the program built itself into the game (taking a reference) and runs its InitFunction.
    // False for null or an entity already in the game.
    bool AddEntity(VisBaseEntity_cl* entity);
    // DeInitFunction, then released at the end of the scene update. False when the entity is not in the game.
    bool RemoveEntity(VisBaseEntity_cl* entity);
    void RemoveAllEntities();
    void FreeRemovedEntities();

    // The first entity in creation order whose key matches exactly, or null.
    VisBaseEntity_cl* SearchEntity(const char* key) const;
    // The static mesh instances of the scene (the game holds a reference of each), found by key like entities.
    // False for null or a mesh already in the game.
    bool AddStaticMeshInstance(VisStaticMeshInstance_cl* mesh);
    void RemoveStaticMeshInstance(VisStaticMeshInstance_cl* mesh);
    VisStaticMeshInstance_cl* SearchStaticMeshInstance(const char* key) const;
    int GetEntityCount() const { return static_cast<int>(m_entities.size()); }
    VisBaseEntity_cl* GetEntity(int index) const;

    // Calls the receiver's MessageFunction at once. False for a null receiver.
    bool SendMsg(VisTypedEngineObject_cl* receiver, int32_t id, intptr_t paramA, intptr_t paramB);

    // A debugging line of the frame (an effect): only counted.
    void DrawSingleLine(const hkvVec3&, const hkvVec3&, VColorRef, float) { ++m_linesDrawn; }
    int32_t GetDrawnLineCount() const { return m_linesDrawn; }

    // Counts every entity added to or removed from the game: who keeps state per world sees it move.
    uint32_t GetChangeCounter() const { return m_changeCounter; }

    // The pre-think functions of all entities, then their think functions, then the removed ones released.
    void RunThinkFunctions();

private:
    std::vector<VisBaseEntity_cl*> m_entities;
    std::vector<VisBaseEntity_cl*> m_removed;
    std::vector<VSmartPtr<VisStaticMeshInstance_cl>> m_staticMeshes;
    // While think functions run, removed entities are kept until the walk has ended.
    bool m_thinking = false;
    int32_t m_linesDrawn = 0;
    uint32_t m_changeCounter = 0;
};

namespace Vision
{
extern VisGame_cl Game;
}
