#pragma once
// Serves the world tables' columns that world loading reads from the loaded game tables. The rows are
// converted once, on first use, and stay valid until the next binding.
class GameTableManager;

void BindWorldTables(GameTableManager& tables);
