/*
 * Keeps the game's entities and static meshes in reference-holding lists that are searched
 * linearly. An entity enters through AddEntity, which CreateEntity also uses, and leaves through
 * RemoveEntity, which moves it with its reference to a waiting list. RunThinkFunctions runs both
 * think passes and then frees that list. During the passes m_thinking holds back the release of
 * removed entities, so the raw pointers being walked stay valid.
 */
#include "Platform/Engine/VisGame_cl.h"

#include "Platform/Engine/VisBaseEntity_cl.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace Vision
{
VisGame_cl Game;
}

namespace
{
// "name=value" pairs separated by ';'; a pair without '=' is skipped.
void SetVariables(VisBaseEntity_cl& entity, std::string_view properties)
{
    while (!properties.empty())
    {
        // The last pair has no ';', so npos is cut down to the text length. "a=1;b;c=2=3" sets a
        // to 1, skips b and sets c to 2=3.
        const size_t end = std::min(properties.find(';'), properties.size());
        const std::string_view pair = properties.substr(0, end);
        properties.remove_prefix(std::min(end + 1, properties.size()));
        const size_t equals = pair.find('=');
        if (equals == std::string_view::npos) continue;
        entity.SetVariable(std::string(pair.substr(0, equals)).c_str(), std::string(pair.substr(equals + 1)).c_str());
    }
}
} // namespace

VisBaseEntity_cl* VisGame_cl::CreateEntity(const char* className, const hkvVec3& position, const char* modelFile,
                                           const char* properties)
{
    const VType* type = VType::FindType(className ? className : "");
    // The static_cast below is valid only for types derived from VisBaseEntity_cl, so this check
    // has to come first.
    if (!type || !type->IsCreatable() || !type->IsDerivedFrom(VisBaseEntity_cl::GetClassTypeId())) return nullptr;
    auto* entity = static_cast<VisBaseEntity_cl*>(type->CreateInstance());
    entity->SetPosition(position);
    if (modelFile && *modelFile) entity->SetMesh(modelFile);
    if (properties) SetVariables(*entity, properties);
    // Position, model and variables must be set by now, because AddEntity runs InitFunction.
    AddEntity(entity);
    return entity;
}

bool VisGame_cl::AddEntity(VisBaseEntity_cl* entity)
{
    if (!entity || std::find(m_entities.begin(), m_entities.end(), entity) != m_entities.end()) return false;
    entity->AddRef();
    // An entity may come back while still queued for release: this add holds its own reference,
    // and clearing the mark lets it think again.
    entity->m_removed = false;
    VisPlacementChanges::Note();
    m_entities.push_back(entity);
    ++m_changeCounter;
    entity->InitFunction();
    return true;
}

bool VisGame_cl::RemoveEntity(VisBaseEntity_cl* entity)
{
    const auto found = std::find(m_entities.begin(), m_entities.end(), entity);
    if (found == m_entities.end()) return false;
    // Leaves the list before DeInitFunction runs, so a nested RemoveEntity for the same entity
    // returns false. The reference taken by AddEntity passes to m_removed.
    m_entities.erase(found);
    ++m_changeCounter;
    entity->m_removed = true;
    VisPlacementChanges::Note();
    m_removed.push_back(entity);
    entity->DeInitFunction();
    return true;
}

void VisGame_cl::RemoveAllEntities()
{
    while (!m_entities.empty())
        RemoveEntity(m_entities.back());
    FreeRemovedEntities();
}

void VisGame_cl::FreeRemovedEntities()
{
    if (m_thinking) return;
    std::vector<VisBaseEntity_cl*> removed;
    // If a destructor removes further entities, they land in the emptied m_removed and wait for
    // the next call, leaving this walk undisturbed.
    removed.swap(m_removed);
    for (VisBaseEntity_cl* entity : removed)
        entity->Release();
}

VisBaseEntity_cl* VisGame_cl::SearchEntity(const char* key) const
{
    for (VisBaseEntity_cl* entity : m_entities)
    {
        if (entity->HasObjectKey(key)) return entity;
    }
    return nullptr;
}

bool VisGame_cl::AddStaticMeshInstance(VisStaticMeshInstance_cl* mesh)
{
    if (!mesh || std::find(m_staticMeshes.begin(), m_staticMeshes.end(), mesh) != m_staticMeshes.end()) return false;
    m_staticMeshes.emplace_back(mesh);
    return true;
}

void VisGame_cl::RemoveStaticMeshInstance(VisStaticMeshInstance_cl* mesh)
{
    std::erase_if(m_staticMeshes, [mesh](const VSmartPtr<VisStaticMeshInstance_cl>& held) { return held == mesh; });
}

VisStaticMeshInstance_cl* VisGame_cl::SearchStaticMeshInstance(const char* key) const
{
    for (const VSmartPtr<VisStaticMeshInstance_cl>& mesh : m_staticMeshes)
        if (mesh->HasObjectKey(key)) return mesh.GetPtr();
    return nullptr;
}

VisBaseEntity_cl* VisGame_cl::GetEntity(int index) const
{
    if (index < 0 || index >= GetEntityCount()) return nullptr;
    return m_entities[static_cast<size_t>(index)];
}

bool VisGame_cl::SendMsg(VisTypedEngineObject_cl* receiver, int32_t id, intptr_t paramA, intptr_t paramB)
{
    if (!receiver) return false;
    receiver->MessageFunction(id, paramA, paramB);
    return true;
}

void VisGame_cl::RunThinkFunctions()
{
    // A think function may create or remove entities; walk a copy and skip the ones removed meanwhile.
    const std::vector<VisBaseEntity_cl*> entities = m_entities;
    // Entities created from here on are not in the copy and first think in the next call.
    m_thinking = true;
    for (VisBaseEntity_cl* entity : entities)
    {
        if (!entity->IsRemoved()) entity->PreThinkFunction();
    }
    for (VisBaseEntity_cl* entity : entities)
    {
        if (!entity->IsRemoved()) entity->ThinkFunction();
    }
    m_thinking = false;
    FreeRemovedEntities();
}
