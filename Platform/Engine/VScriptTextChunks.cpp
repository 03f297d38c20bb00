#include "Platform/Engine/VScriptTextChunks.h"

#include <lua.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace
{
// Pushes the function of the text, or nil and the reason; returns how many values it pushed. The reason names
// the chunk by `shownName`, as Lua's own messages do.
int PushRefusal(lua_State* state, const char* shownName)
{
    lua_pushnil(state);
    const std::string reason = std::string(shownName) + std::string(VScriptTextChunks::RefusalText());
    lua_pushlstring(state, reason.data(), reason.size());
    return 2;
}

int PushChunk(lua_State* state, const std::string& text, const char* chunkName, const char* shownName)
{
    if (VScriptTextChunks::IsCompiled(text)) return PushRefusal(state, shownName);
    if (luaL_loadbuffer(state, text.data(), text.size(), chunkName) == 0) return 1;
    lua_pushnil(state);
    lua_insert(state, -2);
    return 2;
}

bool ReadFile(const char* path, std::string& text)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

int PushFileChunk(lua_State* state, const char* path)
{
    std::string text;
    if (!ReadFile(path, text))
    {
        lua_pushnil(state);
        lua_pushfstring(state, "cannot open %s", path);
        return 2;
    }
    // A first line starting with '#' is skipped, as Lua does for a script made executable; its line break stays,
    // so that the lines keep their numbers.
    if (!text.empty() && text.front() == '#')
    {
        text.erase(0, std::min(text.find('\n'), text.size()));
        if (VScriptTextChunks::IsCompiled(std::string_view(text).substr(std::min<size_t>(1, text.size()))))
            return PushRefusal(state, path);
    }
    const std::string chunkName = std::string("@") + path;
    return PushChunk(state, text, chunkName.c_str(), path);
}

int LoadString(lua_State* state)
{
    size_t size = 0;
    const char* text = luaL_checklstring(state, 1, &size);
    const char* chunkName = luaL_optstring(state, 2, text);
    return PushChunk(state, std::string(text, size), chunkName, chunkName);
}

// The reader function's pieces up to its first nil or empty piece; an error of the reader is answered like a
// text that does not compile.
int Load(lua_State* state)
{
    luaL_checktype(state, 1, LUA_TFUNCTION);
    const char* chunkName = luaL_optstring(state, 2, "=(load)");
    std::string text;
    for (;;)
    {
        lua_pushvalue(state, 1);
        if (lua_pcall(state, 0, 1, 0) != 0)
        {
            lua_pushnil(state);
            lua_insert(state, -2);
            return 2;
        }
        if (lua_isnil(state, -1))
        {
            lua_pop(state, 1);
            break;
        }
        if (lua_type(state, -1) != LUA_TSTRING)
        {
            lua_pop(state, 1);
            lua_pushnil(state);
            lua_pushliteral(state, "reader function must return a string");
            return 2;
        }
        size_t size = 0;
        const char* piece = lua_tolstring(state, -1, &size);
        text.append(piece, size);
        lua_pop(state, 1);
        if (size == 0) break;
    }
    return PushChunk(state, text, chunkName, chunkName);
}

// A file by its path; the client has no console to read a script from, so a path is required.
int LoadFile(lua_State* state)
{
    return PushFileChunk(state, luaL_checkstring(state, 1));
}

int DoFile(lua_State* state)
{
    const char* path = luaL_checkstring(state, 1);
    const int base = lua_gettop(state);
    if (PushFileChunk(state, path) != 1) return lua_error(state);
    lua_call(state, 0, LUA_MULTRET);
    return lua_gettop(state) - base;
}

// require's loader of script files: the first file of package.path's templates that opens, read by the rule;
// the names it tried when none opens, as Lua's own loader answers. Lua raises an error by a long jump that skips
// C++ destructors, so the search keeps its strings to itself: true when it pushed the chunk or the names tried,
// false when it pushed the error message for its caller to raise.
bool PushModuleFile(lua_State* state)
{
    std::string name = lua_tostring(state, 1);
    for (char& c : name)
        if (c == '.') c = '/';
    lua_getglobal(state, "package");
    lua_getfield(state, -1, "path");
    const std::string templates = lua_isstring(state, -1) ? lua_tostring(state, -1) : "";
    lua_pop(state, 2);
    std::string tried;
    std::istringstream list(templates);
    for (std::string path; std::getline(list, path, ';');)
    {
        if (path.empty()) continue;
        for (size_t at = path.find('?'); at != std::string::npos; at = path.find('?', at + name.size()))
            path.replace(at, 1, name);
        if (!std::ifstream(path))
        {
            tried += "\n\tno file '" + path + "'";
            continue;
        }
        if (PushFileChunk(state, path.c_str()) == 1) return true;
        luaL_where(state, 1);
        lua_pushfstring(state, "error loading module '%s' from file '%s':\n\t%s", lua_tostring(state, 1), path.c_str(),
                        lua_tostring(state, -2));
        lua_concat(state, 2);
        return false;
    }
    lua_pushlstring(state, tried.data(), tried.size());
    return true;
}

int LoadModuleFile(lua_State* state)
{
    luaL_checkstring(state, 1);
    return PushModuleFile(state) ? 1 : lua_error(state);
}

constexpr luaL_Reg kLoaders[] = {
    {"loadstring", LoadString},
    {"load", Load},
    {"loadfile", LoadFile},
    {"dofile", DoFile},
};
// require's loaders: the preloaded modules first, then script files (the second loader).
constexpr int kModuleFileLoader = 2;
} // namespace

bool VScriptTextChunks::IsCompiled(std::string_view text)
{
    return !text.empty() && text.front() == LUA_SIGNATURE[0];
}

void VScriptTextChunks::Install(lua_State* state)
{
    for (const luaL_Reg& loader : kLoaders)
        lua_register(state, loader.name, loader.func);
    lua_getglobal(state, "package");
    if (lua_istable(state, -1))
    {
        lua_getfield(state, -1, "loaders");
        if (lua_istable(state, -1))
        {
            lua_pushcfunction(state, LoadModuleFile);
            lua_rawseti(state, -2, kModuleFileLoader);
        }
        lua_pop(state, 1);
    }
    lua_pop(state, 1);
}
