#pragma once
// The program-wide action freeze: set while something else holds the local player (a cut-scene's lock, a
// forced move), so that the player's own actions and camera follow stand still.
extern bool g_bActionFreeze;
