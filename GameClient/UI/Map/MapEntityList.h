#pragma once
// The entities of one layer of a map view, in the order they were added; the list owns them.
#include <cstdint>
#include <memory>
#include <vector>

#include "GameClient/UI/Map/VUserInterfaceMapEntity.h"

class CGameObject;

class MapEntityList
{
public:
    // The entity appended; the list takes it over.
    VUserInterfaceMapEntity* Add(std::unique_ptr<VUserInterfaceMapEntity> entity);
    // The first entity with the id, or null.
    VUserInterfaceMapEntity* FindById(uint32_t id) const;
    // Deletes the first entity with the id.
    void RemoveById(uint32_t id);
    // Takes the first entity with the id out of the list without deleting it; null when none.
    std::unique_ptr<VUserInterfaceMapEntity> DetachById(uint32_t id);
    void RemoveByObject(const CGameObject& object);
    void DeleteAll();
    // Removes `count` entities from `index` on (those in range), the rest moving down in order; the new count.
    size_t RemoveAt(size_t index, size_t count);

    size_t GetCount() const { return m_entities.size(); }
    VUserInterfaceMapEntity* GetAt(size_t index) const { return m_entities[index].get(); }
    auto begin() const { return m_entities.begin(); }
    auto end() const { return m_entities.end(); }

private:
    std::vector<std::unique_ptr<VUserInterfaceMapEntity>> m_entities;
};
