#pragma once
// The one entry through which the game adds and removes map icons: each request goes to the minimap and then to
// the world map, to each only when it exists, and each view takes what its own rules let it show: players (the
// party's members, in the party layer), NPCs, monsters by their type, social items, monster spawn boxes and portal
// boxes.
#include <cstdint>

class CMoverEx;
class MiniMapControl_cl;
class VEventBox;
class VMonsterSpawnBox;
class WorldMapDialog_cl;

class CMapDataManager
{
public:
    static CMapDataManager& GetInstance();

    // A player, an NPC with its row, a monster with its row or a social item; each once.
    void AddMapIcon(const CMoverEx& object);
    // A monster spawn box (the minimap's spawn layer, by its id, for 3 seconds of maze time).
    void AddMapIcon(const VMonsterSpawnBox& box);
    // A portal box (the portal layer, by its event id); other event boxes have no icon. The minimap's icon shows
    // where the portal leads (its jump type) and whether it is active (its effect type).
    void AddMapIcon(const VEventBox& box);
    // An NPC's or a monster's icon goes from whichever layer holds it; a party member's only once the member is
    // offline (a force member's once no longer present), a league member's once offline or out of the league.
    void RemoveMapIcon(const CMoverEx& object);
    void RemoveMapIcon(const VMonsterSpawnBox& box);
    // The party layer only: the icon of that id goes.
    void RemoveMapIconById(int32_t layer, uint32_t objectId);
    void ClearMapIcons(int32_t layer);
    // On every world or maze change, before the new world shows: the minimap forgets the old world's boxes,
    // quests, arrows and league members (the world map keeps its icons).
    void ResetMapIcons();
};
