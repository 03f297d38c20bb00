#pragma once
// One value of a script call made by format string: what "i", "b", "s", "o", "T…;" and "v"/"E" pass, and where
// the ">b" and ">s" results go. A value of the wrong kind for its letter refuses the call.
#include <cstdint>
#include <string>
#include <variant>

class VTypedObject;

using VScriptValue = std::variant<int32_t, bool, const char*, VTypedObject*, const void*, bool*, std::string*>;
