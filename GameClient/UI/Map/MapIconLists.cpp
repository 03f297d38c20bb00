#include "GameClient/UI/Map/MapIconLists.h"

#include <algorithm>
#include <utility>

// The icon of that id in that layer, or null; const for a const view.
template <typename Self>
auto* MapIconLists::Find(Self& self, int32_t layer, uint32_t objectId)
{
    const auto found = self.m_layers.find(layer);
    auto* icon = static_cast<decltype(&*found->second.begin())>(nullptr);
    if (found == self.m_layers.end()) return icon;
    const auto at = std::ranges::find(found->second, objectId, &Icon::objectId);
    return at == found->second.end() ? icon : &*at;
}

MapIconLists::MapIconLists(std::initializer_list<int32_t> shownLayers)
{
    for (const int32_t layer : shownLayers)
        m_layers[layer];
}

bool MapIconLists::Add(int32_t layer, uint32_t objectId)
{
    const auto found = m_layers.find(layer);
    if (found == m_layers.end() || Contains(layer, objectId)) return false;
    found->second.push_back({objectId, 0, {}});
    return true;
}

void MapIconLists::SetFrame(int32_t layer, uint32_t objectId, int32_t frame)
{
    if (Icon* icon = Find(*this, layer, objectId)) icon->frame = frame;
}

int32_t MapIconLists::GetFrame(int32_t layer, uint32_t objectId) const
{
    const Icon* icon = Find(*this, layer, objectId);
    return icon ? icon->frame : -1;
}

void MapIconLists::SetLabel(int32_t layer, uint32_t objectId, std::u16string label)
{
    if (Icon* icon = Find(*this, layer, objectId)) icon->label = std::move(label);
}

std::u16string MapIconLists::GetLabel(int32_t layer, uint32_t objectId) const
{
    const Icon* icon = Find(*this, layer, objectId);
    return icon ? icon->label : std::u16string{};
}

void MapIconLists::Remove(int32_t layer, uint32_t objectId)
{
    const auto found = m_layers.find(layer);
    if (found != m_layers.end())
        std::erase_if(found->second, [objectId](const Icon& icon) { return icon.objectId == objectId; });
}

void MapIconLists::Clear(int32_t layer)
{
    const auto found = m_layers.find(layer);
    if (found != m_layers.end()) found->second.clear();
}

bool MapIconLists::Contains(int32_t layer, uint32_t objectId) const
{
    return Find(*this, layer, objectId) != nullptr;
}

std::vector<uint32_t> MapIconLists::GetIds(int32_t layer) const
{
    std::vector<uint32_t> ids;
    const auto found = m_layers.find(layer);
    if (found != m_layers.end())
        for (const Icon& icon : found->second)
            ids.push_back(icon.objectId);
    return ids;
}

