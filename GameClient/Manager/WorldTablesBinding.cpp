#include "GameClient/Manager/WorldTablesBinding.h"

#include <map>
#include <memory>

#include "GameClient/Manager/WorldTables.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"

namespace
{
// Rows handed out by pointer: kept for as long as the binding that converted them.
struct ConvertedRows
{
    std::map<int16_t, WorldDistrictRow> districts;
    std::map<uint16_t, WorldMazeRow> mazes;
};

// The district's wide-string columns in order: engine scene, scene batch and script, music, intro camera, map;
// the world flag is the byte after the map's column.
WorldDistrictRow ConvertDistrict(const tb_district& row)
{
    WorldDistrictRow district;
    district.id = row.id;
    district.sceneFile = row.sceneName;
    district.sceneName = row.batchName;
    district.musicName = row.f10_11[0];
    district.introCamera = row.f10_11[1];
    district.mapName = row.f14;
    district.worldFlag = row.f15;
    return district;
}

// The maze's wide-string columns in order: batch, engine scene, scene script, music, boss music; the map is
// its last wide-string column and the world flag its last byte. The three bytes after the 16-bit third column
// are the graphic flag, the hot-key lock and the layer code, and the link value follows them.
WorldMazeRow ConvertMaze(const tb_Maze_Info& row)
{
    WorldMazeRow maze;
    maze.id = row.id;
    maze.mazeType = row.kind;
    maze.graphicFlag = row.f4_6[0];
    maze.hotKeyLock = row.f4_6[1];
    maze.layerCode = row.f4_6[2];
    maze.linkValue = row.f7_8[0];
    maze.sceneFile = row.sceneName;
    maze.batchName = row.f21;
    maze.scriptPath = row.f23_26[0];
    maze.musicName = row.f23_26[1];
    maze.bossMusicName = row.f23_26[2];
    maze.mapName = row.f44;
    maze.worldFlag = row.f45;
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
    world.mazePortalType = [&tables](uint16_t id)
    {
        const tb_Maze_Portal* row = tables.GetMazePortal(id);
        return row ? static_cast<int32_t>(row->kind) : -1;
    };
    world.hasDailyMazePortal = [&tables](uint16_t id) { return tables.GetDailyMazePortal(id) != nullptr; };
    world.unityEventSteps = [&tables](uint16_t mazeId, std::array<int16_t, 15>& steps)
    {
        const tb_Unity_Event* row = tables.FindUnityEvent(mazeId);
        if (!row) return false;
        for (size_t i = 0; i < steps.size(); ++i)
            steps[i] = static_cast<int16_t>(row->f2_17[i]);
        return true;
    };
    world.uiString = [&tables](uint16_t id) -> const std::u16string*
    {
        const tb_UI_String* row = tables.FindUIString(id);
        return row ? &row->text : nullptr;
    };
}
