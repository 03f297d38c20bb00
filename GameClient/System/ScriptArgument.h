#pragma once
// One value the program passes to a script function: an integer, a flag, a text or an engine object.
#include <cstdint>
#include <string>
#include <variant>

class VTypedObject;

using ScriptArgument = std::variant<int32_t, bool, std::string, VTypedObject*>;
