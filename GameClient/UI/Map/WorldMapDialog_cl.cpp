#include "GameClient/UI/Map/WorldMapDialog_cl.h"

#include <algorithm>
#include <iterator>

#include "GameClient/UI/Map/WorldmapAdapters.h"

namespace
{
// In this order.
constexpr int32_t kAllLayers[] = {MapIconLayer_Party,       MapIconLayer_Npc,       MapIconLayer_Portal,
                                  MapIconLayer_QuestMain,   MapIconLayer_QuestSub,  MapIconLayer_QuestHelper,
                                  MapIconLayer_QuestRepeat, MapIconLayer_QuestLink, MapIconLayer_Social,
                                  MapIconLayer_Monster};
constexpr int32_t kWorldMapFlagLayers[] = {MapIconLayer_Portal,      MapIconLayer_QuestMain,   MapIconLayer_QuestSub,
                                           MapIconLayer_QuestHelper, MapIconLayer_QuestRepeat, MapIconLayer_QuestLink};
} // namespace

std::unique_ptr<VUserInterfaceMapEntity> WorldMapDialog_cl::MakeEntity(int32_t layer, uint32_t objectId)
{
    if (std::ranges::find(kWorldMapFlagLayers, layer) != std::end(kWorldMapFlagLayers))
        return std::make_unique<WorldmapAdapters::HUDFlagAdapter>(objectId);
    return std::make_unique<WorldmapAdapters::HUDEntityAdapter>(objectId);
}

void WorldMapDialog_cl::ClearAllMapIcons()
{
    for (const int32_t layer : kAllLayers)
        m_icons.Clear(layer);
}
