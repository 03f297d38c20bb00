#pragma once
// The columns of the world tables (tb_district, tb_Maze_Info) that world loading reads. Start-up binds the hooks
// (rows of WorldTablesHooks.inc) to the loaded game tables (`BindWorldTables`); an unbound hook finds nothing. A
// row pointer stays valid until the next binding.
#include <cstdint>
#include <string>

#include "GameClient/System/Hook.h"

struct WorldDistrictRow
{
    int16_t id = 0;
    std::u16string sceneFile; // the engine scene of the district (first wide-string column)
    std::u16string sceneName; // batch and scene-script name (second wide-string column)
    std::u16string musicName; // third wide-string column
    std::u16string introCamera; // the district's own intro camera; empty for none
    std::u16string mapName;     // the minimap's map
    uint8_t worldFlag = 0;      // 1: the world does not set the packet parser's world flag
};

struct WorldMazeRow
{
    uint16_t id = 0;
    uint8_t mazeType = 0;
    uint8_t layerCode = 0;
    std::u16string sceneFile;
    std::u16string batchName;     // first wide-string column
    std::u16string scriptPath;    // third wide-string column
    std::u16string musicName;     // fourth
    std::u16string bossMusicName; // fifth
    std::u16string mapName;       // the minimap's map
    uint8_t graphicFlag = 0;      // set: the maze keeps its own graphics look
    uint8_t hotKeyLock = 0;       // 1: the quick-slot hot keys are off
    uint16_t linkValue = 0;
    uint8_t worldFlag = 0;        // 1: the world does not set the packet parser's world flag
};

struct WorldTables
{
#define QM_HOOK_OWNER_NAME "WorldTables"
#define QM_HOOK_ROWS "GameClient/Manager/WorldTablesHooks.inc"
#include "GameClient/System/HookStructBody.inc"

    const WorldDistrictRow* District(int16_t id) const { return district(id); }
    const WorldMazeRow* Maze(uint16_t id) const { return maze(id); }
};

WorldTables& GetWorldTables();
