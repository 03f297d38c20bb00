#pragma once
// The names of the league table's columns, which the record still knows by position: each is named here once
// and read through these names.
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"

#include <cstdint>

namespace LeagueFields
{
// The league level the row describes (column 2).
inline int32_t Level(const tb_League_Info& row) { return static_cast<int32_t>(row.f2_7[0]); }
// The most members a league of that level may have (column 4).
inline int32_t MaxMembers(const tb_League_Info& row) { return static_cast<int32_t>(row.f2_7[2]); }
} // namespace LeagueFields
