/*
 * Stores entities in a vector of unique pointers and finds them by a linear search on m_id, so the
 * earliest added one wins when ids repeat. Removal by id or by object ends in DetachById, whose
 * result deletes the entity when the caller drops it.
 */
#include "GameClient/UI/Map/MapEntityList.h"

#include <algorithm>

#include "Platform/GamePlugin/CGameObject.h"

namespace
{
template <class Entities> auto FindIn(Entities& entities, uint32_t id)
{
    return std::ranges::find_if(entities, [id](const auto& entity) { return entity->m_id == id; });
}
} // namespace

VUserInterfaceMapEntity* MapEntityList::Add(std::unique_ptr<VUserInterfaceMapEntity> entity)
{
    return m_entities.emplace_back(std::move(entity)).get();
}

VUserInterfaceMapEntity* MapEntityList::FindById(uint32_t id) const
{
    const auto found = FindIn(m_entities, id);
    return found == m_entities.end() ? nullptr : found->get();
}

void MapEntityList::RemoveById(uint32_t id)
{
    DetachById(id);
}

std::unique_ptr<VUserInterfaceMapEntity> MapEntityList::DetachById(uint32_t id)
{
    const auto found = FindIn(m_entities, id);
    if (found == m_entities.end()) return nullptr;
    // Moved out before the erase, which would otherwise delete the entity together with its slot.
    std::unique_ptr<VUserInterfaceMapEntity> entity = std::move(*found);
    m_entities.erase(found);
    return entity;
}

void MapEntityList::RemoveByObject(const CGameObject& object)
{
    RemoveById(object.GetID());
}

void MapEntityList::DeleteAll()
{
    m_entities.clear();
}

size_t MapEntityList::RemoveAt(size_t index, size_t count)
{
    if (index < m_entities.size())
    {
        const auto first = m_entities.begin() + static_cast<std::ptrdiff_t>(index);
        // With 5 entities, index 3 and count 10 this is min(5, 13) = 5, so entities 3 and 4 go.
        const auto last = m_entities.begin() + static_cast<std::ptrdiff_t>(std::min(m_entities.size(), index + count));
        m_entities.erase(first, last);
    }
    return m_entities.size();
}
