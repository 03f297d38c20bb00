// The special option values by index as the server sends them, and by type code as their readers name them.
#include "GameClient/GameObject/Character/CharacterAbilities.h"

void CharacterAbilities::SetAbilityValue(int32_t index, float value)
{
    if (index >= 0 && static_cast<size_t>(index) < kCount) m_values[static_cast<size_t>(index)] = value;
}

int32_t CharacterAbilities::GetAbilityIndex(int32_t code)
{
    const int32_t index = code - kFirstCode;
    return index >= 0 && static_cast<size_t>(index) < kCount ? index : -1;
}

float CharacterAbilities::Get(int32_t code) const
{
    const int32_t index = GetAbilityIndex(code);
    return index < 0 ? 0.0f : m_values[static_cast<size_t>(index)];
}
