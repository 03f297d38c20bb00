#pragma once
// Test hooks of the movie runtime. Only tests include this header.
#include <string>
#include <vector>

namespace UIRuntime::Testing
{
// Unloads every movie, forgets every script, pending job and missing name and puts the settings back.
void Reset();
// The calls since the last Reset that a movie description lacks, one line each ("totalmap.gfx: WorldMap.SetIconName()"
// for a function, "totalmap.gfx: calls onClose" for a call to the program); movies scripted by a program are left out.
std::vector<std::string> MissingDescribedNames();
} // namespace UIRuntime::Testing
