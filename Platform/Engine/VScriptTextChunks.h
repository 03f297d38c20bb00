#pragma once
// The one rule by which text becomes code on the script host's state: a script is read as text, never as a
// compiled chunk. Lua does not check a compiled chunk's bytes, and a damaged one can do anything, run for ever
// included; Lua takes a chunk for compiled by its first byte. Script files follow the rule (VScriptInstance), and
// so do the ways a script turns text into code itself: loadstring, load, loadfile, dofile and the file loader of
// require, which refuse a compiled chunk as they refuse text that does not compile.
#include <string_view>

struct lua_State;

class VScriptTextChunks
{
public:
    static bool IsCompiled(std::string_view text);
    // The refusal of a compiled chunk, naming where it came from.
    static std::string_view RefusalText() { return " is a compiled chunk; scripts are read as text only"; }
    // Puts the text-only loaders in place of Lua's own on the state.
    static void Install(lua_State* state);
};
