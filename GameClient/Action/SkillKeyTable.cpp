/*
 * Keeps one program-wide table of skill ids, written by SetSkill and read by GetSkill under the
 * same range checks, and parses such ids from text.
 */
#include "GameClient/Action/SkillKeyTable.h"

#include <charconv>
#include <cstring>

namespace
{
bool IsSet(int32_t set)
{
    return set >= 0 && set < SkillKeyTable::kSetCount;
}
} // namespace

SkillKeyTable& SkillKeyTable::GetInstance()
{
    static SkillKeyTable instance;
    return instance;
}

bool SkillKeyTable::SetSkill(int32_t set, int32_t key, int32_t skillId)
{
    if (!IsSet(set) || !IsKey(key)) return false;
    // The key is the outer index, although the set comes first in the parameters.
    m_skills[static_cast<size_t>(key)][static_cast<size_t>(set)] = skillId;
    return true;
}

int32_t SkillKeyTable::GetSkill(int32_t set, int32_t key) const
{
    return IsSet(set) && IsKey(key) ? m_skills[static_cast<size_t>(key)][static_cast<size_t>(set)] : 0;
}

void SkillKeyTable::Clear()
{
    m_skills = {};
}

std::optional<int32_t> ParseDecimalSkillId(const char* text)
{
    if (!text) return std::nullopt;
    const char* end = text + std::strlen(text);
    int32_t value = 0;
    const auto [stop, error] = std::from_chars(text, end, value, 10);
    // "12a" yields 12 but stops before the end, so it is refused.
    if (error != std::errc() || stop != end || stop == text) return std::nullopt;
    return value;
}
