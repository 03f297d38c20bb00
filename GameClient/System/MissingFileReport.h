#pragma once
// The report of asset files that the engine looked for during play and did not find, written at shutdown
// into the data root and opened in the text editor. No file is written when nothing was missing.
#include <string>

// The report's path, or empty when nothing was written.
std::string WriteMissingFileReport(const std::string& dataRoot);
