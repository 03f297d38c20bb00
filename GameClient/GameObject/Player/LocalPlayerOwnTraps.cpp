// The two slots of the player's own traps.
#include "GameClient/GameObject/Player/LocalPlayerOwnTraps.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/GamePlugin/FlareHole_cl.h"

// Tracks the player's own traps through counted references, so a slot can still point to a trap
// already removed from the world. Adding and the free-slot test both count such a slot as empty,
// which keeps their answers in step.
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

void LocalPlayerOwnTraps::AddOwnTrap(FlareHole_cl& trap, uint8_t classId)
{
    if (classId != kTrapClass) return;
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Skill* skill = tables ? tables->FindSkill(static_cast<uint32_t>(trap.GetSkillID())) : nullptr;
    // Without the tables or the skill's row the kind is unknown, and the trap is not tracked.
    if (!skill || skill->skillKind != kOwnTrapSkillKind) return;
    Add(trap);
}

void LocalPlayerOwnTraps::RemoveOwnTrap(const FlareHole_cl& trap)
{
    // Matches by address and checks both slots, since Add does not reject a trap already held.
    for (VSmartPtr<FlareHole_cl>& slot : m_traps)
        if (slot.GetPtr() == &trap) slot = nullptr;
}

// A trap that has left the world frees its slot.
bool LocalPlayerOwnTraps::CanAddOwnTrap() const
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
