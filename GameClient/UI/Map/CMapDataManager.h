#pragma once
// The map data of the current scene and the one entry through which the game adds and removes map icons: each request
// goes to the minimap and then to the world map, to each only when it exists, and each view takes what its own rules
// let it show: players (the party's members, in the party layer), NPCs, monsters by their type, social items, monster
// spawn boxes and portal boxes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameClient/UI/Map/MapDataEntry.h"

class CMoverEx;
class MiniMapControl_cl;
class VEventBox;
class VMonsterSpawnBox;
class WorldMapDialog_cl;

class CMapDataManager
{
public:
    static CMapDataManager& GetInstance();

    // Reads the map-data file `name` (without extension; "xml" is added). True when read, or at once when `name`
    // is the name last loaded. A missing file keeps the map data as it was; a file that is no XML with a root
    // element leaves the manager empty. Either way of reading it again leaves no entry current.
    bool Load(const std::string& name);
    void Clear();
    // The entry of the topology (MapDataEntry::kTopologyMiniMap or kTopologyWorldMap) whose box holds the world
    // position, the higher Priority first and the earlier entry on a tie; the file's first entry when no box of
    // the topology holds it; null without entries.
    const MapDataEntry* FindMapData(const hkvVec3& position, int32_t topology) const;
    // The position on the current minimap picture (topology 1) or world-map picture (any other), times `scale`;
    // (0, 0) while no entry of that topology is current. Positions outside the box extrapolate.
    Scaleform::Render::Point WorldToMapPosition(const hkvVec3& position, float scale, int32_t topology) const;
    bool SetMiniMapData(const MapDataEntry* entry);
    bool SetWorldMapData(const MapDataEntry* entry);
    const MapDataEntry* GetMiniMapData() const { return m_miniMapEntry; }
    // A count of the changes to the entries (loaded or gone) and to the current minimap entry, so that a reader of
    // FindMapData or of WorldToMapPosition on the minimap can tell that every answer stands.
    static uint32_t GetMiniMapDataChanges() { return s_miniMapChanges; }
    const MapDataEntry* GetWorldMapData() const { return m_worldMapEntry; }
    // The world extent of the current minimap picture, (0, 0) without one.
    Scaleform::Render::Point GetMiniMapWorldSize() const;
    const std::string& GetLoadedName() const { return m_loadedName; }
    size_t GetEntryCount() const { return m_entries.size(); }
    const MapDataEntry* GetEntry(size_t index) const;

    // The views the icon requests go to; null while a view does not exist.
    static MiniMapControl_cl* FindMiniMapControl();
    static WorldMapDialog_cl* FindWorldMapDialog();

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
    // A quest-link event box (layer MapIconLayer_QuestLink only) gets a flag on both maps, once.
    void AddEventObjectIcon(const VEventBox& box, int32_t layer);
    void ClearMapIcons(int32_t layer);
    // On every world or maze change, before the new world shows: the minimap forgets the old world's boxes,
    // quests, arrows and league members (the world map keeps its icons).
    void ResetMapIcons();

private:
    std::vector<std::unique_ptr<MapDataEntry>> m_entries;
    const MapDataEntry* m_miniMapEntry = nullptr;
    // One count for every manager, so that a manager made in another's place cannot repeat an earlier value.
    static inline uint32_t s_miniMapChanges = 0;
    const MapDataEntry* m_worldMapEntry = nullptr;
    std::string m_loadedName;
};
