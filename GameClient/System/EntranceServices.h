#pragma once
// Start-up's part for the maze and casual raid entrances: what they read of the play scene and the server clock,
// and the world's and the play scene's ways into them (a gate's portal box, the pad's entry trigger).
void InstallEntranceServices();
