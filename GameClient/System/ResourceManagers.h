#pragma once
// The program's own engine resource managers, for action data and record-card action data. Start-up registers
// them with the engine's resource system once the engine runs (after the world manager has taken the engine's
// scene manager); shutdown removes them, and the particle effects, before the engine goes down.

void RegisterResourceManagers();
void UnregisterResourceManagers();
