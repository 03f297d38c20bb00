#pragma once
// The one folder that the program's captures go to: the local player's animation frames and the target
// screenshots, each a PNG whose name holds only safe characters.
#include <string>

// "<data root>/Capture".
std::string CaptureFolder();
