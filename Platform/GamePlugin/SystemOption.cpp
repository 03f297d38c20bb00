/*
 * Answers for the shared game options: trap numbers, recorded settings, and the view distance and
 * shadow choice of entities.
 */
#include "Platform/GamePlugin/SystemOption.h"

#include "Platform/Engine/KeptInstance.h"
#include "Platform/Engine/VisBaseEntity_cl.h"

#include <cstddef>

SystemOption& SystemOption::GetInstance()
{
    return KeptInstance<SystemOption>::Get();
}

int32_t SystemOption::nTrapRand(int32_t index) const
{
    // Until a table arrives the numbers are the index itself, which every client shares as well.
    if (m_trapRand.empty()) return index < 0 ? -index : index;
    const auto size = static_cast<int64_t>(m_trapRand.size());
    // Wraps negative indices too: with 5 entries, -1 % 5 is -1, plus 5 is 4, the last entry.
    return m_trapRand[static_cast<size_t>(((static_cast<int64_t>(index) % size) + size) % size)];
}

void SystemOption::Record(const char* name, int32_t value)
{
    // The list keeps each call in order, while the map keeps only the latest value per name.
    m_calls.emplace_back(name, value);
    m_settings[name] = value;
}

int32_t SystemOption::GetSetting(const std::string& name) const
{
    const auto found = m_settings.find(name);
    return found == m_settings.end() ? -1 : found->second;
}

void SystemOption::_getObjectVisibility(VisBaseEntity_cl* entity) const
{
    if (entity) entity->SetFarClipDistance(m_objectVisibilityValue);
}

bool SystemOption::CastsShadow(VisBaseEntity_cl* entity, bool* named) const
{
    const auto found = m_shadowCasters.find(entity);
    // Tells an entity entered as false from one with no entry, since both return false.
    if (named) *named = found != m_shadowCasters.end();
    return found != m_shadowCasters.end() && found->second;
}
