#pragma once
// Dialog type 20 of the in-game panel (movie "totalmap"). The window itself grows with its feature; the panel
// creates it and gives it its movie. Of its layers it keeps the entities that have an icon, as the map data
// manager tells it.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/Map/MapIconLists.h"

#include <memory>

class WorldMapDialog_cl : public UIObjectOf<WorldMapDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr int32_t kDialogType = 20;

    static constexpr const char* kClassName = "WorldMapDialog_cl";
    // Event boxes and quest marks are flags; everything else follows its game object.
    static std::unique_ptr<VUserInterfaceMapEntity> MakeEntity(int32_t layer, uint32_t objectId);

    MapIconLists& GetMapIcons() { return m_icons; }
    const MapIconLists& GetMapIcons() const { return m_icons; }
    // When the in-game panel deactivates: every layer's icons go.
    void ClearAllMapIcons();

private:
    MapIconLists m_icons{{MapIconLayer_Party, MapIconLayer_Portal, MapIconLayer_Npc, MapIconLayer_Monster,
                          MapIconLayer_QuestMain, MapIconLayer_QuestSub, MapIconLayer_QuestLink,
                          MapIconLayer_QuestHelper, MapIconLayer_Social, MapIconLayer_QuestRepeat},
                         &WorldMapDialog_cl::MakeEntity};
};
