#pragma once
// The names of the maze table's death and revival fields, which the record still knows by position: each is
// named here once and read through these names.
#include "GameClient/Table/Records/MakeToModeRecords.h"

#include <cstdint>

namespace MazeFields
{
// 1: the maze's kind decides what the local player's death opens; otherwise the revival dialog does.
inline uint8_t RevivalKind(const tb_Maze_Info& row) { return row.f42_43[0]; }
// 0 normal, 1 no revival, 2 a battle operation.
inline uint8_t RevivalRule(const tb_Maze_Info& row) { return row.f42_43[1]; }
// Revivals allowed in the maze; 0 for no limit.
inline uint8_t RevivalLimit(const tb_Maze_Info& row) { return row.f29; }
// 1: no quick items may be used in the maze.
inline uint8_t NoItemUse(const tb_Maze_Info& row) { return row.f45; }
// 0 normal, 1 hard, 2 maniac.
inline uint8_t Difficulty(const tb_Maze_Info& row) { return row.f13_17[2]; }
} // namespace MazeFields
