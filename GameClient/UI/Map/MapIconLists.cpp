#include "GameClient/UI/Map/MapIconLists.h"

#include <utility>

MapIconLists::MapIconLists(std::initializer_list<int32_t> shownLayers, EntityMaker maker) : m_maker(maker)
{
    for (const int32_t layer : shownLayers)
        m_layers[layer];
}

VUserInterfaceMapEntity* MapIconLists::Find(int32_t layer, uint32_t objectId) const
{
    const MapEntityList* entities = GetEntities(layer);
    return entities ? entities->FindById(objectId) : nullptr;
}

const MapEntityList* MapIconLists::GetEntities(int32_t layer) const
{
    const auto found = m_layers.find(layer);
    return found == m_layers.end() ? nullptr : &found->second;
}

bool MapIconLists::Add(int32_t layer, uint32_t objectId)
{
    const auto found = m_layers.find(layer);
    if (found == m_layers.end() || found->second.FindById(objectId)) return false;
    found->second.Add(m_maker(layer, objectId));
    return true;
}

bool MapIconLists::Append(int32_t layer, std::unique_ptr<VUserInterfaceMapEntity> entity)
{
    const auto found = m_layers.find(layer);
    if (found == m_layers.end() || !entity) return false;
    found->second.Add(std::move(entity));
    return true;
}

void MapIconLists::SetFrame(int32_t layer, uint32_t objectId, int32_t frame)
{
    if (VUserInterfaceMapEntity* entity = Find(layer, objectId)) entity->m_frame = frame;
}

int32_t MapIconLists::GetFrame(int32_t layer, uint32_t objectId) const
{
    const VUserInterfaceMapEntity* entity = Find(layer, objectId);
    return entity ? entity->m_frame : -1;
}

void MapIconLists::SetLabel(int32_t layer, uint32_t objectId, std::u16string label)
{
    if (VUserInterfaceMapEntity* entity = Find(layer, objectId)) entity->m_label = std::move(label);
}

std::u16string MapIconLists::GetLabel(int32_t layer, uint32_t objectId) const
{
    const VUserInterfaceMapEntity* entity = Find(layer, objectId);
    return entity ? entity->m_label : std::u16string{};
}

void MapIconLists::Remove(int32_t layer, uint32_t objectId)
{
    const auto found = m_layers.find(layer);
    if (found != m_layers.end()) found->second.RemoveById(objectId);
}

void MapIconLists::Clear(int32_t layer)
{
    const auto found = m_layers.find(layer);
    if (found != m_layers.end()) found->second.DeleteAll();
}

bool MapIconLists::Contains(int32_t layer, uint32_t objectId) const
{
    return Find(layer, objectId) != nullptr;
}

std::vector<uint32_t> MapIconLists::GetIds(int32_t layer) const
{
    std::vector<uint32_t> ids;
    if (const MapEntityList* entities = GetEntities(layer))
        for (const auto& entity : *entities)
            ids.push_back(entity->m_id);
    return ids;
}
