#pragma once
// The program's script module "Quillmarsh": its classes, commands, variables and constants in one Lua table,
// opened on the script host's state whenever the host sets one up.
#include <span>

struct lua_State;
class VTypedObject;

namespace VScript
{
struct Module;
}

namespace Quillmarsh
{
constexpr const char* kModuleName = "Quillmarsh";
const VScript::Module& GetModule();

// A global that names a handler object of the program, typed as a class of the module.
struct HandlerGlobal
{
    const char* global;
    const char* className;
    const void* address; // null leaves the global unset
};
// Opens the module on the state and sets each handler global, unless the global already held an object
// before the opening.
void OpenWithHandlers(lua_State* state, std::span<const HandlerGlobal> handlers);
// Pushes the engine object's proxy as the module class; false (nothing pushed) when the cast refuses it.
bool PushTypedProxy(lua_State* state, VTypedObject* object, const char* className);
} // namespace Quillmarsh

// Registers the module on the state; leaves the stack as it found it and returns 1.
extern "C" int luaopen_Quillmarsh(lua_State* state);
