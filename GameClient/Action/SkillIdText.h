#pragma once
// Skill ids as the scripts write them.
#include <cstdint>
#include <optional>

// A whole decimal number in the 32-bit range, as skill ids are written in scripts; nothing for any other text.
std::optional<int32_t> ParseDecimalSkillId(const char* text);
