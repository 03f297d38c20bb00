#pragma once
// Where a character's skills aim at the ground: the point its current skill aims at (a trap placed at the target
// position goes there), the place its target stood dropped onto the ground when a user command marked it, and the
// trap of its last ground-target action while that trap lasts in the world, one at a time. The character owns
// one; the skill list places the traps and the play scene's messages move them.
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/hkvVec3.h"

class FlareHole_cl;

class CharacterGroundTarget
{
public:
    CharacterGroundTarget();
    ~CharacterGroundTarget();

    const hkvVec3& GetStoredTargetPos() const { return m_storedTargetPos; }
    const hkvVec3& GetTrapPos() const { return m_trapPos; }
    void SetTrapPos(const hkvVec3& position) { m_trapPos = position; }

    // The trap placed last; null for none.
    void SetTrap(FlareHole_cl* trap);
    FlareHole_cl* GetTrap() const { return m_spTrap.GetPtr(); }
    // Whether the trap placed last is still in the world.
    bool HasTrap() const;

private:
    hkvVec3 m_storedTargetPos{0.0f, 0.0f, 0.0f};
    hkvVec3 m_trapPos{0.0f, 0.0f, 0.0f};
    VSmartPtr<FlareHole_cl> m_spTrap;
};
