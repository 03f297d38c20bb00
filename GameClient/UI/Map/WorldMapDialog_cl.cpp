#include "GameClient/UI/Map/WorldMapDialog_cl.h"

namespace
{
// In this order.
constexpr int32_t kAllLayers[] = {MapIconLayer_Party,      MapIconLayer_Npc,         MapIconLayer_Portal,
                                  MapIconLayer_QuestMain,  MapIconLayer_QuestSub,    MapIconLayer_QuestHelper,
                                  MapIconLayer_QuestRepeat, MapIconLayer_QuestLink,  MapIconLayer_Social,
                                  MapIconLayer_Monster};
} // namespace

void WorldMapDialog_cl::ClearAllMapIcons()
{
    for (const int32_t layer : kAllLayers)
        m_icons.Clear(layer);
}
