#pragma once
// The process-wide feature managers, created in one explicit order and destroyed in the reverse order. Start-up
// creates them first of all and shutdown destroys them last of all; a program part that asks a manager for itself
// before start-up (a test, a static initialiser) has the whole registry created then, in the same order.
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string_view>
#include <vector>

class FeatureManagerRegistry
{
public:
    enum class Slot : uint8_t
    {
#define QM_FEATURE_MANAGER(Type) Type,
#include "GameClient/System/FeatureManagers.inc"
#undef QM_FEATURE_MANAGER
        Count
    };
    static constexpr size_t kSlotCount = static_cast<size_t>(Slot::Count);

    static FeatureManagerRegistry& GetInstance();
    static std::string_view NameOf(Slot slot);

    FeatureManagerRegistry() = default;
    FeatureManagerRegistry(const FeatureManagerRegistry&) = delete;
    FeatureManagerRegistry& operator=(const FeatureManagerRegistry&) = delete;
    ~FeatureManagerRegistry();

    // Creates every manager not yet alive, in the order of the rows.
    void CreateAll();
    // Destroys the managers alive, the last created first.
    void DestroyAll();
    bool IsAlive(Slot slot) const;
    // The slots in the order their managers were created since the registry last had none alive.
    std::vector<Slot> CreationOrder() const;
    // The slots in the order the last DestroyAll destroyed them.
    const std::vector<Slot>& DestructionOrder() const
    {
        return m_destroyed;
    }

    // The manager of a slot, the whole registry created first when it is not alive; for the rows' GetInstance(),
    // which the frame calls many times over: the look at the slot stays here, the creation apart.
    void* Get(Slot slot)
    {
        if (void* object = m_objects[static_cast<size_t>(slot)].load(std::memory_order_acquire)) return object;
        return CreateFor(slot);
    }

private:
    // Creates the managers not yet alive and answers the slot's.
    void* CreateFor(Slot slot);
    void Create(Slot slot);

    std::array<std::atomic<void*>, kSlotCount> m_objects{};
    // Set while a manager's constructor runs, so that one asking for itself or for a manager that asks back is
    // stopped instead of given a second copy.
    std::array<bool, kSlotCount> m_constructing{};
    std::vector<Slot> m_created;
    std::vector<Slot> m_destroyed;
    mutable std::recursive_mutex m_lock;
};
