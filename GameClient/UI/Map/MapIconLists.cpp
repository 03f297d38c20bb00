/*
 * Keeps one entity list for each layer named at construction; a lookup of another layer finds
 * nothing, so changes to it are refused and queries give their empty answer. The changing methods
 * look up the layer, alter its list and then call NoteChange, which raises the layer's count and
 * the total together. An entity altered through the pointer that Find returns bypasses those
 * counts.
 */
#include "GameClient/UI/Map/MapIconLists.h"

#include <utility>

MapIconLists::MapIconLists(std::initializer_list<int32_t> shownLayers, EntityMaker maker) : m_maker(maker)
{
    // The bare subscript creates the empty layer. Later lookups use find, so asking about a layer
    // does not add it.
    for (const int32_t layer : shownLayers)
        m_layers[layer];
}

MapIconLists::Layer* MapIconLists::FindLayer(int32_t layer)
{
    const auto found = m_layers.find(layer);
    return found == m_layers.end() ? nullptr : &found->second;
}

const MapIconLists::Layer* MapIconLists::FindLayer(int32_t layer) const
{
    const auto found = m_layers.find(layer);
    return found == m_layers.end() ? nullptr : &found->second;
}

VUserInterfaceMapEntity* MapIconLists::Find(int32_t layer, uint32_t objectId) const
{
    const MapEntityList* entities = GetEntities(layer);
    return entities ? entities->FindById(objectId) : nullptr;
}

const MapEntityList* MapIconLists::GetEntities(int32_t layer) const
{
    const Layer* found = FindLayer(layer);
    return found ? &found->entities : nullptr;
}

uint32_t MapIconLists::GetChangeCount(int32_t layer) const
{
    const Layer* found = FindLayer(layer);
    return found ? found->changes : 0;
}

bool MapIconLists::Add(int32_t layer, uint32_t objectId)
{
    Layer* found = FindLayer(layer);
    if (!found || found->entities.FindById(objectId)) return false;
    found->entities.Add(m_maker(layer, objectId));
    NoteChange(*found);
    return true;
}

bool MapIconLists::Append(int32_t layer, std::unique_ptr<VUserInterfaceMapEntity> entity)
{
    Layer* found = FindLayer(layer);
    if (!found || !entity) return false;
    found->entities.Add(std::move(entity));
    NoteChange(*found);
    return true;
}

void MapIconLists::SetFrame(int32_t layer, uint32_t objectId, int32_t frame)
{
    Layer* found = FindLayer(layer);
    VUserInterfaceMapEntity* entity = found ? found->entities.FindById(objectId) : nullptr;
    // An equal frame returns before the count moves, so a caller may set the same frame repeatedly
    // without the layer appearing changed.
    if (!entity || entity->m_frame == frame) return;
    entity->m_frame = frame;
    NoteChange(*found);
}

int32_t MapIconLists::GetFrame(int32_t layer, uint32_t objectId) const
{
    const VUserInterfaceMapEntity* entity = Find(layer, objectId);
    return entity ? entity->m_frame : -1;
}

void MapIconLists::SetLabel(int32_t layer, uint32_t objectId, std::u16string label)
{
    Layer* found = FindLayer(layer);
    VUserInterfaceMapEntity* entity = found ? found->entities.FindById(objectId) : nullptr;
    if (!entity) return;
    entity->m_label = std::move(label);
    // Labels are not compared, so setting an equal one still counts as a change.
    NoteChange(*found);
}

std::u16string MapIconLists::GetLabel(int32_t layer, uint32_t objectId) const
{
    const VUserInterfaceMapEntity* entity = Find(layer, objectId);
    return entity ? entity->m_label : std::u16string{};
}

void MapIconLists::Remove(int32_t layer, uint32_t objectId)
{
    Layer* found = FindLayer(layer);
    // Looked up first because RemoveById does not tell whether it removed anything, and only a
    // real removal may raise the count.
    if (!found || !found->entities.FindById(objectId)) return;
    found->entities.RemoveById(objectId);
    NoteChange(*found);
}

void MapIconLists::Clear(int32_t layer)
{
    Layer* found = FindLayer(layer);
    if (!found || found->entities.GetCount() == 0) return;
    found->entities.DeleteAll();
    NoteChange(*found);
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

void MapIconLists::NoteChange(Layer& layer)
{
    // Unsigned counts wrap to 0 past their maximum, so compare them for equality and not for
    // order.
    ++layer.changes;
    ++m_changes;
}
