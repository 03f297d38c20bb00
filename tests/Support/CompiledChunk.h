#pragma once
// A script compiled into a Lua chunk by Lua itself, as a tool would write it into a script file.
#include <string>

namespace Testing
{
// The chunk of the script text; empty when the text does not compile.
std::string CompiledChunk(const std::string& text);
} // namespace Testing
