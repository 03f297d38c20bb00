#pragma once
// The objects that fade while they stand near the local player, so that the camera sees the player through
// them: each listed once by its engine id (one destroyed while listed is simply skipped), with the opacity it
// was last given. The player measures the distances and fades the meshes.
#include <cstddef>
#include <cstdint>
#include <vector>

class CMyPlayer;
class VisBaseEntity_cl;

class LocalPlayerAlphaObjects
{
public:
    explicit LocalPlayerAlphaObjects(CMyPlayer& owner) : m_owner(owner) {}

    static constexpr float kOpaque = 1.0f;
    struct Entry
    {
        uint64_t entityId = 0;
        float fade = kOpaque;
    };
    // An entity already listed is not listed twice; a new one starts opaque.
    void Add(uint64_t entityId);
    // The first entry of the entity goes; an entity not listed changes nothing.
    void Remove(uint64_t entityId);
    // The opacity last given to the entity; opaque for one not listed.
    float GetFade(uint64_t entityId) const;
    size_t GetCount() const { return m_entries.size(); }
    bool IsEmpty() const { return m_entries.empty(); }
    void Clear() { m_entries.clear(); }
    // The frame's update gives each entry its opacity.
    std::vector<Entry>& Entries() { return m_entries; }
    const std::vector<Entry>& Entries() const { return m_entries; }

    void AddAlphaObject(const VisBaseEntity_cl* entity);
    void RemoveAlphaObject(const VisBaseEntity_cl* entity);
    void UpdateAlphaObjects();
    float GetAlphaObjectFade(const VisBaseEntity_cl* entity) const;

private:
    // The player that owns this part by value, so the reference holds exactly as long as the part.
    CMyPlayer& m_owner;
    std::vector<Entry> m_entries;
};
