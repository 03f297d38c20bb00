#pragma once
// The one entry through which the game adds and removes map icons: each request goes to the minimap and then to
// the world map, to each only when it exists. Of the objects a view can show, players (the party's members, in the
// party layer) and NPCs (in the NPC layer) are registered so far.
#include <cstdint>

class CMoverEx;
class MiniMapControl_cl;
class WorldMapDialog_cl;

class CMapDataManager
{
public:
    static CMapDataManager& GetInstance();

    // A player gets its icon in the party layer, an NPC with its row in the NPC layer; each once.
    void AddMapIcon(const CMoverEx& object);
    // The party layer only: the icon of that id goes.
    void RemoveMapIconById(int32_t layer, uint32_t objectId);
    void ClearMapIcons(int32_t layer);

    // The in-game panel's minimap and world map; null while the panel or the view is missing.
    static MiniMapControl_cl* FindMiniMapControl();
    static WorldMapDialog_cl* FindWorldMapDialog();
};
