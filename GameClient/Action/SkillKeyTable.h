#pragma once
// The skills of the quick-slot bar's six skill keys, four sets (decks) each, kept for the whole program: the
// scripts write entries, the bar and the skill window draw them.
#include <array>
#include <cstdint>
#include <optional>

class SkillKeyTable
{
public:
    static constexpr int32_t kKeyCount = 6;
    static constexpr int32_t kSetCount = 4;

    static SkillKeyTable& GetInstance();

    // False (nothing stored) for a key or set outside the table.
    bool SetSkill(int32_t set, int32_t key, int32_t skillId);
    // 0 for an empty entry or one outside the table.
    int32_t GetSkill(int32_t set, int32_t key) const;
    void Clear();

    static bool IsKey(int32_t key) { return key >= 0 && key < kKeyCount; }

private:
    std::array<std::array<int32_t, kSetCount>, kKeyCount> m_skills{};
};

// A whole decimal number in the 32-bit range, as skill ids are written in scripts; nothing for any other text.
std::optional<int32_t> ParseDecimalSkillId(const char* text);
