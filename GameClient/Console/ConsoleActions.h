#pragma once
// The developer console's commands: every command of the program module is one row of the table in
// ConsoleActions.cpp, which start-up registers once; the sound commands go to the engine module. A new command is
// its files in this folder and its row.
class VModule;

// Registers each command whose name the module does not know yet, so a second call changes nothing.
void RegisterConsoleActions(VModule& program, VModule& engine);
