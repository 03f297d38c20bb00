#include "tests/Support/CompiledChunk.h"

#include <lua.hpp>

namespace Testing
{
std::string CompiledChunk(const std::string& text)
{
    lua_State* state = luaL_newstate();
    std::string chunk;
    if (luaL_loadbuffer(state, text.data(), text.size(), "chunk") == 0)
        lua_dump(
            state,
            [](lua_State*, const void* bytes, size_t size, void* out)
            {
                static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), size);
                return 0;
            },
            &chunk);
    lua_close(state);
    return chunk;
}
} // namespace Testing
