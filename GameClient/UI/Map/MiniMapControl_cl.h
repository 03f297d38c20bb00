#pragma once
// HUD widget 1 of the in-game panel (movie "minimap"). The window itself grows with its feature; the panel creates
// it and gives it its movie. Of its layers it keeps which objects have an icon, as the map data manager tells it,
// and the icons that show only for a while (a spawn box's, for 3 seconds of maze time).
#include <cstdint>
#include <vector>

#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Map/MapIconLists.h"

class MiniMapControl_cl : public QuillmarshUIBase_cl
{
public:
    static constexpr float kSpawnBoxIconSeconds = 3.0f;

    const char* GetClassName() const override { return "MiniMapControl_cl"; }
    void Update(float timeDelta) override;
    // Drops every icon that shows only for a while (their icons stay until cleared).
    void ClearAll() override;

    MapIconLists& GetMapIcons() { return m_icons; }
    const MapIconLists& GetMapIcons() const { return m_icons; }

    // A monster spawn box's icon, in the spawn layer by its event id; it goes after 3 seconds of maze time.
    void AddSpawnBoxIcon(uint32_t boxId);
    // On every world or maze change: the timed icons are forgotten and the layers of the old world's boxes,
    // quests, arrows and league members emptied.
    void ResetMapIcons();
    // When the in-game panel deactivates: the icons of the world's objects, boxes, quests and arrows go; the
    // party's and the social items' stay.
    void ClearMapLayersOnDeactivate();
    size_t GetTimedIconCount() const { return m_timedIcons.size(); }

private:
    // An icon that goes once its time is up; the spawn box is named by its event id.
    struct TimedIcon
    {
        float elapsed = 0.0f;
        float duration = 0.0f;
        uint32_t boxId = 0;
    };
    void AdvanceTimedIcons(float timeDelta);

    MapIconLists m_icons{MapIconLayer_Party,       MapIconLayer_League,      MapIconLayer_Portal,
                         MapIconLayer_Npc,         MapIconLayer_Monster,     MapIconLayer_NpcProtect,
                         MapIconLayer_Arrow,       MapIconLayer_QuestMain,   MapIconLayer_QuestSub,
                         MapIconLayer_QuestObject, MapIconLayer_QuestLink,   MapIconLayer_Spawn,
                         MapIconLayer_EnemyPlayer, MapIconLayer_QuestHelper, MapIconLayer_Social,
                         MapIconLayer_QuestRepeat};
    std::vector<TimedIcon> m_timedIcons;
};
