// The two slots of the player's own traps.
#include "GameClient/GameObject/Player/LocalPlayerOwnTraps.h"

#include "Platform/GamePlugin/FlareHole_cl.h"

bool LocalPlayerOwnTraps::Add(FlareHole_cl& trap)
{
    for (VSmartPtr<FlareHole_cl>& slot : m_traps)
        if (!slot || slot->IsRemoved())
        {
            slot = &trap;
            return true;
        }
    return false;
}

void LocalPlayerOwnTraps::Remove(const FlareHole_cl& trap)
{
    for (VSmartPtr<FlareHole_cl>& slot : m_traps)
        if (slot.GetPtr() == &trap) slot = nullptr;
}

// A trap that has left the world frees its slot.
bool LocalPlayerOwnTraps::HasFreeSlot() const
{
    for (const VSmartPtr<FlareHole_cl>& slot : m_traps)
        if (!slot || slot->IsRemoved()) return true;
    return false;
}

void LocalPlayerOwnTraps::Clear()
{
    for (VSmartPtr<FlareHole_cl>& trap : m_traps)
        trap = nullptr;
}
