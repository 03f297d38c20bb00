#pragma once
// The special option values the server gives a character: 55 values, set by index 0 to 54 and read by their type
// code 100 to 154. The character owns them; its skills, moves and gear read them.
#include <array>
#include <cstddef>
#include <cstdint>

class CharacterAbilities
{
public:
    static constexpr size_t kCount = 55;
    static constexpr int32_t kFirstCode = 100;

    // An index outside 0..54 is ignored.
    void SetAbilityValue(int32_t index, float value);
    // The index of a type code; -1 outside 100..154.
    static int32_t GetAbilityIndex(int32_t code);
    // The value of a type code; 0 outside 100..154.
    float Get(int32_t code) const;
    const std::array<float, kCount>& GetValues() const { return m_values; }

private:
    std::array<float, kCount> m_values{};
};
