#pragma once
// The traps of the trap-laying class that are the player's own: at most two, each held until it leaves the
// world (a trap that has left frees its slot).
#include <array>
#include <cstddef>
#include <cstdint>

#include "Platform/Engine/VRefCounter.h"

class FlareHole_cl;

class LocalPlayerOwnTraps
{
public:
    static constexpr size_t kSlotCount = 2;
    // The traps of the class that lays them (class 2): only those of skill kind 2 are the player's own.
    static constexpr uint8_t kTrapClass = 2;
    static constexpr uint8_t kOwnTrapSkillKind = 2;

    // The trap takes the first free slot; false when both hold traps still in the world.
    bool Add(FlareHole_cl& trap);
    // Nothing for a player of another class or a trap of another kind.
    void AddOwnTrap(FlareHole_cl& trap, uint8_t classId);
    void RemoveOwnTrap(const FlareHole_cl& trap);
    bool CanAddOwnTrap() const;
    // Lets go of both traps.
    void Clear();
    const FlareHole_cl* Get(size_t slot) const { return m_traps[slot].GetPtr(); }

private:
    std::array<VSmartPtr<FlareHole_cl>, kSlotCount> m_traps;
};
