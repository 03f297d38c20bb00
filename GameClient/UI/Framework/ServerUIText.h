#pragma once
// A UI text that a value from outside names (a server's result or code): only the table's 16-bit ids name a text,
// so that a value past them names no other one.
#include <cstdint>
#include <limits>
#include <string>

#include "GameClient/Text/UIText.h"

inline std::u16string GetUIStringOfValue(int64_t id)
{
    if (id < 0 || id > std::numeric_limits<uint16_t>::max()) return {};
    return GetUIString(static_cast<uint16_t>(id));
}
