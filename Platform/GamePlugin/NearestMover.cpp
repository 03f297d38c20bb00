/*
 * Scans the entity list for the character closest to a point, ignoring height.
 */
#include "Platform/GamePlugin/NearestMover.h"

#include "Platform/Engine/VisGame_cl.h"
#include "Platform/GamePlugin/CMover.h"

#include <cmath>

CMover* FindNearestMoverWithin(const hkvVec3& centre, float reach, const CMover* except)
{
    CMover* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (int index = 0; index < Vision::Game.GetEntityCount(); ++index)
    {
        auto* mover = dynamic_cast<CMover*>(Vision::Game.GetEntity(index));
        if (!mover || mover == except) continue;
        const hkvVec3 apart = mover->GetPosition() - centre;
        const float distance = std::sqrt(apart.x * apart.x + apart.y * apart.y);
        // The body's radius extends the reach: with reach 100 and radius 30, a character 120 away
        // counts. Ranking uses the distance to its centre.
        if (distance > reach + mover->GetHavokCapsuleRadius()) continue;
        if (!nearest || distance < nearestDistance) nearest = mover, nearestDistance = distance;
    }
    return nearest;
}
