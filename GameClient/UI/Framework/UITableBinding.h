#pragma once
// Serves the UI's table look-ups (UITextTables) from the game table manager; start-up calls it once the
// tables are loaded. The manager must outlive the UI.
class GameTableManager;

void BindUITextTables(GameTableManager& tables);
