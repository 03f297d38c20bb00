#pragma once
// Dialog type 20 of the in-game panel (movie "totalmap"). The window itself grows with its feature; the panel
// creates it and gives it its movie. Of its layers it keeps which objects have an icon, as the map data manager
// tells it.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/Map/MapIconLists.h"

class WorldMapDialog_cl : public UIObjectOf<WorldMapDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr int32_t kDialogType = 20;

    static constexpr const char* kClassName = "WorldMapDialog_cl";

    MapIconLists& GetMapIcons() { return m_icons; }
    const MapIconLists& GetMapIcons() const { return m_icons; }
    // When the in-game panel deactivates: every layer's icons go.
    void ClearAllMapIcons();

private:
    MapIconLists m_icons{MapIconLayer_Party,     MapIconLayer_Portal,      MapIconLayer_Npc,
                         MapIconLayer_Monster,   MapIconLayer_QuestMain,   MapIconLayer_QuestSub,
                         MapIconLayer_QuestLink, MapIconLayer_QuestHelper, MapIconLayer_Social,
                         MapIconLayer_QuestRepeat};
};
