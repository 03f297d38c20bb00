#include "GameClient/UI/Map/MapIconLists.h"

#include <algorithm>

MapIconLists::MapIconLists(std::initializer_list<int32_t> shownLayers)
{
    for (const int32_t layer : shownLayers)
        m_layers[layer];
}

bool MapIconLists::Add(int32_t layer, uint32_t objectId)
{
    const auto found = m_layers.find(layer);
    if (found == m_layers.end() || Contains(layer, objectId)) return false;
    found->second.push_back(objectId);
    return true;
}

void MapIconLists::Remove(int32_t layer, uint32_t objectId)
{
    const auto found = m_layers.find(layer);
    if (found != m_layers.end()) std::erase(found->second, objectId);
}

void MapIconLists::Clear(int32_t layer)
{
    const auto found = m_layers.find(layer);
    if (found != m_layers.end()) found->second.clear();
}

bool MapIconLists::Contains(int32_t layer, uint32_t objectId) const
{
    const auto found = m_layers.find(layer);
    return found != m_layers.end() && std::ranges::find(found->second, objectId) != found->second.end();
}

std::vector<uint32_t> MapIconLists::GetIds(int32_t layer) const
{
    const auto found = m_layers.find(layer);
    return found == m_layers.end() ? std::vector<uint32_t>{} : found->second;
}
