#include "GameClient/Manager/CBoosterEffectManager.h"

void CBoosterEffectManager::Clear()
{
    m_effects.clear();
}

void CBoosterEffectManager::Update()
{
}

int32_t CBoosterEffectManager::GetEffectValue(int32_t type) const
{
    const auto found = m_effects.find(type);
    return found == m_effects.end() ? 0 : found->second;
}

void CBoosterEffectManager::SetEffectValue(int32_t type, int32_t value)
{
    if (value == 0)
        m_effects.erase(type);
    else
        m_effects[type] = value;
}
