#pragma once
// HUD widget 1 of the in-game panel (movie "minimap"). The window itself grows with its feature; the panel creates
// it and gives it its movie. Of its layers it keeps which objects have an icon, as the map data manager tells it.
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Map/MapIconLists.h"

class MiniMapControl_cl : public QuillmarshUIBase_cl
{
public:
    const char* GetClassName() const override { return "MiniMapControl_cl"; }

    MapIconLists& GetMapIcons() { return m_icons; }
    const MapIconLists& GetMapIcons() const { return m_icons; }

private:
    MapIconLists m_icons{MapIconLayer_Party,       MapIconLayer_League,      MapIconLayer_Portal,
                         MapIconLayer_Npc,         MapIconLayer_Monster,     MapIconLayer_NpcProtect,
                         MapIconLayer_Arrow,       MapIconLayer_QuestMain,   MapIconLayer_QuestSub,
                         MapIconLayer_QuestObject, MapIconLayer_QuestLink,   MapIconLayer_Spawn,
                         MapIconLayer_EnemyPlayer, MapIconLayer_QuestHelper, MapIconLayer_Social,
                         MapIconLayer_QuestRepeat};
};
