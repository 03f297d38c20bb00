#include "GameClient/Manager/WorldTablesBinding.h"

#include <map>
#include <memory>

#include "GameClient/Manager/WorldTables.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"

namespace
{
// Rows handed out by pointer: kept for as long as the binding that converted them.
struct ConvertedRows
{
    std::map<int16_t, WorldDistrictRow> districts;
    std::map<uint16_t, WorldMazeRow> mazes;
};

WorldDistrictRow ConvertDistrict(const tb_district& row)
{
    WorldDistrictRow district;
    district.id = row.id;
    district.sceneFile = row.sceneName;
    district.sceneName = row.batchName;
    district.musicName = row.musicName;
    district.introCamera = row.introCamera;
    district.mapName = row.mapName;
    district.worldFlag = row.worldFlag;
    return district;
}

// A maze whose no-item-use byte is 1 also leaves the packet parser's world flag clear.
WorldMazeRow ConvertMaze(const tb_Maze_Info& row)
{
    WorldMazeRow maze;
    maze.id = row.id;
    maze.mazeType = row.kind;
    maze.graphicFlag = row.graphicFlag;
    maze.hotKeyLock = row.hotKeyLock;
    maze.layerCode = row.layerCode;
    maze.linkValue = row.linkValue;
    maze.sceneFile = row.sceneName;
    maze.batchName = row.batchName;
    maze.scriptPath = row.scriptPath;
    maze.musicName = row.musicName;
    maze.bossMusicName = row.bossMusicName;
    maze.mapName = row.mapName;
    maze.worldFlag = row.noItemUse;
    return maze;
}

template <class Key, class Row, class Record, class Convert>
const Row* Converted(std::map<Key, Row>& cache, const Record* record, Key id, Convert convert)
{
    if (!record) return nullptr;
    auto found = cache.find(id);
    if (found == cache.end()) found = cache.emplace(id, convert(*record)).first;
    return &found->second;
}
} // namespace

void BindWorldTables(GameTableManager& tables)
{
    auto rows = std::make_shared<ConvertedRows>();
    WorldTables& world = GetWorldTables();
    world.district = [&tables, rows](int16_t id)
    { return Converted(rows->districts, tables.GetDistrict(id), id, ConvertDistrict); };
    world.maze = [&tables, rows](uint16_t id)
    { return Converted(rows->mazes, tables.GetMazeInfo(id), id, ConvertMaze); };
}
