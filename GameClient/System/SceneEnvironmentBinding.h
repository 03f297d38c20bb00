#pragma once
// Fills the scenes' and the UI's hooks from the objects the program has: the object manager's local player,
// the in-game panel, the option model, the script host and the current scene's screen fade. Hooks of
// subsystems that are not part of the program yet stay unset (absent).
void BindSceneEnvironment();
// Empties every hook again (shutdown).
void UnbindSceneEnvironment();
