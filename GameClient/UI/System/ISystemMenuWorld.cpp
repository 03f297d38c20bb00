/*
 * Keeps one process-wide pointer, null until Install sets it; the object is never deleted here.
 */
#include "GameClient/UI/System/ISystemMenuWorld.h"

namespace
{
ISystemMenuWorld*& InstalledWorld()
{
    static ISystemMenuWorld* world = nullptr;
    return world;
}
} // namespace

void ISystemMenuWorld::Install(ISystemMenuWorld* world)
{
    InstalledWorld() = world;
}

ISystemMenuWorld* ISystemMenuWorld::Get()
{
    return InstalledWorld();
}
