// The list of objects that fade near the local player: one entry an entity, found and removed by its id.
#include "GameClient/GameObject/Player/LocalPlayerAlphaObjects.h"

#include <algorithm>

void LocalPlayerAlphaObjects::Add(uint64_t entityId)
{
    const auto listed = [entityId](const Entry& entry) { return entry.entityId == entityId; };
    if (std::none_of(m_entries.begin(), m_entries.end(), listed)) m_entries.push_back({entityId, kOpaque});
}

void LocalPlayerAlphaObjects::Remove(uint64_t entityId)
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [entityId](const Entry& entry) { return entry.entityId == entityId; });
    if (found != m_entries.end()) m_entries.erase(found);
}

float LocalPlayerAlphaObjects::GetFade(uint64_t entityId) const
{
    for (const Entry& entry : m_entries)
        if (entry.entityId == entityId) return entry.fade;
    return kOpaque;
}
