/*
 * Accepts a text as a skill id only when the whole of it is one number.
 */
#include "GameClient/Action/SkillIdText.h"

#include <charconv>
#include <cstring>

std::optional<int32_t> ParseDecimalSkillId(const char* text)
{
    if (!text) return std::nullopt;
    const char* end = text + std::strlen(text);
    int32_t value = 0;
    const auto [stop, error] = std::from_chars(text, end, value, 10);
    // "12a" stops early and is refused; "-5" passes.
    if (error != std::errc() || stop != end || stop == text) return std::nullopt;
    return value;
}
