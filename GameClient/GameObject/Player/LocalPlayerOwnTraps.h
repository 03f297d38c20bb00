#pragma once
// The traps of the trap-laying class that are the player's own: at most two, each held until it leaves the
// world (a trap that has left frees its slot).
#include <array>
#include <cstddef>

#include "Platform/Engine/VRefCounter.h"

class FlareHole_cl;

class LocalPlayerOwnTraps
{
public:
    static constexpr size_t kSlotCount = 2;

    // The trap takes the first free slot; false when both hold traps still in the world.
    bool Add(FlareHole_cl& trap);
    void Remove(const FlareHole_cl& trap);
    bool HasFreeSlot() const;
    // Lets go of both traps.
    void Clear();
    const FlareHole_cl* Get(size_t slot) const { return m_traps[slot].GetPtr(); }

private:
    std::array<VSmartPtr<FlareHole_cl>, kSlotCount> m_traps;
};
