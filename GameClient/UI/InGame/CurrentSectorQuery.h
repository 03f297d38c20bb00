#pragma once
// The maze sector that holds the local player, as the sector handler (which lies above the UI) tells it. Start-up
// installs the query; without one the player counts as outside every sector.
#include <cstdint>

using CurrentSectorQuery = int32_t (*)();
void SetCurrentSectorQuery(CurrentSectorQuery query);
// The current sector's id; -1 outside every sector, and while no query is installed (logged once).
int32_t GetCurrentSectorForPanel();
