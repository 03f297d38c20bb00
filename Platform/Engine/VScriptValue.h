#pragma once
// One value of a script call made by format string: what "i", "b", "s", "o", "T…;" and "v"/"E" pass, and where
// the ">b" and ">s" results go. A value of the wrong kind for its letter refuses the call. An "i" value is a
// signed or an unsigned 32-bit number; an unsigned one (an object id) reaches the script as it is, never
// turned negative above 2^31.
#include <cstdint>
#include <string>
#include <variant>

class VTypedObject;

using VScriptValue =
    std::variant<int32_t, bool, const char*, VTypedObject*, const void*, bool*, std::string*, uint32_t>;
