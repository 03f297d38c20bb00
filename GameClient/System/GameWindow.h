#pragma once
// Where the pointer stands against the game window: the keyboard buffer forgets its keys while it is outside.

// The engine mouse lies within the video (the current resolution), edges included.
bool IsMouseInWindow();
