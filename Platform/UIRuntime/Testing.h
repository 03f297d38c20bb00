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
// A script registered for a movie path since the last Reset: the path as the runtime compares it (lower case,
// forward slashes) and whether the script was read from a movie description rather than built by a program.
struct RegisteredScript
{
    std::string path;
    bool described = false;
    // What a program added to the description on what it declares (ScaleformMovieScript's record of it).
    std::vector<std::string> addedFunctions;
};
// In registration order; a path registered again keeps its place and shows its last script.
std::vector<RegisteredScript> RegisteredScripts();
} // namespace UIRuntime::Testing
